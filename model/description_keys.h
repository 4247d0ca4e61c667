#pragma once

#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>

#include "model/description_runs.h"
#include "model/game_version.h"

namespace model {

// The entry descriptions as constant data, so that every table keyed by a description (entry
// kinds, BEX mnemonics, cheat names, mkdoomexe's texts) is checked against them when it is
// compiled.
namespace base_descriptions {

// Base numbers 0 to 4.
inline constexpr std::string_view kGammaTexts[] = {
    "gamma level OFF", "gamma level 1", "gamma level 2", "gamma level 3", "gamma level 4",
};

// Base numbers 21 to 107.
inline constexpr std::string_view kMessageTexts[] = {
    "DOOM episode 1 completion",
    "DOOM episode 2 completion",
    "DOOM episode 3 completion",
    "DOOM II LEVEL 6 completion",
    "DOOM II LEVEL 11 completion",
    "DOOM II LEVEL 20 completion",
    "DOOM II LEVEL 30 completion",
    "DOOM II found secret level 1",
    "DOOM II found secret level 2",
    "game saved",
    "can't load in a netgame",
    "can't save if not playing",
    "verify quicksave overwrite [%s=name of save game to overwrite]",
    "can't quickload in a netgame",
    "haven't picked a quicksave slot",
    "verify quickload [%s=name of save game]",
    "can't start new game while in netgame",
    "verify skill level 4",
    "shareware version",
    "messages OFF",
    "messages ON",
    "can't end a netgame",
    "verify end current game",
    "verify quit to dos [%s=random exit message]",
    "HIGH detail",
    "LOW detail",
    "screen shot",
    "follow mode ON",
    "follow mode OFF",
    "grid ON",
    "grid OFF",
    "marked spot",
    "display marked spot [%s=message (marked spot)] [%d=spot number]",
    "all marks cleared",
    "need blue key to activate object",
    "need red key to activate object",
    "need yellow key to activate object",
    "need blue key to open door",
    "need yellow key to open door",
    "need red key to open door",
    "got armor",
    "got MegaArmor",
    "got health bonus",
    "got armor bonus",
    "Supercharge",
    "MegaSphere",
    "got blue keycard",
    "got yellow keycard",
    "got red keycard",
    "got blue skull key",
    "got yellow skull key",
    "got red skull key",
    "got stimpack",
    "got badly needed medkit",
    "got medkit",
    "invulnerability",
    "berserk",
    "partial invisibililty",
    "raditaion shielding suit",
    "computer area map",
    "light amplification visor",
    "got clip",
    "got box of bullets",
    "got rocket",
    "got box of rockets",
    "got energy cell",
    "got energy cell pack",
    "got 4 shotgun shells",
    "got box of shotgun shells",
    "got backpack",
    "got BFG9000",
    "got chaingun",
    "got chainsaw",
    "got rocket launcher",
    "got plasma gun",
    "got shotgun",
    "got super shotgun",
    "degreelessness mode ON",
    "degreelessness mode OFF",
    "got weapons+ammo+200 armor",
    "got weapons+ammo+200 armor+keys",
    "music change",
    "clipping OFF",
    "clipping ON",
    "power-up toggled",
    "power-up list (invuln, str, inviso, rad, allmap, light-amp)",
    "cheat chainsaw",
};

// Base numbers 167 to 183.
inline constexpr std::string_view kCheatTexts[] = {
    "CHEAT CODE: toggle map mode",
    "CHEAT CODE: change music",
    "CHEAT CODE: get chainsaw",
    "CHEAT CODE: toggle degreelessness mode",
    "CHEAT CODE: get weapons+ammo+200 armor+keys",
    "CHEAT CODE: get weapons+ammo+200 armor",
    "CHEAT CODE: toggle clipping mode",
    "CHEAT CODE: toggle clipping mode (ONLY IN DOOM II)",
    "CHEAT CODE: toggle invulnerability",
    "CHEAT CODE: toggle berserk",
    "CHEAT CODE: toggle partial invisibility",
    "CHEAT CODE: toggle radiation shielding suit",
    "CHEAT CODE: toggle computer area map",
    "CHEAT CODE: toggle light amplification visor",
    "CHEAT CODE: display power-up list",
    "CHEAT CODE: change level",
    "CHEAT CODE: toggle position display",
};

// Base numbers firstBase + i, for i from 0 to count - 1: the text, the number i + 1, the suffix.
struct NumberedRun {
  int16_t firstBase;
  std::string_view text;
  int16_t count;
  std::string_view suffix;
};
inline constexpr NumberedRun kNumberedRuns[] = {
    {5, "DOOM exit prompt message ", 8, ""}, {13, "DOOM II exit prompt message ", 8, ""},
    {108, "LEVEL NAME (E1M", 9, ")"},        {117, "LEVEL NAME (E2M", 9, ")"},
    {126, "LEVEL NAME (E3M", 9, ")"},        {135, "DOOM II LEVEL NAME (LEVEL ", 32, ")"},
};

// Base numbers first to first + size - 1.
struct ListedRun {
  int16_t first;
  std::span<const std::string_view> texts;
};
inline constexpr ListedRun kListedRuns[] = {
    {0, kGammaTexts},
    {21, kMessageTexts},
    {167, kCheatTexts},
};

}  // namespace base_descriptions

// A number's decimal digits.
struct DecimalText {
  char digits[11] = {};
  std::size_t size = 0;

