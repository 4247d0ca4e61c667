#include "model/game_targets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace model {
namespace {

// What each port does as its own frames and patch reading show it (the observations
// on Debian 12's ports), one row each: a slip in the table's values shows here by name.
struct Observed {
  std::string_view name;
  bool longTextBlocks;    // a Text block longer than the original's rounded length is taken
  bool stringsRead;       // a [STRINGS] section without any comment is read
  bool quitMessageShown;  // a patched QUITMSG is seen on quitting
  bool freedoomDehacked;  // Freedoom's own DEHACKED lump is applied
  bool pwadDehacked;      // a PWAD's DEHACKED lump is applied without an option
  bool hudBreakIsNewLine;
  bool finaleWraps;
  bool promptStops;
  bool backquoteCrashes;
};

constexpr Observed kObserved[] = {
    {"vanilla", false, false, true, false, false, false, false, true, true},
    {"chocolate", false, false, true, true, false, false, false, true, true},
    {"crispy", true, true, true, true, true, true, true, false, true},
    {"woof", true, true, false, true, true, true, true, false, false},
    {"dsda", true, true, false, true, true, true, false, false, false},
};

TEST(GameTargets, EachRowDoesWhatItsPortDoes) {
  ASSERT_EQ(kGameTargets.size(), std::size(kObserved));
  for (std::size_t i = 0; i < kGameTargets.size(); ++i) {
    const GameTarget& target = kGameTargets[i];
    const Observed& seen = kObserved[i];
    SCOPED_TRACE(std::string(seen.name));
    EXPECT_EQ(target.name, seen.name);
    EXPECT_EQ(target.textBlockLength == LengthRule::kAny, seen.longTextBlocks);
    EXPECT_EQ(target.readsStrings && !target.stringsNeedComment, seen.stringsRead);
    EXPECT_EQ(target.showsQuitMessages, seen.quitMessageShown);
    EXPECT_EQ(target.dehackedLumps != DehackedLumps::kNone, seen.freedoomDehacked);
    EXPECT_EQ(target.dehackedLumps == DehackedLumps::kEveryWad, seen.pwadDehacked);
    EXPECT_EQ(target.hudLineBreak == HudLineBreak::kNewLine, seen.hudBreakIsNewLine);
    EXPECT_EQ(target.wideFinaleLine == WideFinaleLine::kWrapsOn, seen.finaleWraps);
    EXPECT_EQ(target.widePromptLine == WidePromptLine::kStops, seen.promptStops);
    EXPECT_EQ(target.finaleBackquoteCrashes, seen.backquoteCrashes);
    // A backquote either crashes the finale or is a glyph of the font, never both.
    EXPECT_NE(target.finaleBackquoteCrashes, target.drawsBackquote);
    // No port reads QUITMSG1 to QUITMSG14 in the versions followed.
    EXPECT_FALSE(target.readsNumberedQuitMessages);
  }
}

TEST(GameTargets, ChocolateDoomTakesLongTextsOnlyByItsComments) {
  const GameTarget& chocolate = *FindGameTarget("chocolate");
  EXPECT_EQ(chocolate.textBlockLength, LengthRule::kOriginalRounded);
  EXPECT_TRUE(chocolate.longStringsComment);
  EXPECT_TRUE(chocolate.stringsNeedComment);
  // Its [STRINGS] lines have no length check once they are read.
  EXPECT_EQ(chocolate.stringsLength, LengthRule::kAny);
  EXPECT_EQ(VanillaTarget().textBlockLength, LengthRule::kSlot);
  EXPECT_FALSE(VanillaTarget().readsStrings);
}

TEST(GameTargets, NamesAreFoundAndListed) {
  EXPECT_EQ(&VanillaTarget(), &kGameTargets[0]);
  for (const GameTarget& target : kGameTargets) EXPECT_EQ(FindGameTarget(target.name), &target);
  EXPECT_EQ(FindGameTarget("Crispy"), nullptr);
  EXPECT_EQ(FindGameTarget("all"), nullptr);
  EXPECT_EQ(FindGameTarget(""), nullptr);
  EXPECT_EQ(GameTargetNames(), "vanilla, chocolate, crispy, woof, dsda");
}

TEST(GameTargets, AFinaleIsTypedAtThreeTicsACharacterFromTic10) {
  // "AB\nC": four characters, the line break among them, as F_TextWrite counts them.
  for (const GameTarget& target : kGameTargets) {
    EXPECT_EQ(FinaleTypingTics(target, 4), 22) << target.name;
    EXPECT_EQ(FinaleTypingTics(target, 0), 10) << target.name;
  }
}

}  // namespace
}  // namespace model
