/*
 * Makes a patch's text printable on one report line by escaping it byte by byte.
 */
#include "patch/quoted_text.h"

namespace patch {
namespace {

constexpr std::size_t kQuotedCharacters = 40;
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

}  // namespace

std::string QuotedText(std::string_view text) {
  std::string quoted = "\"";
  for (std::size_t i = 0; i < text.size() && i < kQuotedCharacters; ++i) {
    // Unsigned, so that bytes above 127 do not turn negative and index outside kHexDigits; 200
    // becomes \xC8.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      quoted += "\\n";
    } else if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += static_cast<char>(c);
    } else if (c < 32 || c > 126) {
      quoted += "\\x";
      quoted += kHexDigits[c >> 4];
      quoted += kHexDigits[c & 15];
    } else {
      quoted += static_cast<char>(c);
    }
  }
  quoted += '"';
  // The limit counts bytes of the source, so escapes can make the result longer.
  if (text.size() > kQuotedCharacters) quoted += "...";
  return quoted;
}

}  // namespace patch
