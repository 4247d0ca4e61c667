#pragma once

#include <string>
#include <vector>

#include "model/entry_notes.h"
#include "model/entry_table.h"
#include "model/game_targets.h"

namespace patch {

struct PatchExport {
  std::string bytes;                       // the whole patch, LF line ends, no byte-order mark
  int textsWritten = 0;                    // message entries the patch changes
  int cheatsWritten = 0;                   // cheat entries the patch changes
  std::vector<model::EntryNote> leftOut;   // changed entries no port would take as they are
  std::vector<model::EntryNote> warnings;  // written, but a port treats them in its own way
};

enum class PatchStyle {
  kDehacked,  // Text blocks and the Cheat block only
  kBex,       // also a [STRINGS] section for the entries that have a mnemonic
};

// What a patch is written for and what its texts are.
struct PatchRequest {
  PatchStyle style = PatchStyle::kDehacked;
  // The one game the patch is for, by its limits (model::GameTarget's lengths) and what it
  // shows; none for a patch every port takes, each text within what Chocolate Doom takes.
  const model::GameTarget* target = nullptr;
  // "# *allow-long-strings*" written, and the target's Text blocks take any length (for a
  // target whose longStringsComment is set).
  bool longStrings = false;
  // The edited texts are whole visible texts, which may be longer than base's slot (a
  // catalog's translations); otherwise each is written over base's slot.
  bool beyondSlot = false;
};

// The patch that turns base's texts into the edited ones. base is the table of an unmodified
// executable; edited[n] is the text the edited table gives base's entry n (cheats in shown
// form), written over base's slot as a save into the executable would write it; an empty
// text leaves the entry as base has it. Only entries whose visible text changes are written.
// A base whose version text is no version's is a broken precondition.
PatchExport ExportPatch(const model::EntryTable& base, const std::vector<std::string>& edited,
                        PatchStyle style);
// The same for a request: with a target, each text within that target's limit (a text past it
// is left out, named with its length and the limit), and a warning for each written text the
// target never shows.
PatchExport ExportPatch(const model::EntryTable& base, const std::vector<std::string>& edited,
                        const PatchRequest& request);

}  // namespace patch
