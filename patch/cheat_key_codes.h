#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace patch {

// A patch writes a cheat sequence as the key codes the game compares typed keys with: the
// unscrambled stored bytes, so letters come out small. Gives none when a character has no key
// code a patch can carry and read back as the same character (model::CheatKeyCode), or when the
// sequence begins or ends with a blank, which the ports trim away.
std::optional<std::string> KeyCodesForShown(std::string_view shown);

// A patch's cheat value in the shown form: capitals and small letters alike give the capital,
// as the ports compare letters. unpairedAt is where in keyCodes the first key code stands that
// stands for no character of a cheat entry (model::CheatShownForKeyCode), which the entry
// cannot take; shown then holds the characters before it.
struct ShownCheat {
  std::string shown;
  std::optional<std::size_t> unpairedAt;
};
ShownCheat ShownForKeyCodes(std::string_view keyCodes);

}  // namespace patch
