#include "patch/port_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/entry_characters.h"
#include "model/letter_case.h"
#include "patch/cheat_key_codes.h"

namespace deh_test {
namespace {

TEST(PortTextLimitTest, RoundsTheOriginalAndItsZeroUpToFourBytes) {
  struct Case {
    std::size_t original;
    std::size_t limit;
  };
  const Case cases[] = {{0, 3},   {1, 3},   {3, 3},   {4, 7},   {11, 11}, {12, 15},
                        {15, 15}, {16, 19}, {20, 23}, {46, 47}, {47, 47}};
  for (const Case& c : cases) {
    EXPECT_EQ(patch::PortTextLimit(c.original), c.limit) << "original of " << c.original;
  }
}

// A target that reads the numbered quit messages, and one that does not: the rule is the
// target's field, whatever the letter case of the patch's line.
TEST(ReadsMnemonicTest, TheNumberedQuitMessagesOnlyWhereTheTargetReadsThem) {
  model::GameTarget reads = *model::FindGameTarget("woof");
  reads.readsNumberedQuitMessages = true;
  model::GameTarget readsNot = reads;
  readsNot.readsNumberedQuitMessages = false;
  struct Case {
    const char* mnemonic;
    bool numbered;
  };
  for (const Case c : {Case{"QUITMSG1", true}, Case{"quitmsg14", true}, Case{"QUITMSG", false},
                       Case{"QUITMSGX", false}, Case{"GAMMALVL2", false}}) {
    EXPECT_TRUE(patch::ReadsMnemonic(reads, c.mnemonic)) << c.mnemonic;
    EXPECT_EQ(patch::ReadsMnemonic(readsNot, c.mnemonic), !c.numbered) << c.mnemonic;
  }
  EXPECT_FALSE(patch::ReadsMnemonic(*model::FindGameTarget("vanilla"), "GAMMALVL2"));
}

TEST(TargetTextLimitTest, EachLengthRuleGivesItsLimit) {
  const model::GameTarget& chocolate = *model::FindGameTarget("chocolate");
  ASSERT_EQ(chocolate.textBlockLength, model::LengthRule::kOriginalRounded);
  EXPECT_EQ(patch::TargetTextLimit(chocolate, true, 12, 40, false), std::optional<std::size_t>(15));
  EXPECT_EQ(patch::TargetTextLimit(chocolate, true, 12, 40, true), std::nullopt);
  EXPECT_EQ(patch::TargetTextLimit(model::VanillaTarget(), true, 12, 40, true),
            std::optional<std::size_t>(40));
  EXPECT_EQ(patch::TargetTextLimit(*model::FindGameTarget("crispy"), true, 12, 40, false),
            std::nullopt);
}

// The key codes DOOM compares typed keys with (its key numbers), written down here
// independently of the cheat codec.
TEST(CheatKeysTest, ShownSequencesBecomeTheGamesKeyCodes) {
  struct Case {
    std::string shown;
    std::string codes;
  };
  const Case cases[] = {
      {"IDDQD", "iddqd"},
      {"IDCLEV", "idclev"},
      {"42;[]", "42;[]"},
      {"A B", "a b"},
      {"\xC7\xCF\xCA\xCC", "\xAD\xAF\xAC\xAE"},          // UP DOWN LEFT RIGHT
      {"\x9C\xA9\xB7", "\x9D\xB6\xB8"},                  // CTRL SHIFT ALT
      {"\xC6\xCE\xD0\xD1\xD2", "\xC7\xCF\xD1\xD2\xD3"},  // HOME END PGDN INS DEL
  };
  for (const Case& c : cases) {
    const std::optional<std::string> codes = patch::KeyCodesForShown(c.shown);
    ASSERT_TRUE(codes.has_value()) << c.shown;
    EXPECT_EQ(*codes, c.codes) << c.shown;
    EXPECT_EQ(patch::ShownForKeyCodes(*codes).shown, c.shown);
  }
}

TEST(CheatKeysTest, CharactersWithoutAKeyCodeInAPatchGiveNone) {
  const std::string cases[] = {
      "ID\tKFA",  // the shown tab
      "ID\xC8",   // PGUP
      "ID\nKFA",  // a line break would end the patch line
      " IDKFA",   // the ports trim blanks at the ends
      "IDKFA ",
  };
  for (const std::string& shown : cases) {
    EXPECT_FALSE(patch::KeyCodesForShown(shown).has_value()) << shown;
  }
}

TEST(CheatKeysTest, EveryCheatCharacterWithAKeyCodeReadsBackAsItself) {
  int carried = 0;
  for (const char c : model::CheatCharacters()) {
    const std::string shown = "X" + std::string(1, c) + "X";
    const std::optional<std::string> codes = patch::KeyCodesForShown(shown);
    if (!codes) continue;
    ++carried;
    EXPECT_EQ(patch::ShownForKeyCodes(*codes).shown, model::UpperCase(shown)) << +c;
  }
  // All but the tab, PGUP and the line break of the 89 characters.
  EXPECT_EQ(carried, 86);
}

TEST(CheatKeysTest, LettersOfEitherCaseReadAsCapitals) {
  EXPECT_EQ(patch::ShownForKeyCodes("IdDqD").shown, "IDDQD");
  EXPECT_EQ(patch::ShownForKeyCodes("idbeholdv").shown, "IDBEHOLDV");
}

}  // namespace
}  // namespace deh_test
