#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace model {

// The printf directives of a text ("%s", "%-3d", "%%"), as the game's sprintf reads the texts
// it formats and as msgfmt --check-format compares a c-format message's strings. Only ASCII
// bytes make a directive, so the scan works on entry bytes and on UTF-8 alike.

// The length of the directive that starts at text[at] (a '%'), or 0 where what follows is no
// directive msgfmt accepts (a flag, width, precision and length modifier followed by one of
// "diouxXeEfFgGaAcspn%"; no argument numbers, which the game's sprintf does not read).
std::size_t PrintfItemLength(std::string_view text, std::size_t at);

// Every directive of the text in order, each as written; stray '%' signs are no directive.
std::vector<std::string> PrintfItems(std::string_view text);

// A text the game formats with sprintf: it holds a plain %s or %d and every '%' of it
// starts a directive msgfmt accepts, so its message is marked c-format.
bool IsCFormat(std::string_view text);

// Which bytes of a text are those of its directives, read as a format: each '%' that starts one
// and the rest of it (PrintfItemLength); a stray '%' marks nothing. Whether the text is a format
// at all is the caller's to say (model/mapped_bytes.h).
std::vector<bool> PrintfItemBytes(std::string_view text);

// Whether c, typed after before, goes on with a directive begun there: before ends with a '%'
// that is not the second of "%%", followed by nothing but flags, width, precision and length
// modifiers, and c is one of those or a conversion letter (or the '%' of "%%"). The entry editor
// takes such an ASCII character as itself under any character map, as a catalog does.
bool ContinuesPrintfItem(std::string_view before, char c);

}  // namespace model
