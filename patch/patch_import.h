#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/entry_notes.h"
#include "model/entry_table.h"
#include "patch/patch_contents.h"

namespace patch {

// The piece of a patch that last gave a message entry its text.
struct TakenPiece {
  int line = 0;
  int entry = -1;
  std::string description;         // the entry's
  std::string mnemonic;            // of a [STRINGS] line; empty for a Text block
  std::size_t originalLength = 0;  // the entry's original text
  std::size_t length = 0;          // the text taken
  bool quitMessage = false;        // the entry is a quit message (model::IsQuitMessage)
};

struct PatchImport {
  int textsTaken = 0;                        // message entries given a new text
  int cheatsTaken = 0;                       // cheat entries given a new sequence
  std::vector<model::LineNote> refused;      // pieces that reach an entry but cannot go into it
  std::vector<model::LineNote> unmatched;    // pieces that reach no entry of the table
  std::vector<model::LineNote> caseMatches;  // Text blocks found only when letter case was ignored
  int skippedSections = 0;
  std::vector<TakenPiece> taken;  // for each message entry that got a text, in entry order
};

// Puts what the patch gives into the table, whose texts as they are now are the originals
// the patch's Text blocks are matched against: exactly first, otherwise ignoring letter case,
// into every message entry that matches. [STRINGS] lines reach entries by mnemonic, Cheat
// lines by name. The pieces are taken in the order of their lines, so the later of two that
// set one entry wins, as in the ports. Each entry keeps its cheat tail and its stored length
// (model::StoreEntry); a text longer than that room, or with a byte a patch cannot carry into
// the entry (model::PatchCarries), or, where the game formats the original, with directives
// Chocolate Doom refuses for it (model::PrintfFault), is refused whole, and the entry keeps
// what it had (the refusal names the line that gave it an earlier text). A Text block whose
// header the ports skip and an INCLUDE line (not followed) are refused too. Sets changed when
// an entry was given a text.
PatchImport ImportPatch(const PatchContents& contents, model::EntryTable& table);

// The same import of a patch's bytes (ones that OpensAsPatch), each piece taken as it is read
// (ReadPatchPiecesInPlace) and none kept, so that the import holds little more than the bytes,
// which are no longer the patch after it; summary is what the patch says beside its pieces.
PatchImport ImportPatchAsRead(std::string& bytes, model::EntryTable& table, PatchSummary& summary);

}  // namespace patch
