#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameview/game_font.h"
#include "gameview/text_layout.h"
#include "model/entry_kinds.h"
#include "model/entry_table.h"
#include "model/game_targets.h"
#include "model/game_version.h"
#include "tools/tblview/dehacked_lumps.h"

namespace tools::tblview {

// One entry as tblview shows it: what the game draws for it, laid out in the WADs' font.
struct ChosenEntry {
  int number = 0;
  model::TextKind kind{};
  std::string description;
  std::string flat;  // a finale text's background; empty for the other kinds
  gameview::LaidOutText laidOut;
  int finaleTics = 0;  // a finale text's: until its last character is typed
};

// For each source entry, whether its visible text differs from the base's entry of its
// description (or it has none there).
std::vector<bool> DiffersFromBase(const model::EntryTable& source,
                                  const model::GameVersion& version, const model::EntryTable& base);

// The entries of the source table that the game draws (cheat sequences never are), in their
// order: with a base table, only those whose visible text differs from the base's entry of
// the same description (or that have none there); with picks, only those numbers, each
// once. Each is laid out as the target draws the text `shown` gives it (the source's, with
// the DEHACKED lumps the target loads), on the flat those lumps name. None, with the reason
// in `problem`, for a pick that is no entry or one the game never draws.
std::optional<std::vector<ChosenEntry>> ChooseEntries(
    const model::EntryTable& source, const model::GameVersion& version,
    const model::EntryTable* base, const std::vector<int>& picks, const model::GameTarget& target,
    const TargetTexts& shown, const gameview::GameFont& font, std::string& problem);

// The word --list gives a kind: hud, level-name, menu, finale.
std::string_view KindWord(model::TextKind kind);

}  // namespace tools::tblview