  explicit constexpr DecimalText(int number) {
    char reversed[11] = {};
    do {
      reversed[size++] = static_cast<char>('0' + number % 10);
      number /= 10;
    } while (number > 0 && size < sizeof reversed);
    for (std::size_t i = 0; i < size; ++i) digits[i] = reversed[size - 1 - i];
  }
  constexpr std::string_view View() const { return {digits, size}; }
};

// A description as its parts: the text, then (where number is not negative) the number in
// decimal and the suffix.
struct DescriptionParts {
  std::string_view text;
  int number = -1;
  std::string_view suffix = {};

  // Whether the whole description is this one.
  constexpr bool Is(std::string_view description) const {
    if (number < 0) return description == text;
    const DecimalText decimal(number);
    const std::string_view digits = decimal.View();
    return description.size() == text.size() + digits.size() + suffix.size() &&
           description.starts_with(text) && description.substr(text.size()).starts_with(digits) &&
           description.ends_with(suffix);
  }

  // Whether this description begins with the prefix.
  constexpr bool StartsWith(std::string_view prefix) const {
    if (prefix.size() <= text.size()) return text.starts_with(prefix);
    if (number < 0 || !prefix.starts_with(text)) return false;
    const DecimalText decimal(number);
    const std::string_view digits = decimal.View();
    const std::string_view rest = prefix.substr(text.size());
    if (rest.size() <= digits.size()) return digits.starts_with(rest);
    return rest.starts_with(digits) && suffix.starts_with(rest.substr(digits.size()));
  }
};

// The description of base number n (the numbering of DOOM 1.666, 0 to 183); an empty text
// for other numbers.
constexpr DescriptionParts BaseDescriptionParts(int number) {
  for (const base_descriptions::ListedRun& run : base_descriptions::kListedRuns) {
    const int step = number - run.first;
    if (step >= 0 && step < static_cast<int>(run.texts.size())) {
      return {run.texts[static_cast<std::size_t>(step)]};
    }
  }
  for (const base_descriptions::NumberedRun& run : base_descriptions::kNumberedRuns) {
    const int step = number - run.firstBase;
    if (step >= 0 && step < run.count) return {run.text, step + 1, run.suffix};
  }
  return {};
}

// The number of entries the run covers: up to the next run's first entry, the last run up to
// the version's last entry.
constexpr int DescriptionRunLength(const GameVersion& version, std::size_t run) {
  const std::span<const DescriptionRun> runs = version.descriptionRuns;
  const int end = run + 1 < runs.size() ? runs[run + 1].firstEntry : version.lastEntry + 1;
  return end - runs[run].firstEntry;
}

// The description of entry n of the version, as its description runs give it; an empty text
// for numbers outside 0 to the version's last entry.
constexpr DescriptionParts EntryDescriptionParts(const GameVersion& version, int number) {
  if (number < 0 || number > version.lastEntry) return {};
  const std::span<const DescriptionRun> runs = version.descriptionRuns;
  for (std::size_t i = runs.size(); i-- > 0;) {
    const DescriptionRun& run = runs[i];
    if (run.firstEntry > number) continue;
    const int step = number - run.firstEntry;
    switch (run.source) {
      case DescriptionSource::kBaseList:
        return BaseDescriptionParts(run.firstBase + step);
      case DescriptionSource::kOwnText:
        return {run.text};
      case DescriptionSource::kNumbered:
        return {run.text, step + 1, run.suffix};
    }
  }
  return {};
}

// Whether some version has an entry of exactly that description.
constexpr bool IsEntryDescription(std::string_view description) {
  for (const base_descriptions::ListedRun& run : base_descriptions::kListedRuns) {
    for (const std::string_view text : run.texts) {
      if (text == description) return true;
    }
  }
  for (const base_descriptions::NumberedRun& run : base_descriptions::kNumberedRuns) {
    for (int n = 1; n <= run.count; ++n) {
      if (DescriptionParts{run.text, n, run.suffix}.Is(description)) return true;
    }
  }
  for (const GameVersion& version : kGameVersions) {
    for (std::size_t i = 0; i < version.descriptionRuns.size(); ++i) {
      const DescriptionRun& run = version.descriptionRuns[i];
      if (run.source == DescriptionSource::kOwnText && run.text == description) return true;
      if (run.source != DescriptionSource::kNumbered) continue;
      for (int n = 1; n <= DescriptionRunLength(version, i); ++n) {
        if (DescriptionParts{run.text, n, run.suffix}.Is(description)) return true;
      }
    }
  }
  return false;
}

// Whether some version has an entry whose description begins with that text.
constexpr bool StartsSomeEntryDescription(std::string_view prefix) {
  for (const GameVersion& version : kGameVersions) {
    for (int n = 0; n <= version.lastEntry; ++n) {
      if (EntryDescriptionParts(version, n).StartsWith(prefix)) return true;
    }
  }
  return false;
}

}  // namespace model
