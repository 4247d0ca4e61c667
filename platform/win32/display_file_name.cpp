#include "platform/display_text.h"

namespace platform {
namespace {

// The length of the UTF-8 character that starts at `at` and its code point, or 0 where the
// bytes there are no valid UTF-8 (overlong forms and surrogates included).
std::size_t Utf8Character(std::string_view text, std::size_t at, char32_t& codePoint) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  std::size_t length = 0;
  char32_t value = 0;
  char32_t smallest = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1F, smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0F, smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07, smallest = 0x10000;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    value = (value << 6) | (byte(at + i) & 0x3F);
  }
  if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  codePoint = value;
  return length;
}

}  // namespace

// The Windows file services hand names over as UTF-8.
DisplayText DisplayFileName(std::string_view name) {
  DisplayText text;
  std::size_t at = 0;
  while (at < name.size()) {
    char32_t codePoint = 0;
    const std::size_t length =
        static_cast<unsigned char>(name[at]) < 0x80 ? 0 : Utf8Character(name, at, codePoint);
    if (length == 0) {
      text.push_back({static_cast<std::uint8_t>(name[at])});
      ++at;
      continue;
    }
    text.push_back(DisplayUnicode(codePoint));
    at += length;
  }
  return text;
}

}  // namespace platform
