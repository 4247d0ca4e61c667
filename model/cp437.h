#pragma once

#include <cstdint>

namespace model {

// The glyph a code page 437 byte stands for, as a Unicode code point. Byte 0 shows blank; the
// bytes below 32 and 127 show their pictures (smileys, arrows, the house), never as controls.
char32_t Cp437Glyph(std::uint8_t byte);

// The code page 437 byte (128 to 255) that shows this Unicode character, or -1 when the code
// page has no such character above ASCII. Used for typed characters such as "Ç" or "±".
int Cp437FromUnicode(char32_t codePoint);

}  // namespace model
