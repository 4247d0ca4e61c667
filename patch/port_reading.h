#pragma once

#include <span>
#include <vector>

#include "model/entry_notes.h"
#include "model/game_targets.h"
#include "patch/patch_contents.h"
#include "patch/patch_import.h"

namespace patch {

// Of the entries an import took from the patch, those a target would not read or show, one
// note for each target and reason, with the line that gave the entry its text: a quit message
// where the target shows its own, a [STRINGS] line where the target reads none (or, as
// Chocolate Doom, none before "*allow-extended-strings*") or not that mnemonic, a text longer
// than the target takes for its original (Chocolate Doom's Text blocks without
// "*allow-long-strings*", where the whole patch is refused).
std::vector<model::LineNote> UnreadByTargets(const PatchImport& result, const PatchSummary& patch,
                                             std::span<const model::GameTarget* const> targets);

}  // namespace patch
