#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace catalog {

// The body of a PO string (without its quotes): the C escapes gettext writes for a backslash,
// a quote and the control characters that have one (\a \b \f \n \r \t \v); the other control
// characters as octal escapes, which gettext reads, so that no raw control byte reaches a file.
std::string PoEscaped(std::string_view text);

// A quoted string read from `line` at `start` (its opening quote): the escapes undone as
// gettext's reader undoes them (octal takes up to three digits, hex every hex digit; either
// keeps the low byte). `end` is just after the closing quote. On a fault `error` says what is
// wrong and the result is false.
struct QuotedString {
  std::string value;
  std::size_t end = 0;
  std::string error;
};
bool ReadQuoted(std::string_view line, std::size_t start, QuotedString& read);

}  // namespace catalog
