/*
 * Splits a code point into six-bit groups behind a lead byte that tells the length: U+00E9 becomes
 * C3 A9.
 */
#include "support/utf8.h"

namespace support {

std::string Utf8(char32_t codePoint) {
  std::string bytes;
  if (codePoint < 0x80) {
    bytes += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    bytes += static_cast<char>(0xc0 | (codePoint >> 6));
    bytes += static_cast<char>(0x80 | (codePoint & 0x3f));
  } else {
    // Three groups: U+2500 becomes E2 94 80.
    bytes += static_cast<char>(0xe0 | (codePoint >> 12));
    bytes += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3f));
    bytes += static_cast<char>(0x80 | (codePoint & 0x3f));
  }
  return bytes;
}

}  // namespace support
