#include "model/game_version.h"

#include "model/entry_table.h"

namespace model {
namespace {

// What every row must hold, checked when the table is compiled.

constexpr int RunLength(const LayoutRun& run) {
  int length = 0;
  while (length < kMaxRunLength && run.lengths[length] != 0) ++length;
  return length;
}

// The layout runs follow each other in entry order and give every entry one slot.
constexpr bool RunsCoverEveryEntry(const GameVersion& version) {
  int next = 0;
  for (const LayoutRun& run : version.layoutRuns) {
    if (run.firstEntry != next || RunLength(run) == 0) return false;
    next += RunLength(run);
  }
  return next == version.EntryCount();
}

// The description runs start at entry 0, follow each other and stay inside the base list.
constexpr bool DescriptionsCoverEveryEntry(const GameVersion& version) {
  const std::span<const DescriptionRun> runs = version.descriptionRuns;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const int first = runs[i].firstEntry;
    const int end = i + 1 < runs.size() ? runs[i + 1].firstEntry : version.EntryCount();
    if (end <= first) return false;
    switch (runs[i].source) {
      case DescriptionSource::kBaseList:
        if (runs[i].firstBase < 0 || runs[i].firstBase + (end - first) - 1 > kLastBaseDescription) {
          return false;
        }
        break;
      case DescriptionSource::kOwnText:
        if (end - first != 1 || runs[i].text.empty()) return false;
        break;
      case DescriptionSource::kNumbered:
        if (runs[i].text.empty()) return false;
        break;
    }
  }
  return !runs.empty() && runs[0].firstEntry == 0;
}

// mkdoomexe compares its argument, lower-cased, with the word.
constexpr bool HasNoCapitals(std::string_view word) {
  for (const char c : word) {
    if (c >= 'A' && c <= 'Z') return false;
  }
  return true;
}

constexpr bool EveryRowHolds() {
  for (const GameVersion& version : kGameVersions) {
    // Every version has 17 cheat entries, its last ones; the table has room for its entries
    // and the paste buffer.
    if (version.firstCheatEntry != version.lastEntry - 16) return false;
    if (version.EntryCount() >= kTableTextCapacity) return false;
    if (!RunsCoverEveryEntry(version) || !DescriptionsCoverEveryEntry(version)) return false;
    // The earlier numbering held one entry fewer, the split one before the cheats.
    if (version.oldLastEntry != version.lastEntry - 1) return false;
    if (version.oldSplitEntry < 0 || version.oldSplitEntry >= version.firstCheatEntry - 1) {
      return false;
    }
    if (version.name.empty() || version.exeWord.empty() || !HasNoCapitals(version.exeWord) ||
        version.patchDoomVersion <= 0) {
      return false;
    }
  }
  return true;
}

// A name, a probe offset or a word names one version only.
constexpr bool RowsAreDistinct() {
  for (std::size_t i = 0; i < kGameVersions.size(); ++i) {
    for (std::size_t j = i + 1; j < kGameVersions.size(); ++j) {
      const GameVersion& a = kGameVersions[i];
      const GameVersion& b = kGameVersions[j];
      if (a.name == b.name || a.probeOffset == b.probeOffset || a.exeWord == b.exeWord ||
          a.patchDoomVersion == b.patchDoomVersion) {
        return false;
      }
    }
  }
  return true;
}

static_assert(EveryRowHolds());
static_assert(RowsAreDistinct());

}  // namespace

// The one place that compares version names.
const GameVersion* FindGameVersion(std::string_view name) {
  for (const GameVersion& version : kGameVersions) {
    if (version.name == name) return &version;
  }
  return nullptr;
}

}  // namespace model
