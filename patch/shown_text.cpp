/*
 * Quotes a text byte by byte, so that it stays on one line of plain ASCII.
 */
#include "patch/shown_text.h"

namespace patch {
namespace {

constexpr std::size_t kShownCharacters = 40;
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

}  // namespace

std::string ShownText(std::string_view text) {
  std::string shown = "\"";
  for (std::size_t i = 0; i < text.size() && i < kShownCharacters; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      shown += "\\n";
    } else if (c == '"' || c == '\\') {
      shown += '\\';
      shown += static_cast<char>(c);
    } else if (c < 32 || c > 126) {
      shown += "\\x";
      // The high four bits come first: byte 0xE9 gives digits 14 and 9, "E9".
      shown += kHexDigits[c >> 4];
      shown += kHexDigits[c & 15];
    } else {
      shown += static_cast<char>(c);
    }
  }
  shown += '"';
  // Counts bytes of the text, however long their escapes are.
  if (text.size() > kShownCharacters) shown += "...";
  return shown;
}

}  // namespace patch
