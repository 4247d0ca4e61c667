#include "patch/cheat_key_codes.h"

#include <algorithm>

#include "model/cheat_codec.h"
#include "model/cheat_key_set.h"
#include "model/letter_case.h"
#include "patch/ascii_case.h"

namespace patch {
namespace {

// The cheat key whose stored byte unscrambles to the code of the letter I, so a patch would
// give the letter back instead of the key.
constexpr std::string_view kKeyReadBackAsALetter = "PGUP";

// Shown characters whose stored byte is no key the game can receive: the tab character
// unscrambles to code 1, and PGUP as above.
bool HasNoKeyCode(char shown) {
  if (shown == '\t') return true;
  const auto keys = model::CheatKeys();
  const auto key = std::find_if(keys.begin(), keys.end(), [](const model::CheatKey& k) {
    return k.name == kKeyReadBackAsALetter;
  });
  return key != keys.end() && static_cast<unsigned char>(shown) == key->shown;
}

bool EndsLineOrValue(unsigned char code) {
  return code == 0 || code == 255 || code == '\n' || code == '\r';
}

}  // namespace

std::optional<std::string> KeyCodesForShown(std::string_view shown) {
  if (std::any_of(shown.begin(), shown.end(), HasNoKeyCode)) return std::nullopt;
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
    const char code = AsciiLower(byte);
    stored.push_back(static_cast<char>(model::ScrambleCheatByte(static_cast<unsigned char>(code))));
  }
  return model::DecodeCheatText(stored);
}

}  // namespace patch
