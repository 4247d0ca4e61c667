/*
 * Turns a file name's UTF-8 bytes into characters and back. A byte that does not decode travels as
 * an escaped character, which NameBytes turns into that byte again.
 */
#include "platform/name_characters.h"

#include "platform/unicode_text.h"

namespace platform {

// The Windows file services hand names over as UTF-8.
std::u32string NameCharacters(std::string_view name) {
  std::u32string characters;
  std::size_t at = 0;
  while (at < name.size()) {
    const std::optional<Utf8Character> decoded = DecodeUtf8(name.substr(at));
    if (!decoded) {
      // Only one byte is skipped, so decoding resumes at the next: in 41 FF 42 the FF is escaped
      // and both letters survive.
      characters.push_back(EscapedByte(static_cast<unsigned char>(name[at])));
      ++at;
      continue;
    }
    characters.push_back(decoded->codePoint);
    at += decoded->length;
  }
  return characters;
}

std::string NameBytes(std::u32string_view characters) {
  std::string bytes;
  for (const char32_t character : characters) {
    if (const std::optional<std::uint8_t> byte = EscapedByteOf(character)) {
      bytes.push_back(static_cast<char>(*byte));
    } else {
      bytes += Utf8Of(character);
    }
  }
  return bytes;
}

}  // namespace platform
