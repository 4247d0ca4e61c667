/*
 * Runs the tblconv program as a user would and checks its exit status, its exact output and the
 * files it leaves. The fixture writes one old table into a fresh directory, runs the program there
 * and keeps the bytes for comparison; tests whose cases would disturb each other make a directory
 * per case. The expected files follow the order of the program's steps: a refusal over the name or
 * the old file leaves the table where it was, while a failure after the move to the .old name
 * leaves the original there and nothing under the given name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "conv_fixture.h"
#include "support/special_files.h"

namespace conv_test {
namespace {

using support::DirectoryNames;
using support::PathExists;
using support::ReadFileBytes;
using support::WriteFileBytes;

// A directory holding a DOOM 1.9 table in the earlier numbering as table.etf.
class ConvEdgesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Kept so that a test can tell byte for byte whether the table was moved, replaced or left
    // alone.
    original_ =
        support::EtfImage(kLayout.versionName, OldFirstCheatEntry(kLayout), OldTexts(kLayout));
    WriteFileBytes(dir_.File("table.etf"), original_);
  }
  support::ProgramResult Run(const std::vector<std::string>& arguments,
                             const std::string& input = "") {
    // The program starts in dir_, so relative names in the arguments mean the files made here.
    return RunTblconv(arguments, dir_.path(), input);
  }

  // DOOM 1.9 in the earlier numbering: last entry 183, so 184 texts, with the joined entry at 52.
  const OldLayout kLayout = kOldLayouts[1];
  support::TempDir dir_;
  std::string original_;
};

TEST_F(ConvEdgesTest, HelpLinesChangeNothing) {
  // The first case passes no argument at all and the last one a single empty argument; both count
  // as no name given.
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{}, {"?"}, {"/?"}, {"-h"}, {"--help"}, {""}}) {
    SCOPED_TRACE(::testing::PrintToString(arguments));
    const support::ProgramResult run = Run(arguments);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.out, kHelpLines);
    // No table.old beside the table shows that the move was not even begun.
    EXPECT_EQ(DirectoryNames(dir_.path()), std::vector<std::string>{"table.etf"});
  }
}

TEST_F(ConvEdgesTest, ExistingOldFileAndTheAnswerNoMovesNothing) {
  WriteFileBytes(dir_.File("table.old"), "an older file");
  // n, N, Escape and the end of the input are no; other characters are skipped.
  for (const std::string input : {"n", "N", "\x1b", "", "xq\x1b", "abc"}) {
    SCOPED_TRACE(::testing::PrintToString(input));
    const support::ProgramResult run = Run({"table.etf"}, input);
    EXPECT_EQ(run.exitStatus, 1);
    // The question is printed once, however many characters are skipped after it.
    EXPECT_EQ(run.out, "replace table.old? (y/n)\n");
    EXPECT_EQ(ReadFileBytes(dir_.File("table.old")), "an older file");
    // EXPECT_TRUE on the comparison keeps a mismatch from printing the whole binary table.
    EXPECT_TRUE(ReadFileBytes(dir_.File("table.etf")) == original_);
  }
}

TEST_F(ConvEdgesTest, ExistingOldFileAndTheAnswerYesReplacesIt) {
  // y, Y and a line end are yes, after any characters that are no answer.
  for (const std::string input : {"y", "Y", "\n", "\r", "q7Y", "yn"}) {
    SCOPED_TRACE(::testing::PrintToString(input));
    // A yes converts the table and replaces the old file, so each round needs files of its own.
    support::TempDir dir;
    WriteFileBytes(dir.File("table.etf"), original_);
    WriteFileBytes(dir.File("table.old"), "an older file");
    const support::ProgramResult run = RunTblconv({"table.etf"}, dir.path(), input);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.out, "replace table.old? (y/n)\n" + kConvertedLines);
    // The older file is gone: table.old now holds the table as it was before the conversion.
    EXPECT_TRUE(ReadFileBytes(dir.File("table.old")) == original_);
    EXPECT_TRUE(PathExists(dir.File("table.etf")));
  }
}

TEST_F(ConvEdgesTest, AFileThatIsItsOwnOldFileIsNeverDeleted) {
  // Answering yes to "replace table.old?" would delete the very table to convert. The link
  // stands for a file system that ignores case, where case.OLD and case.old are one file.
  WriteFileBytes(dir_.File("table.old"), original_);
  WriteFileBytes(dir_.File("case.old"), original_);
#if !defined(_WIN32)  // where the file system ignores case itself, case.OLD is case.old already
  // The relative target is looked up in the link's own directory, so both names lead to one file.
  // The old name derived from case.OLD is case.old, which differs as text but is that same file.
  std::filesystem::create_symlink("case.old", dir_.File("case.OLD"));
#endif
  for (const std::string name : {"table.old", "case.OLD"}) {
    SCOPED_TRACE(name);
    // A "y" is ready on the input, yet the expected output holds no question: this check has to
    // come before it.
    const support::ProgramResult run = Run({name}, "y");
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.out, "ERROR: the file to convert would be its own .old file; rename it first\n");
  }
  EXPECT_TRUE(ReadFileBytes(dir_.File("table.old")) == original_);
  EXPECT_TRUE(ReadFileBytes(dir_.File("case.old")) == original_);
}

TEST_F(ConvEdgesTest, OldFileThatCannotBeDeletedIsAnUnexpectedFailure) {
  WriteFileBytes(dir_.File("table.old"), "an older file");
  support::MakeReadOnly(dir_.File("table.old"));
  const support::ProgramResult run = Run({"table.etf"}, "y");
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.out, "replace table.old? (y/n)\nERROR OF DEATH\n");
  EXPECT_EQ(ReadFileBytes(dir_.File("table.old")), "an older file");
  // The move comes after the delete, so a failed delete leaves the table under its given name.
  EXPECT_TRUE(ReadFileBytes(dir_.File("table.etf")) == original_);
}

TEST_F(ConvEdgesTest, NamesWithoutExtensionAndWithDirectories) {
  std::filesystem::create_directories(dir_.File("old.dir"));
  std::filesystem::create_directories(dir_.File("sets/v1.0"));
  struct Case {
    std::string name;     // as given
    std::string oldName;  // where the original goes
  };
  // Only the last dot of the last path component starts the extension: old.dir/table gains .old,
  // while My.Table.ETF becomes My.Table.old. The old names all differ, so no round runs into the
  // replace question.
  const std::vector<Case> cases = {
      {"table", "table.old"},
      {"old.dir/table", "old.dir/table.old"},
      {"sets/v1.0/My.Table.ETF", "sets/v1.0/My.Table.old"},
      {dir_.File("sets/v1.0/abs.etf"), dir_.File("sets/v1.0/abs.old")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The program gets the name as given and resolves it in dir_; the test has to put dir_ before
    // a relative name itself to reach the same file.
    const bool absolute = std::filesystem::path(c.name).is_absolute();
    const std::string path = absolute ? c.name : dir_.File(c.name);
    const std::string oldPath = absolute ? c.oldName : dir_.File(c.oldName);
    WriteFileBytes(path, original_);
    const support::ProgramResult run = Run({c.name});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.out, kConvertedLines);
    EXPECT_TRUE(ReadFileBytes(oldPath) == original_);
    // Splitting the joined entry adds one 4-byte record and drops the zero byte between its
    // halves: 17 text bytes become 11 + 5 = 16, so the file grows by 3.
    EXPECT_EQ(ReadFileBytes(path).size(), original_.size() + 4 - 1);
  }
}

TEST_F(ConvEdgesTest, NameIsTakenAsTypedWithItsCase) {
  std::filesystem::rename(dir_.File("table.etf"), dir_.File("Table.ETF"));
  const support::ProgramResult run = Run({"Table.ETF"});
  EXPECT_EQ(run.exitStatus, 0);
  // The base name keeps its capital T, but the new extension is lower case although the given one
  // was upper case.
  EXPECT_EQ(DirectoryNames(dir_.path()), (std::vector<std::string>{"Table.ETF", "Table.old"}));
}

TEST_F(ConvEdgesTest, SeveralWordsAreOneNameAsACommandTail) {
  std::filesystem::rename(dir_.File("table.etf"), dir_.File("my table.etf"));
  // The two arguments are joined with one space into "my table.etf"; taken singly, neither would
  // name an existing file.
  const support::ProgramResult run = Run({"my", "table.etf"});
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(DirectoryNames(dir_.path()),
            (std::vector<std::string>{"my table.etf", "my table.old"}));
}

// Any word is a name unless it is the whole command line and one of the option words; after a
// first word "--" even those are names.
TEST_F(ConvEdgesTest, NamesMayLookLikeOptions) {
  struct Case {
    std::vector<std::string> words;
    std::string file;     // the table converted
    std::string oldFile;  // where its original went
  };
  // Only the first "--" is dropped and the remaining words are joined, so "--", "--", "x.etf"
  // names the file "-- x.etf". A name without a dot, such as "-q", just gains .old.
  const std::vector<Case> cases = {
    {{"-t.etf"}, "-t.etf", "-t.old"},
    {{"-q"}, "-q", "-q.old"},
    {{"--", "-h"}, "-h", "-h.old"},
    {{"--", "--version"}, "--version", "--version.old"},
#if !defined(_WIN32)  // no file name holds a "?" there
    {{"--", "?"}, "?", "?.old"},
#endif
    {{"--", "--", "x.etf"}, "-- x.etf", "-- x.old"},
    {{"--", "table.etf"}, "table.etf", "table.old"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.words));
    support::TempDir dir;
    WriteFileBytes(dir.File(c.file), original_);
    const support::ProgramResult run = RunTblconv(c.words, dir.path());
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.out, kConvertedLines);
    EXPECT_TRUE(ReadFileBytes(dir.File(c.oldFile)) == original_);
    EXPECT_EQ(ReadFileBytes(dir.File(c.file)).size(), original_.size() + 4 - 1);
  }
}

TEST_F(ConvEdgesTest, NothingAfterTheDoubleDashGivesTheHelpLines) {
  // Once the "--" is dropped no name is left, which is treated like an empty command line.
  const support::ProgramResult run = Run({"--"});
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.out, kHelpLines);
  EXPECT_EQ(DirectoryNames(dir_.path()), std::vector<std::string>{"table.etf"});
}

TEST_F(ConvEdgesTest, RecordPastTheEndStopsWithoutAMessage) {
  std::string image = original_;
  // The 4-byte records follow the signature (5 bytes), the version text and 5 more header bytes.
  // With the 8-byte text "DOOM 1.9" the last record, number 183, starts at 18 + 4 * 183 = 750.
  const std::size_t lastRecord = 5 + kLayout.versionName.size() + 5 + 4 * kLayout.oldLastEntry;
  // A record holds the offset of its text and then the length. Offset size - 2 with length 3 ends
  // at size + 1, one byte past the file and so the smallest overrun there is.
  image.replace(lastRecord, 2, support::LittleEndian16(static_cast<int>(image.size()) - 2));
  image.replace(lastRecord + 2, 2, support::LittleEndian16(3));
  WriteFileBytes(dir_.File("table.etf"), image);
  const support::ProgramResult run = Run({"table.etf"});
  EXPECT_EQ(run.exitStatus, 1);
  // The loading line is out before the bad record is met, and no error line follows; only the exit
  // status tells of the failure.
  EXPECT_EQ(run.out, "LOADING FROM ETF...\n");
  EXPECT_TRUE(ReadFileBytes(dir_.File("table.old")) == image);
  EXPECT_FALSE(PathExists(dir_.File("table.etf")));
}

TEST_F(ConvEdgesTest, ReadOnlyTableKeepsItsAttributeUnderTheOldName) {
  support::MakeReadOnly(dir_.File("table.etf"));
  // Taken before the run, because afterwards the file no longer has this name.
  const unsigned permissions = support::PermissionBits(dir_.File("table.etf"));
  const support::ProgramResult run = Run({"table.etf"});
  EXPECT_EQ(run.exitStatus, 1);
  // "LOADING FROM ETF..." is missing from the output, so this failure falls between the move and
  // that line.
  EXPECT_EQ(run.out, "ERROR: an error occurred while loading\n");
  EXPECT_EQ(support::PermissionBits(dir_.File("table.old")), permissions);
  EXPECT_TRUE(ReadFileBytes(dir_.File("table.old")) == original_);
  EXPECT_FALSE(PathExists(dir_.File("table.etf")));
}

TEST_F(ConvEdgesTest, MissingFileCannotBeOpened) {
  const support::ProgramResult run = Run({"absent.etf"});
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.out, "ERROR: unable to open file\n");
  // The run ends before any move, so no absent.old appears and the unrelated table stays.
  EXPECT_EQ(DirectoryNames(dir_.path()), std::vector<std::string>{"table.etf"});
}

// A FIFO, a socket, a device or a directory, as the name to convert or as its old name, is not
// opened, moved or deleted, and no question is asked; the conversion stops at once.
TEST_F(ConvEdgesTest, NamesThatAreNoRegularFileCannotBeOpened) {
  for (const support::SpecialCase& c : support::kSpecialCases) {
    SCOPED_TRACE(c.label);
    support::TempDir dir;
    support::MakeSpecialFile(c.kind, dir.File("special.etf"));
    WriteFileBytes(dir.File("special.old"), "an older file");
    // Opening a FIFO that has no other end can block for good, so the time limit matters here. The
    // "y" is there to answer a question that must not come; if it did, the output would show it.
    const support::ProgramResult asTarget = RunTblconv({"special.etf"}, dir.path(), "y");
    EXPECT_FALSE(asTarget.timedOut);
    EXPECT_EQ(asTarget.exitStatus, 1);
    EXPECT_EQ(asTarget.out, "ERROR: unable to open file\n");
    EXPECT_TRUE(support::StillSpecial(c.kind, dir.File("special.etf")));
    EXPECT_EQ(ReadFileBytes(dir.File("special.old")), "an older file");

    // Now the roles are swapped: the given name is a proper table and its old name is the special
    // file. The refusal has to come before the question, since a yes would go on to delete what
    // stands there.
    support::MakeSpecialFile(c.kind, dir.File("table.old"));
    WriteFileBytes(dir.File("table.etf"), original_);
    const support::ProgramResult asOld = RunTblconv({"table.etf"}, dir.path(), "y");
    EXPECT_FALSE(asOld.timedOut);
    EXPECT_EQ(asOld.exitStatus, 1);
    EXPECT_EQ(asOld.out, "ERROR: unable to open file\n");
    EXPECT_TRUE(support::StillSpecial(c.kind, dir.File("table.old")));
    EXPECT_TRUE(ReadFileBytes(dir.File("table.etf")) == original_);
    // After both refusals the four names made here are all there, with nothing added.
    EXPECT_EQ(DirectoryNames(dir.path()),
              (std::vector<std::string>{"special.etf", "special.old", "table.etf", "table.old"}));
  }
}

// Each file below is moved to the old name and stays there; nothing of the given name is
// written.
TEST_F(ConvEdgesTest, FilesThatAreNotConvertible) {
  std::string longVersion = support::EtfImage("twenty-one characters", 0, OldTexts(kLayout));
  struct Case {
    std::string label;
    std::string bytes;
    std::string out;
  };
  // "ends in a record" keeps the first 18 bytes (signature 5, version text 8, 5 more), whose count
  // still promises 184 entries, and adds 42 bytes: ten whole records and half of an eleventh.
  // "already converted" has 185 texts, one more than the old layout, just what splitting one entry
  // gives. Where two numbers are passed, the first is the index of the last entry, so 203 declares
  // 204 entries and -1 none.
  const std::vector<Case> cases = {
      {"wrong signature", "QLNEX" + original_.substr(5), "ERROR: file is not a entry table\n"},
      {"version text of 21 bytes", longVersion, "ERROR: file is not a entry table\n"},
      {"ends in the version text", "QLNETDOOM", "ERROR: an error occurred while loading\n"},
      {"ends in a record", original_.substr(0, 18) + std::string(4 * 10 + 2, '\0'),
       "LOADING FROM ETF...\nERROR: an error occurred while loading\n"},
      {"already converted",
       support::EtfImage(kLayout.versionName, 168, std::vector<std::string>(185, "x")),
       "LOADING FROM ETF...\nERROR: this entry table has already been converted\n"},
      {"unknown version text", support::EtfImage("DOOM 2.0 BETA", 167, OldTexts(kLayout)),
       "LOADING FROM ETF...\nERROR: this entry table has already been converted\n"},
      {"more entries than the lists hold",
       support::EtfImage(kLayout.versionName, 203, 0, std::vector<std::string>(204, "x")),
       "LOADING FROM ETF...\nERROR: file is not a entry table\n"},
      {"negative count", support::EtfImage(kLayout.versionName, -5, 0, {}),
       "LOADING FROM ETF...\nERROR: file is not a entry table\n"},
      {"last entry -1 (no entries)", support::EtfImage(kLayout.versionName, -1, 0, {}),
       "LOADING FROM ETF...\nERROR: file is not a entry table\n"},
      {"last entry -2", support::EtfImage(kLayout.versionName, -2, 0, {}),
       "LOADING FROM ETF...\nERROR: file is not a entry table\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    support::TempDir dir;
    WriteFileBytes(dir.File("t.etf"), c.bytes);
    const support::ProgramResult run = RunTblconv({"t.etf"}, dir.path());
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.out, c.out);
    EXPECT_TRUE(ReadFileBytes(dir.File("t.old")) == c.bytes);
    // The move comes before the content is looked at, so even a file with a wrong signature ends
    // up under the old name.
    EXPECT_EQ(DirectoryNames(dir.path()), std::vector<std::string>{"t.old"});
  }
}

// The largest count the lists allow still converts.
TEST_F(ConvEdgesTest, LargestDeclaredCountIsRead) {
  // 203 entries fill the new list of 204; the version's own count is what decides after that.
  const support::ProgramResult run = [&] {
    // Last entry 202 declares 203 entries, and the split would add one to make 204. One entry more
    // would need 205 and gets the "not a entry table" message in the test above.
    WriteFileBytes(dir_.File("big.etf"), support::EtfImage(kLayout.versionName, 202, 0,
                                                           std::vector<std::string>(203, "x")));
    return Run({"big.etf"});
  }();
  // This message, rather than "not a entry table", shows that the count got past the limit of the
  // lists.
  EXPECT_EQ(run.out, "LOADING FROM ETF...\nERROR: this entry table has already been converted\n");
}

}  // namespace
}  // namespace conv_test
