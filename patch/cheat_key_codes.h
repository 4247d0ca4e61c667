#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace patch {

// A patch writes a cheat sequence as the key codes the game compares typed keys with: the
// unscrambled stored bytes, so letters come out small. Gives none when a character has no
// key code a patch can carry and read back as the same character (the shown tab and PGUP
// characters, and the few others whose code would be a line end, a stop byte or a blank the
// ports trim away).
std::optional<std::string> KeyCodesForShown(std::string_view shown);

// The shown form of the key codes of a patch's cheat value: capitals and small letters alike
// give the capital, as the ports compare letters; codes that no shown character gives stay
// as they are and fail the entry's character check.
std::string ShownForKeyCodes(std::string_view keyCodes);

}  // namespace patch
