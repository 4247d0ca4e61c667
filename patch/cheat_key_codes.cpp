/*
 * Converts a cheat sequence between shown characters and a patch's key codes, one byte for one
 * byte. Writing is all or nothing, while reading keeps what came before the first bad code.
 */
#include "patch/cheat_key_codes.h"

#include "model/entry_characters.h"
#include "patch/ascii_case.h"

namespace patch {

std::optional<std::string> KeyCodesForShown(std::string_view shown) {
  std::string codes;
  for (const char c : shown) {
    const std::optional<unsigned char> code = model::CheatKeyCode(static_cast<unsigned char>(c));
    if (!code) return std::nullopt;
    codes.push_back(static_cast<char>(*code));
  }
  // An empty sequence passes as empty codes, not as none; the test also keeps front() and back()
  // off an empty string.
  if (!codes.empty() && (IsPortSpace(codes.front()) || IsPortSpace(codes.back()))) {
    return std::nullopt;
  }
  return codes;
}

ShownCheat ShownForKeyCodes(std::string_view keyCodes) {
  ShownCheat cheat;
  cheat.shown.reserve(keyCodes.size());  // one key each: a long value is not grown by doubling
  for (std::size_t i = 0; i < keyCodes.size(); ++i) {
    const auto code = static_cast<unsigned char>(AsciiLower(keyCodes[i]));
    const std::optional<unsigned char> shown = model::CheatShownForKeyCode(code);
    if (!shown) {
      // Since each earlier code gave one character, this position equals the length of shown.
      cheat.unpairedAt = i;
      break;
    }
    cheat.shown.push_back(static_cast<char>(*shown));
  }
  return cheat;
}

}  // namespace patch
