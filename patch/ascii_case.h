#pragma once

#include <string_view>

namespace patch {

// A to Z as a to z; every other byte as it is.
char AsciiLower(char byte);

// Patch keywords, names and mnemonics are compared as the ports compare them: a to z equal to
// A to Z, every other byte only to itself.
bool EqualIgnoringAsciiCase(std::string_view first, std::string_view second);

// True for the bytes C's isspace takes in the ports: blank, tab, line feed, vertical tab, form
// feed and carriage return.
bool IsPortSpace(char byte);

// The text without the port blanks at either end.
std::string_view TrimPortSpace(std::string_view text);

}  // namespace patch
