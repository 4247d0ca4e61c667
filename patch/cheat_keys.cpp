#include "patch/cheat_keys.h"

#include "model/cheat_codec.h"
#include "model/letter_case.h"
#include "patch/ascii_case.h"

namespace patch {
namespace {

// Shown characters whose stored byte is no key the game can receive: the tab character
// unscrambles to code 1, and PGUP's stored byte to the code of the letter I.
constexpr std::string_view kWithoutKeyCode = "\x09\xC8";

bool EndsLineOrValue(unsigned char code) {
  return code == 0 || code == 255 || code == '\n' || code == '\r';
}

}  // namespace

std::optional<std::string> KeyCodesForShown(std::string_view shown) {
  if (shown.find_first_of(kWithoutKeyCode) != std::string_view::npos) return std::nullopt;
  const std::string stored = model::EncodeCheatText(shown);
  std::string codes;
  for (const char byte : stored) {
    const unsigned char code = model::ScrambleCheatByte(static_cast<unsigned char>(byte));
    if (EndsLineOrValue(code)) return std::nullopt;
    codes.push_back(static_cast<char>(code));
  }
  // What a port reads back must be the same sequence: this also catches a blank at either end.
  if (ShownForKeyCodes(TrimPortSpace(codes)) != model::UpperCase(shown)) return std::nullopt;
  return codes;
}

std::string ShownForKeyCodes(std::string_view keyCodes) {
  std::string stored;
  for (const char byte : keyCodes) {
    const char code = byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte + 32) : byte;
    stored.push_back(static_cast<char>(model::ScrambleCheatByte(static_cast<unsigned char>(code))));
  }
  return model::DecodeCheatText(stored);
}

}  // namespace patch
