/*
 * Picks out the table entries that tblview shows and works out how the target draws each. The
 * requested numbers are checked first, so one bad pick fails the whole call; then one pass over
 * the table drops entries that are undrawn, unchanged from the base, or not picked. The source
 * table decides which entries differ, while the texts laid out come from `shown`.
 */
#include "tools/tblview/chosen_entries.h"

#include <algorithm>

#include "model/entry_description.h"
#include "model/entry_pairing.h"
#include "model/entry_text.h"

namespace tools::tblview {
namespace {

// Compares only the visible part of a split entry, so a difference elsewhere in the stored text
// does not count. `number` must be a valid index of the table.
std::string VisibleText(const model::EntryTable& table, int number) {
  return model::SplitEntryText(table.texts[static_cast<std::size_t>(number)]).visibleText;
}

}  // namespace

std::vector<bool> DiffersFromBase(const model::EntryTable& source,
                                  const model::GameVersion& version,
                                  const model::EntryTable& base) {
  // Indexed by this version's entry numbers; each value is the base's number for the same
  // description, or kNoCounterpart.
  const std::vector<int> pairs =
      model::PairEntriesByDescription(base.version.Row(), base.entryCount, version);
  // Starting at true covers both an entry without a counterpart and one past the end of `pairs`.
  std::vector<bool> differs(static_cast<std::size_t>(source.entryCount), true);
  for (int n = 0; n < source.entryCount && n < static_cast<int>(pairs.size()); ++n) {
    const int m = pairs[static_cast<std::size_t>(n)];
    if (m != model::kNoCounterpart) {
      differs[static_cast<std::size_t>(n)] = VisibleText(source, n) != VisibleText(base, m);
    }
  }
  return differs;
}

std::string_view KindWord(model::TextKind kind) {
  switch (kind) {
    case model::TextKind::kHudMessage:
      return "hud";
    case model::TextKind::kLevelName:
      return "level-name";
    case model::TextKind::kMenuMessage:
      return "menu";
    case model::TextKind::kFinaleText:
      return "finale";
  }
  // Reached only by a value that is none of the enumerators.
  return "?";
}

std::optional<std::vector<ChosenEntry>> ChooseEntries(
    const model::EntryTable& source, const model::GameVersion& version,
    const model::EntryTable* base, const std::vector<int>& picks, const model::GameTarget& target,
    const TargetTexts& shown, const gameview::GameFont& font, std::string& problem) {
  // The table and the version may disagree on the number of entries; the smaller count keeps every
  // index below valid for both.
  const int count = std::min<int>(source.entryCount, version.EntryCount());
  for (const int pick : picks) {
    if (pick < 0 || pick >= count) {
      problem = "--entry " + std::to_string(pick) + ": " + std::string(version.name) +
                " has entries 0 to " + std::to_string(count - 1);
      return std::nullopt;
    }
    if (!model::KindOfText(version, pick)) {
      problem = "--entry " + std::to_string(pick) + ": entry " + std::to_string(pick) + " (" +
                model::EntryDescription(version, pick) + ") is never drawn by the game";
      return std::nullopt;
    }
  }
  // Without a base every entry counts as different, so the filter below lets all of them through.
  const std::vector<bool> differs =
      base ? DiffersFromBase(source, version, *base) : std::vector<bool>(count, true);
  std::vector<ChosenEntry> chosen;
  for (int n = 0; n < count; ++n) {
    const std::optional<model::TextKind> kind = model::KindOfText(version, n);
    if (!kind || !differs[static_cast<std::size_t>(n)]) continue;
    // The loop runs over the table, not the picks, so picks 7, 3, 7 give 3, then 7 once. A picked
    // entry equal to the base's is left out without a problem being reported.
    if (!picks.empty() && std::ranges::find(picks, n) == picks.end()) continue;
    ChosenEntry entry;
    entry.number = n;
    entry.kind = *kind;
    entry.description = model::EntryDescription(version, n);
    const std::string flat(model::FinaleFlat(version, n));
    entry.flat = flat.empty() ? flat : FlatOf(shown.flats, flat);
    const std::string text = model::ComposedText(shown.table, n);
    entry.laidOut = gameview::LayOutText(target, *kind, text, font);
    if (*kind == model::TextKind::kFinaleText) {
      entry.finaleTics = model::FinaleTypingTics(target, text.size());
    }
    chosen.push_back(std::move(entry));
  }
  return chosen;
}

}  // namespace tools::tblview
