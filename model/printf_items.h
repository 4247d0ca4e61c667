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
// modifiers, and c is one of those or a conversion letter (or the '%' of "%%"). In a text the
// game formats the entry editor takes such an ASCII character as itself under any character
// map, as a catalog does.
bool ContinuesPrintfItem(std::string_view before, char c);

// Where a '%' of the text starts no directive (PrintfItemLength is 0): the game's sprintf
// still reads one there, so msgfmt refuses the text. npos when every '%' starts one.
std::size_t StrayPercent(std::string_view text);

// The directives of a text that take an argument: PrintfItems without "%%".
std::vector<std::string> PrintfArguments(std::string_view text);

// How a text's directives are held against the original's. kMsgfmt: argument for argument,
// the same number and types (msgfmt --check-format; "%5d" for "%d" passes, "%u" for "%d" does
// not). kChocolateDoom: as that port checks a patch's text before it formats it, by conversion
// letter alone; fewer arguments than the original, an int for a char and a pointer for a string
// pass.
enum class FormatComparison { kMsgfmt, kChocolateDoom };

// Why a text cannot stand for the original in a c-format message, in words ("the '%' at
// character 4 starts no printf directive ...", "its printf directives differ from the
// original's: it has %d, the original %s"), or an empty text when it can.
std::string PrintfFault(std::string_view original, std::string_view text,
                        FormatComparison comparison);

}  // namespace model
