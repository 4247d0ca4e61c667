/*
 * Checks the pieces an import took against the rules of each given target and notes those it would
 * not read or show. WhyNotRead applies the target's rules in order and stops at the first one
 * broken; UnreadByTargets turns that reason into a note.
 */
#include "patch/port_reading.h"

#include <optional>
#include <string>

#include "patch/port_rules.h"

namespace patch {
namespace {

// Whether the comment line is there and before the piece's line.
bool Before(int commentLine, int line) {
  // Zero or less stands for a comment the patch does not hold. A comment further down than the
  // piece does not count for it.
  return commentLine > 0 && commentLine < line;
}

// Why the target does not take the piece, or an empty text.
std::string WhyNotRead(const model::GameTarget& target, const TakenPiece& piece,
                       const PatchSummary& patch) {
  // A mnemonic marks a piece from a [STRINGS] line; without one it is judged as a Text block.
  const bool strings = !piece.mnemonic.empty();
  if (strings && !target.readsStrings) return "it reads no [STRINGS] section";
  if (strings && target.stringsNeedComment && !Before(patch.extendedStringsLine, piece.line)) {
    return "it reads [STRINGS] only after the comment *allow-extended-strings*";
  }
  if (strings && !ReadsMnemonic(target, piece.mnemonic)) {
    return "it has no mnemonic " + piece.mnemonic;
  }
  // The executable's slot held the text, or the import would have refused it.
  const std::optional<std::size_t> limit =
      TargetTextLimit(target, !strings, piece.originalLength, piece.length,
                      Before(patch.longStringsLine, piece.line));
  // The piece's own length was passed as the slot room, so a slot rule never trips here. Under the
  // rounded rule an original of 12 allows 15, and a text of 16 gets a note.
  if (limit && piece.length > *limit) {
    return "the text has " + std::to_string(piece.length) + " characters, and it takes at most " +
           std::to_string(*limit) + " for this original" +
           (strings ? "" : " without *allow-long-strings*, refusing the whole patch");
  }
  return {};
}

}  // namespace

std::vector<model::LineNote> UnreadByTargets(const PatchImport& result, const PatchSummary& patch,
                                             std::span<const model::GameTarget* const> targets) {
  std::vector<model::LineNote> notes;
  for (const TakenPiece& piece : result.taken) {
    for (const model::GameTarget* target : targets) {
      const std::string title(target->title);
      // Being unread comes first: a piece gets at most one note per target, and whether it is
      // shown matters only once it is read.
      if (const std::string why = WhyNotRead(*target, piece, patch); !why.empty()) {
        notes.push_back({piece.line, piece.entry, piece.description,
                         "taken, but " + title + " does not read it: " + why});
      } else if (const std::string unseen = WhyNotShown(*target, piece.quitMessage);
                 !unseen.empty()) {
        notes.push_back({piece.line, piece.entry, piece.description,
                         "taken, but " + title + " never shows it: it " + unseen});
      }
    }
  }
  return notes;
}

}  // namespace patch
