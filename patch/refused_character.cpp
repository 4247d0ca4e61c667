#include "patch/refused_character.h"

#include <optional>

#include "platform/unicode_text.h"

namespace patch {
namespace {

constexpr std::size_t kLongestUtf8Character = 4;

bool IsContinuationByte(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::string RefusedCharacter(std::string_view text, std::size_t at, std::string_view byteWord) {
  // The character may begin a few bytes before the refused one, where the bytes before it
  // could go in (a cheat takes some bytes above 127 as keys).
  std::size_t start = at;
  while (start > 0 && at - start + 1 < kLongestUtf8Character && IsContinuationByte(text[start]))
    --start;
  const std::optional<platform::Utf8Character> character = platform::DecodeUtf8(text.substr(start));
  if (character && character->codePoint >= 0x80 && start + character->length > at) {
    return platform::CharacterName(character->codePoint);
  }
  return std::string(byteWord) + " " + std::to_string(static_cast<unsigned char>(text[at]));
}

}  // namespace patch
