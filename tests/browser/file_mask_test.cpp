#include "editor/file_mask.h"

#include <gtest/gtest.h>

#include <string>

namespace editor {
namespace {

struct MaskCase {
  const char* name;
  const char* mask;
  bool matches;
};

class MaskTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(MaskTest, MatchesLikeDos) {
  const MaskCase& c = GetParam();
  EXPECT_EQ(MatchesMask(c.name, c.mask), c.matches) << c.name << " against " << c.mask;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MaskTest,
    ::testing::Values(
        // Letters match in either case, on both sides.
        MaskCase{"DOOM.EXE", "*.exe", true}, MaskCase{"doom.exe", "*.EXE", true},
        MaskCase{"Doom2.ExE", "*.exe", true}, MaskCase{"doom.etf", "*.exe", false},
        MaskCase{"doom.exe", "*.etf", false},
        // The extension is whole: no prefix or suffix matches.
        MaskCase{"doom.exe1", "*.exe", false}, MaskCase{"doom.ex", "*.exe", false},
        MaskCase{"doom.xexe", "*.exe", false},
        // Several dots: the extension is what follows the last one.
        MaskCase{"my.old.exe", "*.exe", true}, MaskCase{"doom.exe.bak", "*.exe", false},
        MaskCase{"a.b.c", "a.b.*", true}, MaskCase{"a.b.c", "a.*", false},
        // No dot: the extension is empty.
        MaskCase{"README", "*.exe", false}, MaskCase{"README", "*", true},
        MaskCase{"README", "*.*", true}, MaskCase{"doom.exe", "*", false},
        MaskCase{"trailing.", "*", true},
        // "*" stays within its part.
        MaskCase{"doom.exe", "d*.exe", true}, MaskCase{"doom.exe", "*m.exe", true},
        MaskCase{"doom.exe", "x*.exe", false}, MaskCase{"doom.exe", "doom.e*", true},
        MaskCase{"doom.exe", "*.*", true}, MaskCase{"doom.exe", "doom*", false},
        // "?" is one character, or none where the part has ended.
        MaskCase{"doom.exe", "d??m.exe", true}, MaskCase{"doom.exe", "d?m.exe", false},
        MaskCase{"doom.exe", "doom??.exe", true}, MaskCase{"doom.exe", "doo?x.exe", false},
        MaskCase{"doom.ex", "doom.ex?", true}, MaskCase{"doom.exe", "????.???", true},
        MaskCase{"doomed.exe", "????.???", false}, MaskCase{"doom.exe", "doom.?", false}));

// A list of masks: a name matching any one of them.
TEST(MaskListTest, MatchesAnyMaskOfTheList) {
  const MaskCase cases[] = {
      {"MOD.DEH", "*.deh;*.bex", true},      {"mod.bex", "*.deh;*.bex", true},
      {"mod.bex.txt", "*.deh;*.bex", false}, {"mod.etf", "*.deh;*.bex", false},
      {"README", "*.deh;*", true},           {"doom.exe", "*.exe", true},
      {"doom.exe", "*.etf;", false},         {"x.deh", ";*.deh", true},
  };
  for (const MaskCase& c : cases) {
    EXPECT_EQ(MatchesAnyMask(c.name, c.mask), c.matches) << c.name << " against " << c.mask;
  }
}

}  // namespace
}  // namespace editor
