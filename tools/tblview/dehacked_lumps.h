#pragma once

#include <map>
#include <string>
#include <vector>

#include "gameview/wad.h"
#include "model/entry_table.h"
#include "model/game_targets.h"

namespace tools::tblview {

// The finale flats a DEHACKED lump names by their BEX mnemonics, each the original's lump
// name ("SLIME16") to the one the target draws instead ("AQF016").
using FinaleFlats = std::map<std::string, std::string, std::less<>>;

// What a target shows once it has loaded the WADs' DEHACKED lumps.
struct TargetTexts {
  model::EntryTable table;
  FinaleFlats flats;
};

// The DEHACKED lumps the target loads by itself (its dehackedLumps rule: none; the IWAD's
// when it is Freedoom's; every WAD's, the IWAD's first), each read as a patch and applied in
// turn to a copy of the source table, except the entries `kept` marks (those a translation
// changed, when a base is given): those keep the source's texts. Each lump applied, and each
// that cannot be read (with its line), is one line of `notes`; the view goes on without the
// unreadable one. A text longer than its entry's room stays out, as in an import.
TargetTexts ApplyDehackedLumps(const model::GameTarget& target, const gameview::WadStack& wads,
                               const std::vector<std::string>& fileNames,
                               const model::EntryTable& source, const std::vector<bool>& kept,
                               std::vector<std::string>& notes);

// The flat the target draws for a finale whose own flat is `flat`.
std::string FlatOf(const FinaleFlats& flats, const std::string& flat);

}  // namespace tools::tblview
