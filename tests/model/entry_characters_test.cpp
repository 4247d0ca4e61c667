#include "model/entry_characters.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/letter_case.h"

namespace model {
namespace {

TEST(CharacterSets, CheatCharacters) {
  const std::string& set = CheatCharacters();
  ASSERT_EQ(set.size(), 89u);
  EXPECT_EQ(static_cast<unsigned char>(set.front()), 8);
  EXPECT_EQ(static_cast<unsigned char>(set.back()), 210);
  for (std::size_t i = 1; i < set.size(); ++i) {
    EXPECT_LT(static_cast<unsigned char>(set[i - 1]), static_cast<unsigned char>(set[i]));
  }
  const std::string expectedHigh{'\x9C', '\xA9', '\xB7', '\xC6', '\xC7', '\xC8', '\xCA',
                                 '\xCC', '\xCE', '\xCF', '\xD0', '\xD1', '\xD2'};
  EXPECT_EQ(set.substr(set.size() - expectedHigh.size()), expectedHigh);
  // The printable codes a cheat cannot hold.
  for (int code : {33, 34, 35, 36, 37, 38, 40, 41,  44,  45,  58,
                   60, 61, 62, 63, 64, 94, 95, 123, 124, 125, 126}) {
    EXPECT_EQ(set.find(static_cast<char>(code)), std::string::npos) << code;
  }
  for (int code : {8, 9, 10, 32, 39, 42, 43, 46, 57, 59, 65, 93, 96, 122}) {
    EXPECT_NE(set.find(static_cast<char>(code)), std::string::npos) << code;
  }
  EXPECT_EQ(&CheatCharacters(), &set);
}

TEST(CharacterSets, TextAndDigitCharacters) {
  std::string text{'\0', '\n'};
  for (int code = 32; code <= 126; ++code) text.push_back(static_cast<char>(code));
  EXPECT_EQ(TextCharacters(), text);
  EXPECT_EQ(TextCharacters().size(), 97u);
  EXPECT_EQ(DigitCharacters(), "0123456789");
}

TEST(CharacterSets, TheKindOfAnEntryChoosesWhatIsTyped) {
  EntryTable table;
  table.entryCount = 185;
  table.firstCheatEntry = 168;
  EXPECT_EQ(&TypedCharacters(KindOfEntry(table, 167)), &TextCharacters());
  EXPECT_EQ(&TypedCharacters(KindOfEntry(table, 168)), &CheatCharacters());
  EXPECT_EQ(&TypedCharacters(KindOfEntry(table, 184)), &CheatCharacters());
  EXPECT_EQ(&TypedCharacters(KindOfEntry(table, 185)), &TextCharacters());  // the paste buffer
}

// What can be typed, a patch carries, except what the rule names: byte 0 ends a message's
// visible text where it is typed; the tab sign, the line break and PGUP have no key code.
TEST(PatchCarries, EverythingTypedButTheNamedExceptions) {
  for (const char c : TextCharacters()) {
    EXPECT_EQ(PatchCarries(EntryKind::kMessage, static_cast<unsigned char>(c)), c != '\0') << +c;
  }
  const std::string noKeyCode = "\t\n\xC8";
  for (const char c : CheatCharacters()) {
    EXPECT_EQ(PatchCarries(EntryKind::kCheat, static_cast<unsigned char>(c)),
              noKeyCode.find(c) == std::string::npos)
        << +static_cast<unsigned char>(c);
  }
}

// A message takes from a patch every byte a visible text can hold but the carriage return.
TEST(PatchCarries, AMessageTakesAllButTheStopBytesAndTheCarriageReturn) {
  int carried = 0;
  for (int byte = 0; byte < 256; ++byte) {
    carried += PatchCarries(EntryKind::kMessage, static_cast<unsigned char>(byte));
  }
  EXPECT_EQ(carried, 252);
  for (const int byte : {0, 1, 13, 255}) {
    EXPECT_FALSE(PatchCarries(EntryKind::kMessage, static_cast<unsigned char>(byte))) << byte;
  }
}

TEST(CheatKeyCode, PairsShownBytesWithTheKeyCodesTheGameCompares) {
  struct Case {
    unsigned char shown;
    std::optional<unsigned char> code;
  };
  const Case cases[] = {
      {'A', 'a'}, {'a', 'a'},              // letters are the small letters' keys
      {'7', '7'}, {'[', '['}, {199, 173},  // UP, stored as 181
      {156, 157},                          // CTRL: the game's right control key
      {144, 9},   {130, 9},                // the accented E in either case is the tab key's code
      {'@', 2},                            // no key, but a patch carries it there and back
      {'\t', {}},                          // the tab sign: stored as code 1, no key
      {'\n', {}}, {200, {}},               // codes P and I, which read as the letters
      {162, {}},                           // the byte that stores A reads back as A
      {0, {}},    {1, {}},    {255, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(CheatKeyCode(c.shown), c.code) << +c.shown;
}

// Each key code stands for one shown byte, the capital where a letter has two cases, and
// that byte's key code is the same code again.
TEST(CheatKeyCode, ShownBytesAndKeyCodesPairOneToOne) {
  for (int code = 0; code < 256; ++code) {
    const std::optional<unsigned char> shown =
        CheatShownForKeyCode(static_cast<unsigned char>(code));
    if (!shown) continue;
    EXPECT_EQ(UpperCaseByte(static_cast<char>(*shown)), static_cast<char>(*shown)) << code;
    EXPECT_EQ(CheatKeyCode(*shown), code) << code;
  }
  for (int byte = 0; byte < 256; ++byte) {
    const std::optional<unsigned char> code = CheatKeyCode(static_cast<unsigned char>(byte));
    if (!code) continue;
    EXPECT_EQ(CheatShownForKeyCode(*code),
              static_cast<unsigned char>(UpperCaseByte(static_cast<char>(byte))))
        << byte;
  }
  EXPECT_FALSE(CheatShownForKeyCode(1).has_value());    // what the tab sign is stored as
  EXPECT_FALSE(CheatShownForKeyCode(6).has_value());    // reads as stored 68, but D is 100
  EXPECT_FALSE(CheatShownForKeyCode('D').has_value());  // a patch reader takes it for d
}

// The search of a whole text agrees with PatchCarries byte by byte, for every byte at the
// start, inside and at the end of a text, in both kinds of entry.
TEST(CharacterSets, FirstUncarriedIsTheFirstBytePatchCarriesRefuses) {
  for (const EntryKind kind : {EntryKind::kMessage, EntryKind::kCheat}) {
    for (int code = 0; code < 256; ++code) {
      const char byte = static_cast<char>(code);
      const bool carried = PatchCarries(kind, static_cast<unsigned char>(code));
      for (const std::size_t at : {std::size_t{0}, std::size_t{2}, std::size_t{4}}) {
        std::string text = "ABCD";
        text.insert(at, 1, byte);
        EXPECT_EQ(FirstUncarried(kind, text), carried ? std::string::npos : at)
            << "code " << code << " at " << at;
      }
    }
    EXPECT_EQ(FirstUncarried(kind, ""), std::string::npos);
  }
  EXPECT_EQ(FirstUncarried(EntryKind::kMessage, std::string("a\rb\0c", 5)), 1u);
  EXPECT_EQ(FirstUncarried(EntryKind::kMessage, std::string("ab\xFF\rc\1", 6)), 2u);
}

}  // namespace
}  // namespace model
