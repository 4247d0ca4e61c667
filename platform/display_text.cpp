/*
 * Converts bytes, code points and file names into screen cells, one cell per byte or character.
 * File names are decoded first, then each character passes through DisplayNameCharacter and,
 * unless it stands for an undecoded byte, DisplayUnicode.
 */
#include "platform/display_text.h"

#include "model/cp437.h"
#include "platform/name_characters.h"

namespace platform {

DisplayText DisplayBytes(std::string_view bytes) {
  DisplayText text;
  text.reserve(bytes.size());
  for (const char byte : bytes) text.push_back({static_cast<std::uint8_t>(byte)});
  return text;
}

DisplayCharacter DisplayUnicode(char32_t codePoint) {
  if (codePoint < 128) return {static_cast<std::uint8_t>(codePoint)};
  const int byte = model::Cp437FromUnicode(codePoint);
  if (byte >= 0) return {static_cast<std::uint8_t>(byte)};
  // For example, U+0416 has no byte in code page 437, so its cell holds '?' together with 0x416.
  return {kForeignStandIn, codePoint};
}

DisplayCharacter DisplayNameCharacter(char32_t character) {
  // This test comes first because DisplayUnicode would treat the escaped form as an ordinary code
  // point and lose the byte.
  if (const std::optional<std::uint8_t> byte = EscapedByteOf(character)) return {*byte};
  return DisplayUnicode(character);
}

DisplayText DisplayFileName(std::string_view name) {
  DisplayText text;
  for (const char32_t character : NameCharacters(name)) {
    text.push_back(DisplayNameCharacter(character));
  }
  return text;
}

}  // namespace platform
