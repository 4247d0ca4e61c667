#pragma once

#include <string>
#include <vector>

#include "model/entry_notes.h"
#include "model/entry_table.h"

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

// The patch that turns base's texts into the edited ones. base is the table of an unmodified
// executable; edited[n] is the text the edited table gives base's entry n (cheats in shown
// form), written over base's slot as a save into the executable would write it; an empty
// text leaves the entry as base has it. Only entries whose visible text changes are written.
// A base whose version text is no version's is a broken precondition.
PatchExport ExportPatch(const model::EntryTable& base, const std::vector<std::string>& edited,
                        PatchStyle style);

}  // namespace patch
