/*
 * Invents the contents of one entry slot from the entry's description, as exactly slotLength
 * bytes. SyntheticEntryText sends cheat codes to CheatSequence and the rest to VisibleText, which
 * picks a kind of text by words in the description and falls back to MessageLine. The texts of
 * VisibleText may be too long, and the caller cuts them and fills up with zeros. Choices are drawn
 * from the caller's generator, so the number and order of draws, and the order and length of the
 * word lists, decide what a seed produces.
 */
#include "tools/mkdoomexe/synthetic_texts.h"

#include <algorithm>
#include <iterator>
#include <string>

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
constexpr std::string_view kExitLines[] = {
    "Leaving so soon? The lamps are still lit.",    "The gate stays open if you go now.",
    "Off to rest? Somebody has to keep watch.",     "One more corridor, surely?",
    "Quitting hands the station to the crawlers.",  "The coffee is cold anyway. Go on then.",
    "You would leave with the lift half way down?", "Fine. The echoes will wait for you.",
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

// Uses one draw. The view stays valid because the lists passed in are constants that live as long
// as the program.
std::string_view Pick(auto& list, RandomBytes& random) {
  return list[random.Below(static_cast<int>(std::size(list)))];
}

constexpr std::string_view kGotPrefixes[] = {"Collected: ", "Picked: ", "Found: ", "Taken: "};
constexpr std::string_view kNeedPrefixes[] = {"Locked. Bring the ", "Sealed: bring the ",
                                              "No way without the "};
constexpr std::string_view kVerifyPrefixes[] = {"Confirm ", "Really "};
constexpr std::string_view kRefusalPrefixes[] = {"Not now: cannot ", "Refused: cannot "};
constexpr std::string_view kNotePrefixes[] = {"Status: ", "Note: ", "Info: "};

// A message line in our own words, built from what the entry is for.
std::string MessageLine(std::string_view description, RandomBytes& random) {
  std::string plain(description);
  // The placeholders are looked for before the bracket is cut off, because they may stand inside
  // it. "verify quit [%s]" becomes "Really quit %s? (Y/N)".
  const bool hasText = plain.find("%s") != std::string::npos;
  const bool hasNumber = plain.find("%d") != std::string::npos;
  if (const auto bracket = plain.find(" ["); bracket != std::string::npos) plain.resize(bracket);
  auto startsWith = [&](std::string_view prefix) { return plain.rfind(prefix, 0) == 0; };
  std::string line;
  if (startsWith("got ")) {
    line = std::string(Pick(kGotPrefixes, random)) + plain.substr(4);
  } else if (startsWith("need ")) {
    line = std::string(Pick(kNeedPrefixes, random)) + plain.substr(5);
  } else if (startsWith("verify ")) {
    line = std::string(Pick(kVerifyPrefixes, random)) + plain.substr(7);
  } else if (startsWith("can't ")) {
    line = std::string(Pick(kRefusalPrefixes, random)) + plain.substr(6);
  } else {
    line = std::string(Pick(kNotePrefixes, random)) + plain;
  }
  // The placeholders are put back so that the message still takes the arguments its description
  // names, with %s before %d.
  if (hasText) line += " %s";
  if (hasNumber) line += " %d";
  return line + (startsWith("verify ") ? "? (Y/N)" : ".");
}

// Adds whole sentences until the text has at least length bytes, so it can run over by part of a
// sentence; a length of zero or less gives an empty text. Lines are broken between words at 38
// columns.
std::string Story(int length, RandomBytes& random) {
  std::string text;
  int column = 0;
  while (static_cast<int>(text.size()) < length) {
    std::string_view sentence = Pick(kStorySentences, random);
    for (std::size_t start = 0; start < sentence.size();) {
      std::size_t end = sentence.find(' ', start);
      if (end == std::string_view::npos) end = sentence.size();
      const std::string_view word = sentence.substr(start, end - start);
      // The 1 is the blank before the word: at column 33 a word of four letters still fits (38),
      // one of five starts a new line. A word at column 0 is placed whatever its length.
      if (column > 0 && column + 1 + static_cast<int>(word.size()) > 38) {
        text += '\n';
        column = 0;
      } else if (column > 0) {
        text += ' ';
        ++column;
      }
      text += word;
      column += static_cast<int>(word.size());
      // Steps over the blank; after the last word start lies past the end and the loop stops.
      start = end + 1;
    }
  }
  return text;
}

// Gives the sequence in plain form; BuildSyntheticExe scrambles it afterwards. It consists of
// random keys, a parameter part for the codes that take digits, and the end mark 0xFF.
std::string CheatSequence(std::string_view description, int slotLength, RandomBytes& random) {
  constexpr std::string_view kKeys = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  const bool takesDigits = description.find("change music") != std::string_view::npos ||
                           description.find("change level") != std::string_view::npos;
  // The length 3 is given because the text contains zero bytes, and without it the string would
  // end after the first byte.
  const std::string parameterPart = takesDigits ? std::string("\x01\0\0", 3) : std::string();
  // The keys fill what the end mark and parameters leave: a slot of 9 with digits gets 9 - 1 - 3 =
  // 5 keys.
  const int keyCount = std::max(1, slotLength - 1 - static_cast<int>(parameterPart.size()));
  std::string shown;
  for (int i = 0; i < keyCount; ++i) shown += kKeys[random.Below(static_cast<int>(kKeys.size()))];
  shown += parameterPart;
  shown += '\xFF';
  shown.resize(slotLength, '\0');
  return shown;
}

// The part of the description between the marker and the next closing bracket: "LEVEL NAME (E1M1)"
// with "(" gives "E1M1". The marker has to be present, which VisibleText checks before calling.
std::string Numbered(std::string_view description, std::string_view marker) {
  const std::size_t at = description.find(marker);
  const std::size_t start = at + marker.size();
  return std::string(description.substr(start, description.find(')', start) - start));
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

// The first matching test wins, so a description that fits several kinds is treated as the
// earliest one here.
std::string VisibleText(std::string_view description, int slotLength, RandomBytes& random) {
  auto has = [&](std::string_view part) {
    return description.find(part) != std::string_view::npos;
  };
  if (has("gamma level")) {
    const std::string_view word = random.Below(2) ? "Brightness" : "Light level";
    // 12 is the length of "gamma level " with its blank, so the description has to begin with it:
    // "gamma level 3" gives "Light level 3".
    return std::string(word) + (has("OFF") ? " normal" : " " + std::string(description.substr(12)));
  }
  if (has("exit prompt"))
    return std::string(Pick(kExitLines, random)) + "\n\nY to leave, N to stay";
  if (has("completion") || has("found secret")) {
    // Asks for 60 to 94 percent of the slot: 300 to 470 bytes for a slot of 500.
    return Story(slotLength * (60 + random.Below(35)) / 100, random);
  }
  if (has("LEVEL NAME (E")) return LevelName(Numbered(description, "(") + ": ", slotLength, random);
  if (has("LEVEL NAME (LEVEL ")) {
    return LevelName("map " + Numbered(description, "(LEVEL ") + ": ", slotLength, random);
  }
  return MessageLine(description, random);
}

}  // namespace

std::string SyntheticEntryText(std::string_view description, int slotLength, RandomBytes& random) {
  if (description.rfind("CHEAT CODE:", 0) == 0) {
    return CheatSequence(description, slotLength, random);
  }
  std::string text = VisibleText(description, slotLength, random);
  // The game keeps a terminating zero in every message slot.
  if (static_cast<int>(text.size()) > slotLength - 1) text.resize(std::max(0, slotLength - 1));
  // Zeros up to the slot's full length make the caller overwrite the whole slot; otherwise random
  // filler would remain behind the text.
  text.resize(slotLength, '\0');
  return text;
}

}  // namespace tools::mkdoomexe
