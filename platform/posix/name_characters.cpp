#include "platform/name_characters.h"

#include <climits>
#include <clocale>
#include <cstring>
#include <cwchar>

#include "platform/unicode_text.h"

namespace platform {
namespace {

// The C locale knows no encoding beyond ASCII: its names' other bytes are bytes.
bool LocaleDecodesNames() {
  const char* ctype = std::setlocale(LC_CTYPE, nullptr);
  return ctype != nullptr && std::strcmp(ctype, "C") != 0 && std::strcmp(ctype, "POSIX") != 0;
}

}  // namespace

std::u32string NameCharacters(std::string_view name) {
  std::u32string characters;
  const bool decodes = LocaleDecodesNames();
  std::mbstate_t state{};
  std::size_t at = 0;
  while (at < name.size()) {
    const auto byte = static_cast<unsigned char>(name[at]);
    if (!decodes) {
      characters.push_back(byte < 0x80 ? char32_t{byte} : EscapedByte(byte));
      ++at;
      continue;
    }
    wchar_t decoded = 0;
    const std::size_t used = std::mbrtowc(&decoded, name.data() + at, name.size() - at, &state);
    if (used == static_cast<std::size_t>(-1) || used == static_cast<std::size_t>(-2) || used == 0) {
      // Not a character of the locale (or a zero byte): this byte as it is, and the decoding
      // starts afresh at the next.
      characters.push_back(EscapedByte(byte));
      state = std::mbstate_t{};
      ++at;
      continue;
    }
    characters.push_back(static_cast<char32_t>(decoded));
    at += used;
  }
  return characters;
}

std::string NameBytes(std::u32string_view characters) {
  std::string bytes;
  const bool encodes = LocaleDecodesNames();
  std::mbstate_t state{};
  for (const char32_t character : characters) {
    if (const std::optional<std::uint8_t> byte = EscapedByteOf(character)) {
      bytes.push_back(static_cast<char>(*byte));
      continue;
    }
    if (character < 0x80) {
      bytes.push_back(static_cast<char>(character));
      continue;
    }
    if (encodes) {
      char encoded[MB_LEN_MAX];
      const std::size_t length = std::wcrtomb(encoded, static_cast<wchar_t>(character), &state);
      if (length != static_cast<std::size_t>(-1)) {
        bytes.append(encoded, length);
        continue;
      }
      state = std::mbstate_t{};
    }
    bytes += Utf8Of(character);
  }
  return bytes;
}

}  // namespace platform
