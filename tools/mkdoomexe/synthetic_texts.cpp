#include "tools/mkdoomexe/synthetic_texts.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "model/description_keys.h"
#include "model/entry_description.h"
#include "model/entry_kinds.h"

namespace tools::mkdoomexe {
namespace {

constexpr std::string_view kAdjectives[] = {
    "Rusted",  "Silent",  "Hollow", "Crimson", "Sunken",   "Frozen", "Broken", "Ashen",
    "Tangled", "Distant", "Bitter", "Gilded",  "Shrouded", "Molten", "Quiet",  "Grim",
};
constexpr std::string_view kPlaces[] = {
    "Foundry", "Causeway", "Reservoir", "Archive", "Cistern", "Observatory", "Quarry", "Depot",
    "Terrace", "Vault",    "Kiln",      "Outpost", "Chapel",  "Conduit",     "Annex",  "Yard",
};
constexpr std::string_view kStorySentences[] = {
    "The lift shudders to a stop far below the relay station.",
    "Somewhere above, the generators hum a tune you almost recognise.",
    "Your boots leave prints in dust nobody has disturbed for years.",
    "The radio gives only static and, once, a voice counting backwards.",
    "Beyond the blast door the air smells of iron and rain.",
    "You patch the suit with tape and keep walking.",
    "Maps of this sector were never finished; now you know why.",
    "A red light blinks on a console that should have no power.",
    "The corridor bends back on itself as if it were thinking.",
    "Rest is a rumour here, and you stopped believing rumours.",
};
constexpr std::string_view kNotePrefixes[] = {"Status: ", "Note: ", "Info: "};

// Uses one draw. The view stays valid because the lists passed in are constants that live as long
// as the program.
std::string_view Pick(auto& list, RandomBytes& random) {
  return list[random.Below(static_cast<int>(std::size(list)))];
}

// The texts whose shape the game fixes, by the description of their entry: the gamma levels,
// the menu messages (their line breaks, the blank line and the closing request), the quit
// prompt ("%s", two line breaks, a short second part) with the quit messages shown in it, and
// the automap's format of a marked spot. The first quit message of DOOM and of DOOM II share
// their text, as the game's do; the other quit messages are distinct.
struct FixedText {
  std::string_view description;
  std::string_view text;
};

constexpr std::string_view kSharedQuitMessage =
    "do you truly mean to walk\naway from this fine station?";

constexpr FixedText kFixedTexts[] = {
    {"gamma level OFF", "Brightness normal"},
    {"gamma level 1", "Brightness level 1"},
    {"gamma level 2", "Brightness level 2"},
    {"gamma level 3", "Brightness level 3"},
    {"gamma level 4", "Brightness level 4"},
    {"DOOM exit prompt message 1", kSharedQuitMessage},
    {"DOOM exit prompt message 2", "stay a while, the night shift\nhas barely started!"},
    {"DOOM exit prompt message 3", "the lamps are still lit --\nwhy leave them burning alone?"},
    {"DOOM exit prompt message 4", "i would stay if i were you.\nthe prompt out there is colder."},
    {"DOOM exit prompt message 5", "so the blinking cursor wins\nover me, does it?"},
    {"DOOM exit prompt message 6", "wait -- something is still\nmoving behind that hatch!"},
    {"DOOM exit prompt message 7", "next time you wander in here\nthe crawlers will remember."},
    {"DOOM exit prompt message 8", "go on then. the echoes will wait."},
    {"DOOM II exit prompt message 1", kSharedQuitMessage},
    {"DOOM II exit prompt message 2", "you want out?\nthen the archive keeps your map!"},
    {"DOOM II exit prompt message 3",
     "don't go yet, there's a\nrelay keeper waiting\nat the command line!"},
    {"DOOM II exit prompt message 4", "go back to your spreadsheets\nand your quiet little files."},
    {"DOOM II exit prompt message 5", "if i ran this outpost i'd\nput you on the night watch!"},
    {"DOOM II exit prompt message 6",
     "listen, friend. leave now and\nyour tally stays unfinished!"},
    {"DOOM II exit prompt message 7", "fine, go. when you return\nthe lift will be stuck again."},
    {"DOOM II exit prompt message 8", "count yourself lucky i let\nyou think about leaving."},
    {"verify quit to dos [%s=random exit message]", "%s\n\n(press y for dos.)"},
    {"can't load in a netgame", "no loading during a\nnet game!\n\npress a key."},
    {"can't save if not playing", "not playing, so no\nsave to make!\n\npress a key."},
    {"verify quicksave overwrite [%s=name of save game to overwrite]",
     "write the quick slot over\n\n'%s'?\n\npress y or n."},
    {"can't quickload in a netgame", "no quickloading in a\nnet game!\n\npress a key."},
    {"haven't picked a quicksave slot", "pick a quick slot before\nyou use it!\n\npress a key."},
    {"verify quickload [%s=name of save game]",
     "bring back the game you\ncalled\n\n'%s'?\n\npress y or n."},
    {"can't start new game while in netgame",
     "a new game must wait\nuntil the net game ends.\n\npress a key."},
    {"verify skill level 4", "truly? this setting\nshows no mercy at all.\n\npress y or n."},
    {"shareware version",
     "this station is only the\nfirst of three.\n\nthe other two come separately.\n\npress a "
     "key."},
    {"can't end a netgame", "no ending a net game!\n\npress a key."},
    {"verify end current game", "stop the game you are playing?\n\npress y or n."},
    // The game's "%s %d" with one byte less, so that the slot keeps its terminating zero.
    {"display marked spot [%s=message (marked spot)] [%d=spot number]", "%s%d"},
};

// The cheats that read two digits after their sequence.
constexpr std::string_view kDigitCheats[] = {
    "CHEAT CODE: change music",
    "CHEAT CODE: change level",
};

// The length of entry n's slot in the version, from its layout runs.
constexpr int SlotLengthOf(const model::GameVersion& version, int n) {
  for (const model::LayoutRun& run : version.layoutRuns) {
    const int step = n - run.firstEntry;
    if (step >= 0 && step < model::kMaxRunLength && run.lengths[step] > 0) {
      return run.lengths[step];
    }
  }
  return 0;
}

// Every key is an entry description, and every fixed text fits each slot of its entry with
// its terminating zero.
constexpr bool FixedTextsFit() {
  for (const FixedText& fixed : kFixedTexts) {
    if (!model::IsEntryDescription(fixed.description)) return false;
  }
  for (const std::string_view cheat : kDigitCheats) {
    if (!model::IsEntryDescription(cheat)) return false;
  }
  for (const model::GameVersion& version : model::kGameVersions) {
    for (int n = 0; n < version.firstCheatEntry; ++n) {
      const model::DescriptionParts description = model::EntryDescriptionParts(version, n);
      for (const FixedText& fixed : kFixedTexts) {
        if (description.Is(fixed.description) &&
            static_cast<int>(fixed.text.size()) >= SlotLengthOf(version, n)) {
          return false;
        }
      }
    }
  }
  return true;
}
static_assert(FixedTextsFit());

std::optional<std::string_view> FixedTextOf(std::string_view description) {
  for (const FixedText& fixed : kFixedTexts) {
    if (fixed.description == description) return fixed.text;
  }
  return std::nullopt;
}

bool TakesDigits(std::string_view description) {
  return std::ranges::find(kDigitCheats, description) != std::end(kDigitCheats);
}

// Words for a finale: lines of at most 38 characters, paragraphs parted by a blank line, no
// more lines than the screen holds under F_TextWrite's 11-pixel step.
std::string Story(int length, RandomBytes& random) {
  constexpr int kMaxColumns = 38;
  constexpr int kMaxLines = 16;
  std::string text;
  int column = 0;
  int lines = 1;
  int sentencesInParagraph = 0;
  while (static_cast<int>(text.size()) < length) {
    if (sentencesInParagraph == 3 + random.Below(2)) {
      if (lines + 2 > kMaxLines) break;
      text += "\n\n";
      lines += 2;
      column = 0;
      sentencesInParagraph = 0;
    }
    const std::string_view sentence = Pick(kStorySentences, random);
    std::string next = text;
    int nextColumn = column;
    int nextLines = lines;
    for (std::size_t start = 0; start < sentence.size();) {
      std::size_t end = sentence.find(' ', start);
      if (end == std::string_view::npos) end = sentence.size();
      const std::string_view word = sentence.substr(start, end - start);
      if (nextColumn > 0 && nextColumn + 1 + static_cast<int>(word.size()) > kMaxColumns) {
        next += '\n';
        nextColumn = 0;
        ++nextLines;
      } else if (nextColumn > 0) {
        next += ' ';
        ++nextColumn;
      }
      next += word;
      nextColumn += static_cast<int>(word.size());
      start = end + 1;
    }
    // The first sentence stays even where it is longer: the slot cuts it.
    if (!text.empty() && (nextLines > kMaxLines || static_cast<int>(next.size()) > length)) break;
    text = std::move(next);
    column = nextColumn;
    lines = nextLines;
    ++sentencesInParagraph;
  }
  return text;
}

std::string CheatSequence(std::string_view description, int slotLength, RandomBytes& random) {
  constexpr std::string_view kKeys = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  const std::string parameterPart =
      TakesDigits(description) ? std::string("\x01\0\0", 3) : std::string();
  const int keyCount = std::max(1, slotLength - 1 - static_cast<int>(parameterPart.size()));
  std::string shown;
  for (int i = 0; i < keyCount; ++i) shown += kKeys[random.Below(static_cast<int>(kKeys.size()))];
  shown += parameterPart;
  shown += '\xFF';
  shown.resize(slotLength, '\0');
  return shown;
}

// DOOM II's 32 maps follow the episodes' levels, 9 to an episode, among a version's level
// names.
constexpr int kDoom2Maps = 32;
constexpr int kEpisodeLevels = 9;

// "E2M3: " or "map 7: ", by the entry's place among the version's level names.
std::string LevelPrefix(const model::GameVersion& version, int n) {
  int place = 0;
  int count = 0;
  for (int m = 0; m < version.firstCheatEntry; ++m) {
    if (model::KindOfText(version, m) != model::TextKind::kLevelName) continue;
    if (m < n) ++place;
    ++count;
  }
  const int episodeLevels = count - kDoom2Maps;
  if (place >= episodeLevels) return "map " + std::to_string(place - episodeLevels + 1) + ": ";
  return "E" + std::to_string(place / kEpisodeLevels + 1) + "M" +
         std::to_string(place % kEpisodeLevels + 1) + ": ";
}

// A name that fits the slot with its terminating zero where the slot allows one.
std::string LevelName(const std::string& prefix, int slotLength, RandomBytes& random) {
  const std::string place(Pick(kPlaces, random));
  // The place stays and only the adjective is drawn again. With "E1M1: " and a slot of 20, "Grim
  // Vault" fits (16 bytes) and "Shrouded Observatory" does not (26). After eight misses the
  // adjective is left out.
  for (int attempt = 0; attempt < 8; ++attempt) {
    std::string name = prefix + std::string(Pick(kAdjectives, random)) + " " + place;
    if (static_cast<int>(name.size()) < slotLength) return name;
  }
  return prefix + place;
}

std::string VisibleText(const model::GameVersion& version, int n, int slotLength,
                        RandomBytes& random) {
  const std::string description = model::EntryDescription(version, n);
  if (const std::optional<std::string_view> fixed = FixedTextOf(description)) {
    return std::string(*fixed);
  }
  switch (model::KindOfText(version, n).value_or(model::TextKind::kHudMessage)) {
    case model::TextKind::kFinaleText:
      return Story(slotLength * (60 + random.Below(35)) / 100, random);
    case model::TextKind::kLevelName:
      return LevelName(LevelPrefix(version, n), slotLength, random);
    case model::TextKind::kHudMessage:
    case model::TextKind::kMenuMessage:
      break;
  }
  // A one-line message in our own words, built from what the entry is for.
  return std::string(Pick(kNotePrefixes, random)) + description + ".";
}

}  // namespace

std::string SyntheticEntryText(const model::GameVersion& version, int n, int slotLength,
                               RandomBytes& random) {
  if (n >= version.firstCheatEntry) {
    return CheatSequence(model::EntryDescription(version, n), slotLength, random);
  }
  std::string text = VisibleText(version, n, slotLength, random);
  // The game keeps a terminating zero in every message slot.
  if (static_cast<int>(text.size()) > slotLength - 1) text.resize(std::max(0, slotLength - 1));
  text.resize(slotLength, '\0');
  return text;
}

}  // namespace tools::mkdoomexe
