/*
 * Converts code points to UTF-8 and back, names characters for messages and maps capitals to small
 * letters, with no state kept between calls. Decoding handles one character at a time and reports
 * its length, which the whole-text check uses to step forward. An empty encoding marks a code
 * point that UTF-8 cannot hold, and naming relies on that.
 */
#include "platform/unicode_text.h"

#include <cstdio>

namespace platform {

std::string Utf8Of(char32_t c) {
  std::string bytes;
  if (c < 0x80) {
    bytes.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    bytes.push_back(static_cast<char>(0xC0 | (c >> 6)));
    bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    if (c >= 0xD800 && c <= 0xDFFF) return {};
    // U+20AC becomes E2 82 AC: its top 4 bits go into the lead byte, then 6 bits into each
    // continuation byte.
    bytes.push_back(static_cast<char>(0xE0 | (c >> 12)));
    bytes.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c <= 0x10FFFF) {
    bytes.push_back(static_cast<char>(0xF0 | (c >> 18)));
    bytes.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    bytes.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
  return bytes;
}

std::optional<Utf8Character> DecodeUtf8(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const unsigned char lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return Utf8Character{lead, 1};
  std::size_t length;
  char32_t codePoint;
  char32_t smallest;
  // C0 and C1 are left out because they could only begin overlong forms; 80 to BF are continuation
  // bytes.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, codePoint = lead & 0x1F, smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, codePoint = lead & 0x0F, smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, codePoint = lead & 0x07, smallest = 0x10000;
  } else {
    return std::nullopt;
  }
  if (text.size() < length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  // The lead byte alone does not rule these out: E0 80 80 decodes to 0, below 0x800, and F4 90 80
  // 80 to 0x110000.
  if (codePoint < smallest || codePoint > 0x10FFFF) return std::nullopt;
  if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return std::nullopt;
  return Utf8Character{codePoint, length};
}

bool IsUtf8(std::string_view text) {
  while (!text.empty()) {
    const std::optional<Utf8Character> character = DecodeUtf8(text);
    if (!character) return false;
    // The length is at least 1, so each pass shortens the text and the loop ends.
    text.remove_prefix(character->length);
  }
  return true;
}

std::string CharacterName(char32_t codePoint) {
  char number[16];
  std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(codePoint));
  const bool showable = codePoint >= 0x20 && codePoint != 0x7F &&
                        !(codePoint >= 0x80 && codePoint < 0xA0) && !Utf8Of(codePoint).empty();
  if (!showable) return number;
  return "\"" + Utf8Of(codePoint) + "\" (" + number + ")";
}

char32_t SmallLetterOf(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 0x20;
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;  // Latin-1 capitals
  if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 &&
      c != 0x178 && c != 0x17F) {
    // Latin Extended-A pairs its capitals and small letters, capital first; the run from
    // U+0139 to U+0148 and from U+0179 on starts one later.
    const bool shifted = (c >= 0x139 && c <= 0x148) || c >= 0x179;
    // U+0100 is even and unshifted, so it gives U+0101; U+0139 is odd in a shifted run, so it
    // gives U+013A. Small letters stay as they are.
    return ((c % 2 == 0) != shifted) ? c + 1 : c;
  }
  if (c == 0x178) return 0xFF;
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 0x20;  // Greek
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;                // Cyrillic
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;                // Ѐ to Џ
  if ((c >= 0x460 && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F)) return c | 1;
  return c;
}

}  // namespace platform
