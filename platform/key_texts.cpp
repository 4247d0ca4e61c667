#include "platform/devices.h"
#include "platform/unicode_text.h"

namespace platform::key {
namespace {

// The lead of a Byte text: a zero byte, as an extended key has, then a scan code no key has.
constexpr char kByteMark = '\xFF';

bool IsPrintableAscii(unsigned char code) {
  return code >= 32 && code <= 126;
}

}  // namespace

std::string Byte(std::uint8_t byte) {
  if (!IsPrintableAscii(byte)) return std::string(1, static_cast<char>(byte));
  return std::string{'\0', kByteMark, static_cast<char>(byte)};
}

std::optional<std::uint8_t> ByteOf(const std::string& keyText) {
  if (keyText.size() == 3 && keyText[0] == '\0' && keyText[1] == kByteMark &&
      IsPrintableAscii(static_cast<unsigned char>(keyText[2]))) {
    return static_cast<std::uint8_t>(keyText[2]);
  }
  if (keyText.size() != 1) return std::nullopt;
  const auto code = static_cast<unsigned char>(keyText[0]);
  if (IsPrintableAscii(code)) return std::nullopt;
  return code;
}

std::optional<char32_t> CharacterOf(const std::string& keyText) {
  if (keyText.size() == 1) {
    const auto code = static_cast<unsigned char>(keyText[0]);
    if (IsPrintableAscii(code)) return code;
    return std::nullopt;
  }
  if (keyText.empty() || static_cast<unsigned char>(keyText[0]) < 0x80) return std::nullopt;
  const std::optional<Utf8Character> decoded = DecodeUtf8(keyText);
  // One whole character, and none of the C1 control codes.
  if (!decoded || decoded->length != keyText.size() || decoded->codePoint < 0xA0) {
    return std::nullopt;
  }
  return decoded->codePoint;
}

}  // namespace platform::key
