#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace catalog {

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

}  // namespace catalog
