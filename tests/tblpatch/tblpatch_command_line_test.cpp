/*
 * Checks how the words of a command line are sorted into two file names and three flags, without
 * running the program. A table of cases gives the words and the wanted result, and one
 * parameterized test parses the words and compares all five fields. The first word that is no
 * option becomes the table name and the second the executable name.
 */
#include "tools/tblpatch/tblpatch_command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tools::tblpatch {
namespace {

// The words as typed, without the program name, followed by the fields the parser must return. An
// empty name means that the words gave none.
struct LineCase {
  std::vector<std::string> words;
  std::string tableFileName;
  std::string exeName;
  bool quiet;
  bool help;
  bool version;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of LineCase.
// Without it a failing case would be shown as raw bytes.
void PrintTo(const LineCase& c, std::ostream* out) {
  *out << ::testing::PrintToString(c.words);
}

class PatchCommandLineCases : public ::testing::TestWithParam<LineCase> {};

// Case matters after a dash: "/Q" sets quiet but "-Q" does not. So "t.etf", "-Q", "doom.exe" gives
// "-Q" as the executable, and "doom.exe" is then a third word and dropped.
TEST_P(PatchCommandLineCases, OnlyTheKnownOptionWordsAreOptions) {
  const LineCase& c = GetParam();
  const PatchCommandLine line = ParsePatchCommandLine(c.words);
  EXPECT_EQ(line.tableFileName, c.tableFileName);
  EXPECT_EQ(line.exeName, c.exeName);
  // The flags are independent of each other and of the names: "--help", "/q" sets two of them and
  // leaves both names empty.
  EXPECT_EQ(line.quiet, c.quiet);
  EXPECT_EQ(line.help, c.help);
  EXPECT_EQ(line.version, c.version);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Words, PatchCommandLineCases, ::testing::Values(
    LineCase{{"t.etf", "doom.exe"}, "t.etf", "doom.exe", false, false, false},
    // Every option word, anywhere.
    LineCase{{"/q", "t.etf", "doom.exe"}, "t.etf", "doom.exe", true, false, false},
    LineCase{{"t.etf", "/Q", "doom.exe"}, "t.etf", "doom.exe", true, false, false},
    LineCase{{"t.etf", "doom.exe", "-q"}, "t.etf", "doom.exe", true, false, false},
    LineCase{{"t.etf", "doom.exe", "q"}, "t.etf", "doom.exe", true, false, false},
    LineCase{{"t.etf", "doom.exe", "Q"}, "t.etf", "doom.exe", true, false, false},
    LineCase{{"/?", "t.etf", "doom.exe"}, "t.etf", "doom.exe", false, true, false},
    LineCase{{"t.etf", "-h"}, "t.etf", "", false, true, false},
    LineCase{{"-?"}, "", "", false, true, false},
    LineCase{{"--help", "/q"}, "", "", true, true, false},
    LineCase{{"t.etf", "doom.exe", "--version"}, "t.etf", "doom.exe", false, false, true},
    // Any other word is a name, whatever it begins with.
    LineCase{{"-t.etf", "doom.exe"}, "-t.etf", "doom.exe", false, false, false},
    LineCase{{"t.etf", "-doom.exe", "/q"}, "t.etf", "-doom.exe", true, false, false},
    LineCase{{"-", "--quiet"}, "-", "--quiet", false, false, false},
    LineCase{{"t.etf", "-Q", "doom.exe"}, "t.etf", "-Q", false, false, false},
    LineCase{{"-qh", "/q?"}, "-qh", "/q?", false, false, false},
    LineCase{{"--versions", "-help"}, "--versions", "-help", false, false, false},
    // Only q as the third word is an option; other third words and later ones are left over.
    LineCase{{"t.etf", "doom.exe", "other.exe"}, "t.etf", "doom.exe", false, false, false},
    LineCase{{"t.etf", "doom.exe", "?"}, "t.etf", "doom.exe", false, false, false},
    LineCase{{"t.etf", "doom.exe", "/q?"}, "t.etf", "doom.exe", false, false, false},
    LineCase{{"t.etf", "doom.exe", "x", "q"}, "t.etf", "doom.exe", false, false, false},
    // "--" ends the options: every word after it is a name, the first "--" itself is none.
    LineCase{{"--", "-h", "--version"}, "-h", "--version", false, false, false},
    LineCase{{"/q", "--", "/?", "--"}, "/?", "--", true, false, false},
    LineCase{{"t.etf", "--", "doom.exe", "q"}, "t.etf", "doom.exe", false, false, false},
    LineCase{{"--"}, "", "", false, false, false}));
// clang-format on

}  // namespace
}  // namespace tools::tblpatch
