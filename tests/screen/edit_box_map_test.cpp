/*
 * Queues keys on a headless machine, opens the edit box or the character prompt, and checks what
 * comes back when typed characters meet a character map. The keys have to be queued before the
 * dialog is called, because the call returns only once it has read its ENTER or ESCAPE. Callbacks
 * queued among the keys copy screen cells while the dialog is still open. The edit box answers in
 * the map's bytes, the prompt in code points, and a tone on the speaker tells a refusal with sound
 * from a silent one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/character_map.h"
#include "model/entry_characters.h"
#include "screen_fixture.h"

namespace screen::testing {
namespace {

// The box spans 10 columns and 4 rows, so the five columns read from kBoxLeft on in the display
// test stay inside its first row.
constexpr int kBoxLeft = 11, kBoxTop = 5, kBoxRight = 20, kBoxBottom = 8;

// The typing table keeps the address of what this returns, so it has to refer to a map that
// outlives the table. The lookup result is dereferenced unchecked, which needs the name to be that
// of a built-in map.
const model::CharacterMap& RuKeyboard() {
  return *model::CharacterMap::BuiltIn("ru-keyboard");
}

// One run of typing into an empty edit box. The test adds the closing ENTER itself, so keys leaves
// it out.
struct MapTypingCase {
  const char* what;
  const model::CharacterMap* map;
  // Holds bytes, not characters: the check comes after the map. Under ru-keyboard the capital Zhe
  // becomes ";", which is no digit, so with the digits allowed it is refused and only the "5"
  // typed after it stays.
  std::string allowed;
  std::vector<std::string> keys;
  std::string text;  // what ENTER gives back
  // True when at least one tone sounded; how many did is not compared.
  bool tone;
};

// clang-format off
const MapTypingCase kMapTyping[] = {
    {"a Cyrillic letter goes in as the map's byte", &RuKeyboard(), model::TextCharacters(),
     {"\xd0\x96", "\xd1\x84"}, ";a", false},
    {"a capital and its small letter, one key's byte", &RuKeyboard(), model::TextCharacters(),
     {"\xd0\x96", "\xd0\xb6"}, ";;", false},
    {"a character the map moved goes in where the map put it", &RuKeyboard(),
     model::TextCharacters(), {"\""}, "^", false},
    {"a Latin letter the map lacks is refused with the tone", &RuKeyboard(),
     model::TextCharacters(), {"A", "\xd0\x96"}, ";", true},
    {"an Alt byte is that byte, not the map's character", &RuKeyboard(), model::TextCharacters(),
     {platform::key::Byte('A'), platform::key::Byte('"')}, "A\"", false},
    {"a letter whose byte the entry cannot take: the tone", &RuKeyboard(),
     model::DigitCharacters(), {"\xd0\x96", "5"}, "5", true},
    {"control keys are bytes under a map", &RuKeyboard(), model::TextCharacters(),
     {"\xd0\x96", kCtrlX, kCtrlEnter}, std::string(";\0\n", 3), false},
    {"default map: ASCII refused by the allowed set stays silent",
     &model::CharacterMap::Default(), model::DigitCharacters(), {"x", "7"}, "7", false},
    {"default map: a typed character beyond ASCII goes in as its code page 437 byte",
     &model::CharacterMap::Default(), std::string("\x82" "ab", 3), {"\xc3\xa9", "a"},
     "\x82" "a", false},
    {"default map: one code page 437 lacks is refused with the tone",
     &model::CharacterMap::Default(), model::TextCharacters(), {"\xd0\x96", "a"}, "a", true},
    {"default map: one whose byte the entry cannot take: the tone",
     &model::CharacterMap::Default(), model::TextCharacters(), {"\xc3\xa9"}, "", true},
    {"default map: a typed character's code is translated as every typed code is",
     &model::CharacterMap::Default(), std::string("\x08\x87", 2), {"\xc3\xa7", "\x87"},
     "\x08\x08", false},
    {"another map: the map's byte for a character is that byte", &RuKeyboard(),
     std::string("\x08\x87", 2), {"\xc3\xa7"}, "", true},
};
// clang-format on

TEST(EditBoxThroughAMap, TypedCharactersGoInAsTheMapsBytes) {
  for (const MapTypingCase& c : kMapTyping) {
    // A new machine for each case, so tones and unread keys of one case cannot reach the next.
    ScreenFixture f;
    f.TypeAll(c.keys);
    f.machine.keyboard.Type(kEnter);
    const std::string result = f.dialogs.EditBox(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, 15, 2,
                                                 "", 39, c.allowed, EditMarking{}, *c.map);
    EXPECT_EQ(result, c.text) << c.what;
    EXPECT_EQ(!f.machine.speaker.tones.empty(), c.tone) << c.what;
  }
}

// In a text the game formats a directive's ASCII letters go in as themselves, after its '%'
// only; in any other text a '%' is a plain character and the letters after it are the map's.
TEST(EditBoxThroughAMap, ADirectivesLettersGoInAsThemselvesOnlyInAFormattedText) {
  // The same ten keys give both results. Formatted, the "s" after the first "%" and the "d" after
  // "%-3" complete directives and go in, while the last "s" follows a finished one and is refused.
  // Unformatted, all three letters are refused, which leaves "b % %-3".
  for (const bool formatted : {true, false}) {
    ScreenFixture f;
    f.TypeAll({"\xd0\xb8", " ", "%", "s", " ", "%", "-", "3", "d", "s"});
    f.machine.keyboard.Type(kEnter);
    EditMarking marking;
    marking.printfDirectives = formatted;
    const std::string result =
        f.dialogs.EditBox(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, 15, 2, "", 39,
                          model::TextCharacters(), marking, RuKeyboard());
    EXPECT_EQ(result, formatted ? "b %s %-3d" : "b % %-3") << formatted;
    // Both runs refuse at least the last "s", so a tone is due either way.
    EXPECT_FALSE(f.machine.speaker.tones.empty()) << formatted;
  }
}

TEST(EditBoxThroughAMap, BytesShowAsTheMapsCharacters) {
  ScreenFixture f;
  std::vector<Cell> cells;
  // The callback takes its turn in the key queue ahead of ENTER, so it copies the cells while the
  // box still shows the text.
  f.machine.keyboard.Then([&] {
    for (int column = kBoxLeft; column < kBoxLeft + 5; ++column) {
      cells.push_back(f.machine.screen.At(column, kBoxTop));
    }
  });
  f.machine.keyboard.Type(kEnter);
  // ";" is small zhe (listed first), "A" Ef, a byte the map has no character for shows the unlisted
  // glyph, and bytes outside 32 to 126 their glyphs as ever (TAB 205).
  f.dialogs.EditBox(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, 15, 2, ";A\"\t1", 39,
                    model::TextCharacters(), EditMarking{}, RuKeyboard());
  // Stops the test here if the callback did not run, since the lines below index the cells.
  ASSERT_EQ(cells.size(), 5u);
  // A cell with a nonzero unicode shows a character by its code point; with unicode 0 its
  // character byte alone decides.
  EXPECT_EQ(cells[0].unicode, U'\u0436');
  EXPECT_EQ(cells[1].unicode, U'\u0424');
  EXPECT_EQ(cells[2].character, 177);
  EXPECT_EQ(cells[2].unicode, 0u);
  EXPECT_EQ(cells[3].character, 205);
  EXPECT_EQ(cells[4].character, '1');
  EXPECT_EQ(cells[4].unicode, 0u);
}

// Of the eight keys typed, four go in: Zhe, the Alt byte of "A", the a with diaeresis and the
// emoji. The tab, the two control keys and byte 200 are dropped without a tone.
TEST(PromptCharacters, TakesTheTerminalsCharactersAndRefusesControls) {
  ScreenFixture f;
  f.FillPattern(3);
  const Screenshot before = f.Shot();
  std::vector<Cell> cells;
  f.TypeAll({"\xd0\x96", "\t", kCtrlX, kCtrlEnter, platform::key::Byte(200),
             platform::key::Byte('A'), "\xc3\xa4", "\xf0\x9f\x98\x80"});
  f.machine.keyboard.Then([&] {
    // Five columns for the five characters of the answer, the prefilled "x" in column 24 first, so
    // cells[1] is the Zhe.
    for (int column = 24; column < 29; ++column) cells.push_back(f.machine.screen.At(column, 11));
  });
  f.machine.keyboard.Type(kEnter);
  const std::optional<std::u32string> answer = f.dialogs.PromptCharacters("FIND:", 20, U"x");
  EXPECT_EQ(answer, std::u32string(U"x\u0416A\u00e4\U0001F600"));
  ASSERT_EQ(cells.size(), 5u);
  EXPECT_EQ(cells[1].unicode, U'\u0416');
  EXPECT_EQ(cells[3].character, 132);  // code page 437 has it: its byte
  EXPECT_EQ(cells[3].unicode, 0u);
  EXPECT_EQ(cells[4].unicode, U'\U0001F600');
  EXPECT_TRUE(f.Shot() == before) << "the prompt's slot is restored";
  EXPECT_TRUE(f.machine.speaker.tones.empty());
}

// ESCAPE gives no value at all, neither the old text nor an empty one, so a caller can tell it
// from an emptied entry. The length counts characters and not UTF-8 bytes: with a limit of 2 both
// two-byte Zhes fit and the third is dropped.
TEST(PromptCharacters, EscapeGivesNoneAndTheLengthHolds) {
  ScreenFixture f;
  f.TypeAll({"\xd0\x96", kEscape});
  EXPECT_EQ(f.dialogs.PromptCharacters("FIND:", 20, U"old"), std::nullopt);
  ScreenFixture g;
  g.TypeAll({"\xd0\x96", "\xd0\x96", "\xd0\x96", kEnter});
  EXPECT_EQ(g.dialogs.PromptCharacters("FIND:", 2, U""), std::u32string(U"\u0416\u0416"));
}

}  // namespace
}  // namespace screen::testing
