#pragma once

#include <string>

namespace support {

// The UTF-8 bytes of a code point below 0x10000, as a terminal receives the character.
std::string Utf8(char32_t codePoint);

}  // namespace support
