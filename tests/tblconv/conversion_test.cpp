/*
 * Runs the table converter on tables of the old layouts and compares what it leaves on disk, byte
 * for byte, with images built here. A test writes an old table into a fresh temporary directory,
 * runs the program there and reads the files back. ConvertedImage works out the wanted table
 * without the program and serves the parameterized tests, while the two number tests pin counts,
 * offsets and lengths by hand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "conv_fixture.h"

namespace conv_test {
namespace {

using support::DirectoryNames;
using support::PathExists;
using support::ReadFileBytes;
using support::WriteFileBytes;

// The parameter is one old layout, so a layout added to kOldLayouts gets both parameterized tests
// without a change here.
class ConversionTest : public ::testing::TestWithParam<OldLayout> {};

// The converted table, spelled out: entries before the split entry as they were, the split
// entry's two texts, then the later entries one number up, the first cheat entry one up.
std::string ConvertedImage(const OldLayout& layout, const std::vector<std::string>& old) {
  std::vector<std::string> texts(old.begin(), old.begin() + layout.splitEntry);
  texts.push_back(kMarkedSpot);
  texts.push_back(kMarkNumber);
  // The + 1 skips the joined entry itself, which the two texts above replace. With splitEntry 52
  // and 183 old texts this gives 52 + 2 + 130 = 184.
  texts.insert(texts.end(), old.begin() + layout.splitEntry + 1, old.end());
  return support::EtfImage(layout.versionName, static_cast<int16_t>(OldFirstCheatEntry(layout) + 1),
                           texts);
}

TEST_P(ConversionTest, SplitsTheJoinedEntryAndKeepsTheOriginalAsOld) {
  const OldLayout layout = GetParam();
  support::TempDir dir;
  const std::vector<std::string> old = OldTexts(layout);
  const std::string original =
      support::EtfImage(layout.versionName, OldFirstCheatEntry(layout), old);
  WriteFileBytes(dir.File("table.etf"), original);

  const support::ProgramResult run = RunTblconv({"table.etf"}, dir.path());
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.out, kConvertedLines);
  EXPECT_EQ(run.err, "");
  // EXPECT_TRUE on == keeps a failure from printing two whole binary images, as EXPECT_EQ would.
  EXPECT_TRUE(ReadFileBytes(dir.File("table.old")) == original);
  const std::string converted = ReadFileBytes(dir.File("table.etf"));
  EXPECT_TRUE(converted == ConvertedImage(layout, old));
  // The exact list also proves that no further file, such as a temporary one, stays behind.
  EXPECT_EQ(DirectoryNames(dir.path()), (std::vector<std::string>{"table.etf", "table.old"}));
}

// A second run finds the old file, replaces it on yes, moves the converted table there and
// refuses to convert it again.
TEST_P(ConversionTest, SecondRunAsksToReplaceTheOldFileThenRefuses) {
  const OldLayout layout = GetParam();
  support::TempDir dir;
  WriteFileBytes(
      dir.File("table.etf"),
      support::EtfImage(layout.versionName, OldFirstCheatEntry(layout), OldTexts(layout)));
  // Without a converted table and its old file from this run, the checks on the second run would
  // mean nothing.
  ASSERT_EQ(RunTblconv({"table.etf"}, dir.path()).exitStatus, 0);
  const std::string converted = ReadFileBytes(dir.File("table.etf"));

  const support::ProgramResult run = RunTblconv({"table.etf"}, dir.path(), "y");
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.out,
            "replace table.old? (y/n)\nLOADING FROM ETF...\n"
            "ERROR: this entry table has already been converted\n");
  // The move comes before the refusal, so the converted table has taken the original's place as
  // table.old and nothing is left under table.etf.
  EXPECT_TRUE(ReadFileBytes(dir.File("table.old")) == converted);
  EXPECT_FALSE(PathExists(dir.File("table.etf")));
}

INSTANTIATE_TEST_SUITE_P(EveryVersion, ConversionTest, ::testing::ValuesIn(kOldLayouts),
                         [](const ::testing::TestParamInfo<OldLayout>& info) {
                           // gtest takes only letters, digits and underscores in these names and
                           // wants them unique, so the numbers are used instead of the version
                           // text. Split entry 52 with last entry 182 gives SplitEntry52Last182.
                           return "SplitEntry" + std::to_string(info.param.splitEntry) + "Last" +
                                  std::to_string(info.param.oldLastEntry);
                         });

// The Part's own example in numbers: 183 entries of DOOM 1.666 become 184.
TEST(ConversionNumbersTest, Doom1666TableGrowsByOneEntry) {
  support::TempDir dir;
  const OldLayout layout = kOldLayouts[0];
  std::vector<std::string> old = OldTexts(layout);
  ASSERT_EQ(old.size(), 183u);
  WriteFileBytes(dir.File("t.etf"), support::EtfImage(layout.versionName, 166, old));
  ASSERT_EQ(RunTblconv({"t.etf"}, dir.path()).exitStatus, 0);
  const std::string converted = ReadFileBytes(dir.File("t.etf"));
  const std::size_t header = 5 + layout.versionName.size() + 1;
  // Two 16-bit numbers follow the version text: the last entry number, 183 for 184 entries, and
  // the first cheat entry, moved from 166 to 167.
  EXPECT_EQ(converted.substr(header, 4),
            support::LittleEndian16(183) + support::LittleEndian16(167));
  // The texts follow the 184 records; entry 52 is the first 11 bytes of the old one.
  const std::size_t records = header + 4;
  // Record n is four bytes, an offset from the start of the file and a length, both low byte
  // first: 0x34 0x12 means 0x1234. The casts keep bytes above 127 from turning negative where char
  // is signed.
  auto textOf = [&](int n) {
    const std::string record = converted.substr(records + 4 * n, 4);
    const int offset = static_cast<unsigned char>(record[0]) | static_cast<unsigned char>(record[1])
                                                                   << 8;
    const int length = static_cast<unsigned char>(record[2]) | static_cast<unsigned char>(record[3])
                                                                   << 8;
    return converted.substr(offset, length);
  };
  EXPECT_EQ(textOf(52), kMarkedSpot);
  EXPECT_EQ(textOf(53), kMarkNumber);
  EXPECT_EQ(textOf(54), old[53]);
  EXPECT_EQ(textOf(183), old[182]);
  EXPECT_EQ(
      converted.size(), records + 4 * 184 + [&] {
        std::size_t total = 0;
        for (const std::string& text : old) total += text.size();
        return total - 1;  // the zero byte between the two texts is gone
      }());
}

// An old split entry shorter than 17 bytes gives what it has; a longer one only 11 and 5.
TEST(ConversionNumbersTest, ShortAndLongJoinedEntries) {
  const OldLayout layout = kOldLayouts[1];
  const std::vector<std::pair<std::string, std::pair<std::string, std::string>>> cases = {
      {"Spot ma", {"Spot ma", ""}},
      {std::string("Spot marked\0", 12), {"Spot marked", ""}},
      {std::string("Spot marked\0#1", 14), {"Spot marked", "#1"}},
      {std::string("Spot marked\0#%d !tail", 21), {"Spot marked", "#%d !"}},
      {"", {"", ""}},
  };
  for (const auto& [joined, parts] : cases) {
    SCOPED_TRACE(joined.size());
    // A new directory for each case, because a t.old from the case before would make the program
    // ask whether to replace it.
    support::TempDir dir;
    std::vector<std::string> old = OldTexts(layout);
    // The literal 52 here and below must be the split entry of the chosen layout.
    old[52] = joined;
    WriteFileBytes(dir.File("t.etf"),
                   support::EtfImage(layout.versionName, OldFirstCheatEntry(layout), old));
    ASSERT_EQ(RunTblconv({"t.etf"}, dir.path()).exitStatus, 0);
    std::vector<std::string> texts(old.begin(), old.begin() + 52);
    texts.push_back(parts.first);
    texts.push_back(parts.second);
    texts.insert(texts.end(), old.begin() + 53, old.end());
    EXPECT_TRUE(ReadFileBytes(dir.File("t.etf")) ==
                support::EtfImage(layout.versionName,
                                  static_cast<int16_t>(OldFirstCheatEntry(layout) + 1), texts));
  }
}

}  // namespace
}  // namespace conv_test
