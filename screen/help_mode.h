#pragma once

namespace screen {

// Which help F1 and CTRL+F1 ask for: the page of the screen the user is on, or the list of
// the cheat code characters (which only the entry editor has).
enum class HelpMode : int {
  kScreenPage = 0,
  kCheatCharacters = 1,
};

}  // namespace screen
