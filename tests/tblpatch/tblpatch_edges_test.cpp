/*
 * Runs the tblpatch program on files in a temporary directory and checks its exit status, its
 * error stream and the bytes left in the executable. A case keeps the image returned when the
 * executable was written, runs the program, then reads the file again and compares it with that
 * image or with the result of ExpectedExe. Three statuses are told apart: 0 for a patch that wrote
 * something or for the help, 1 for a load or save that failed or wrote nothing, and 2 for a
 * missing name. Loops that patch the same file must restore it first, or a run that did nothing
 * would pass on the previous result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/entry_layout.h"
#include "support/special_files.h"
#include "tblpatch_fixture.h"

namespace patch_test {
namespace {

using support::ReadFileBytes;

// These are compared as part of the whole error stream, so wording, order and the closing line
// break must all match the program exactly.
const std::string kEtfMissing = "ETF NAME MISSING: You MUST specify the ETF file to use!\n";
const std::string kExeMissing = "EXE NAME MISSING: You MUST specify the DOOM EXE to modify!\n";

// A directory with a DOOM 1.9 executable and a DOOM 1.666 table, as most cases need.
class PatchEdgesTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so a test may rename, damage or patch
  // these files without affecting another.
  void SetUp() override {
    exe_ = WriteExe(dir_.File("doom.exe"), model::kDoom19Name);
    texts_ = WriteTable(dir_.File("texts.etf"), model::kDoom1666Name);
  }
  // Works from the image kept in exe_, not from the file, so it gives the same answer before and
  // after a run. The table and the executable differ in version here, so ExpectedExe pairs entries
  // by description and not by index.
  std::string Expected() const {
    return ExpectedExe(exe_, model::kDoom1666Name, Version(model::kDoom1666Name).firstCheatEntry,
                       texts_, Version(model::kDoom19Name));
  }
  // Reads the disk again at each call. Callers compare with == inside EXPECT_TRUE, because
  // EXPECT_EQ would print both whole images on a mismatch.
  std::string ExeNow() const { return ReadFileBytes(dir_.File("doom.exe")); }

  support::TempDir dir_;
  // Bytes of doom.exe as SetUp wrote them; the tests use this as the unpatched baseline and must
  // not update it after a run.
  std::string exe_;
  std::vector<std::string> texts_;
};

// Both names are missing, yet only the table is complained about: the check stops at the first
// missing name. The empty standard output shows that messages and help both go to the error
// stream.
TEST_F(PatchEdgesTest, NoArgumentsShowsTheNameMessageAndTheHelp) {
  const support::ProgramResult run = RunTblpatch({}, dir_.path());
  EXPECT_EQ(run.exitStatus, 2);
  EXPECT_EQ(run.err, kEtfMissing + kHelpLines);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(ExeNow() == exe_);
}

// The loading line comes before the complaint, so the table is read before the second name is
// checked. A good load does not soften the status, which stays 2. The directory listing also
// catches any stray file the run might create.
TEST_F(PatchEdgesTest, OnlyATableNameLoadsItAndTouchesNoExecutable) {
  const support::ProgramResult run = RunTblpatch({"texts.etf"}, dir_.path());
  EXPECT_EQ(run.exitStatus, 2);
  EXPECT_EQ(run.err, "LOADING FROM ETF...\n" + kExeMissing + kHelpLines);
  EXPECT_TRUE(ExeNow() == exe_);
  EXPECT_EQ(support::DirectoryNames(dir_.path()),
            (std::vector<std::string>{"doom.exe", "texts.etf"}));
}

// Two failures meet here, and the missing name decides the status: 2, not the 1 that a failed load
// gives when both names are present. Quiet mode hides neither message.
TEST_F(PatchEdgesTest, OnlyAMissingTableNameReportsTheLoadThenTheMissingExecutable) {
  const support::ProgramResult run = RunTblpatch({"absent.etf", "/q"}, dir_.path());
  EXPECT_EQ(run.exitStatus, 2);
  EXPECT_EQ(run.err, "LOAD ERROR: unable to open file\n" + kExeMissing + kHelpLines);
}

// The rows with two good names matter most: they would patch the file if help did not win over
// them, even when it comes last or after /q. Asking for help counts as success, so the status is 0
// and the name messages stay away.
TEST_F(PatchEdgesTest, HelpAnywhereShowsOnlyTheHelp) {
  const std::vector<std::vector<std::string>> cases = {
      {"/?"},
      {"/?", "texts.etf", "doom.exe"},
      {"texts.etf", "/?", "doom.exe"},
      {"texts.etf", "doom.exe", "/?"},
      {"texts.etf", "doom.exe", "-?"},
      {"texts.etf", "/q", "doom.exe", "/?"},
      {"-h", "texts.etf", "doom.exe"},
      {"texts.etf", "doom.exe", "--help"},
  };
  for (const std::vector<std::string>& arguments : cases) {
    SCOPED_TRACE(::testing::PrintToString(arguments));
    const support::ProgramResult run = RunTblpatch(arguments, dir_.path());
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, kHelpLines);
    EXPECT_TRUE(ExeNow() == exe_);
  }
}

TEST_F(PatchEdgesTest, MissingTableWithAGoodExecutableLeavesItUnchanged) {
  // Both passes expect the same text. Even without /q there is no "LOADING FROM ETF..." line,
  // because that line appears only once the table has been opened. The save is still attempted
  // after the failed load and adds its own error.
  for (const bool quiet : {false, true}) {
    std::vector<std::string> arguments = {"absent.etf", "doom.exe"};
    if (quiet) arguments.push_back("/q");
    const support::ProgramResult run = RunTblpatch(arguments, dir_.path());
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err,
              "LOAD ERROR: unable to open file\n"
              "SAVE ERROR: there is no entry table loaded in memory to save!\n");
    EXPECT_TRUE(ExeNow() == exe_);
    // A failed open must not leave an empty file behind under the missing name.
    EXPECT_FALSE(support::PathExists(dir_.File("absent.etf")));
  }
}

// A FIFO, a socket, a device or a directory as either name cannot be opened, at once, and stays.
TEST_F(PatchEdgesTest, NamesThatAreNoRegularFileCannotBeOpened) {
  // Each kind is tried in both roles, since the table is opened for loading and the executable for
  // saving, with different messages.
  for (const support::SpecialCase& c : support::kSpecialCases) {
    SCOPED_TRACE(c.label);
    support::MakeSpecialFile(c.kind, dir_.File("special"));
    const support::ProgramResult asTable = RunTblpatch({"special", "doom.exe", "/q"}, dir_.path());
    // Opening a FIFO normally blocks until the other end is opened, and nobody does that here. A
    // program that simply opened the name would hang, which this check reports separately from a
    // wrong status.
    EXPECT_FALSE(asTable.timedOut);
    EXPECT_EQ(asTable.exitStatus, 1);
    EXPECT_EQ(asTable.err,
              "LOAD ERROR: unable to open file\n"
              "SAVE ERROR: there is no entry table loaded in memory to save!\n");
    // Without /q the loading line proves that the table was accepted, so the failure belongs to
    // the executable alone.
    const support::ProgramResult asExe = RunTblpatch({"texts.etf", "special"}, dir_.path());
    EXPECT_FALSE(asExe.timedOut);
    EXPECT_EQ(asExe.exitStatus, 1);
    EXPECT_EQ(asExe.err, "LOADING FROM ETF...\nSAVE ERROR: unable to open file\n");
    EXPECT_TRUE(support::StillSpecial(c.kind, dir_.File("special")));
    EXPECT_TRUE(ExeNow() == exe_);
    EXPECT_EQ(support::DirectoryNames(dir_.path()),
              (std::vector<std::string>{"doom.exe", "special", "texts.etf"}));
    // The next kind reuses this name, and the listing above expects exactly three entries, so the
    // old one has to go first.
    std::filesystem::remove(dir_.File("special"));
  }
}

// A bare q or Q is tried only as the third word, while the forms with a slash or dash also come
// before or between the names.
TEST_F(PatchEdgesTest, QuietOptionWordsAnywhere) {
  const std::vector<std::vector<std::string>> cases = {
      {"texts.etf", "doom.exe", "q"},  {"texts.etf", "doom.exe", "Q"},
      {"texts.etf", "doom.exe", "/Q"}, {"/q", "texts.etf", "doom.exe"},
      {"-q", "texts.etf", "doom.exe"}, {"texts.etf", "/Q", "doom.exe"},
  };
  for (const std::vector<std::string>& arguments : cases) {
    SCOPED_TRACE(::testing::PrintToString(arguments));
    // The previous pass left a patched file, which would satisfy the last check even if this run
    // wrote nothing. The rebuilt image has to equal exe_, because Expected() starts from that one.
    WriteExe(dir_.File("doom.exe"), model::kDoom19Name);
    const support::ProgramResult run = RunTblpatch(arguments, dir_.path());
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(ExeNow() == Expected());
  }
}

// Names may begin with "-" (or be "q" after "--"); only the option words are options.
TEST_F(PatchEdgesTest, NamesBeginningWithADashAreNames) {
  std::filesystem::rename(dir_.File("texts.etf"), dir_.File("-t.etf"));
  std::filesystem::rename(dir_.File("doom.exe"), dir_.File("-q.exe"));
  // "-q.exe" starts with an option word but is a name, so options are matched as whole words. The
  // final "-q" is the option, as the empty error stream shows.
  const support::ProgramResult run = RunTblpatch({"-t.etf", "-q.exe", "-q"}, dir_.path());
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(ReadFileBytes(dir_.File("-q.exe")) == Expected());

  // Puts an unpatched image over the patched one before the rename; otherwise the second run could
  // pass without writing.
  WriteExe(dir_.File("-q.exe"), model::kDoom19Name);
  std::filesystem::rename(dir_.File("-q.exe"), dir_.File("q"));
  // The "/q" before "--" still makes the run quiet, while the "q" after it is the executable's
  // name.
  const support::ProgramResult afterEnd = RunTblpatch({"/q", "--", "-t.etf", "q"}, dir_.path());
  EXPECT_EQ(afterEnd.exitStatus, 0) << afterEnd.err;
  EXPECT_EQ(afterEnd.err, "");
  EXPECT_TRUE(ReadFileBytes(dir_.File("q")) == Expected());
}

TEST_F(PatchEdgesTest, AnUnknownDashWordIsAMissingFileNotAnOption) {
  // "-x" takes the place of the executable's name, so the table loads and only the save fails. The
  // status is therefore 1 and not the 2 of a missing name.
  const support::ProgramResult run = RunTblpatch({"texts.etf", "-x", "/q"}, dir_.path());
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.err, "SAVE ERROR: unable to open file\n");
  EXPECT_TRUE(ExeNow() == exe_);
}

// A third word other than q is left over: it neither names a file nor sets quiet.
TEST_F(PatchEdgesTest, AThirdWordOtherThanQIsLeftOver) {
  const support::ProgramResult run =
      RunTblpatch({"texts.etf", "doom.exe", "other.exe"}, dir_.path());
  EXPECT_EQ(run.exitStatus, 0);
  // The "CONVERTING AND" wording marks a table whose version differs from the executable's; a
  // table of the same version gives "SAVING TO EXE..." instead.
  EXPECT_EQ(run.err, "LOADING FROM ETF...\nCONVERTING AND SAVING TO EXE...\n");
  EXPECT_TRUE(ExeNow() == Expected());
}

// Guards the upper bound of the entry loop: a loop that stopped one short would leave the file
// unchanged. Table and executable share a version, so the entry keeps its index.
TEST(PatchLastEntryTest, TheLastEntryOfTheTableIsWrittenLikeEveryOther) {
  for (const std::string_view versionName :
       {model::kDoom1666Name, model::kDoom19Name, model::kUltimateDoomName}) {
    SCOPED_TRACE(versionName);
    support::TempDir dir;
    const model::GameVersion version = Version(versionName);
    const std::string exe = WriteExe(dir.File("doom.exe"), versionName);
    // Only the last entry has a text: everything else must stay as it was.
    std::vector<std::string> texts(version.EntryCount());
    texts[version.lastEntry] = "ZAP9\xFF";
    support::WriteFileBytes(dir.File("last.etf"),
                            support::EtfImage(version.name, version.firstCheatEntry, texts));
    // No working directory is passed, so both names are given with their full path.
    const support::ProgramResult run =
        RunTblpatch({dir.File("last.etf"), dir.File("doom.exe"), "q"});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    std::string expected = exe;
    const model::EntrySlot slot = *model::EntryRange(version, version.lastEntry);
    // The shown text has five bytes: Z, A, P and 9 are stored scrambled, the letters as lower case
    // first, and the closing 0xFF is kept as it is. Encoding keeps the length, so replacing five
    // bytes leaves the image size alone.
    expected.replace(slot.first, 5, StoredCheatText("ZAP9\xFF"));
    EXPECT_TRUE(ReadFileBytes(dir.File("doom.exe")) == expected);
  }
}

TEST_F(PatchEdgesTest, ReadOnlyExecutableIsNotWritten) {
  support::MakeReadOnly(dir_.File("doom.exe"));
  // Taken after the file was made read-only, so the last check fails if the program lifts the
  // protection and forgets to restore it.
  const unsigned permissions = support::PermissionBits(dir_.File("doom.exe"));
  const support::ProgramResult run = RunTblpatch({"texts.etf", "doom.exe"}, dir_.path());
  EXPECT_EQ(run.exitStatus, 1);
  // The message differs from "unable to open file": the failure is reported as one of saving,
  // after the table has loaded.
  EXPECT_EQ(run.err, "LOADING FROM ETF...\nSAVE ERROR: an error occurred while saving\n");
  EXPECT_TRUE(ExeNow() == exe_);
  EXPECT_EQ(support::PermissionBits(dir_.File("doom.exe")), permissions);
}

TEST_F(PatchEdgesTest, ExecutableOfNoKnownVersionIsNotWritten) {
  std::string other = exe_;
  // Overwriting four bytes at the probe offset is enough to make the executable unrecognised. The
  // size and all other bytes stay, so the refusal can only come from the version check.
  const int32_t probe = Version(model::kDoom19Name).probeOffset;
  other.replace(probe, 4, "FUCK");
  support::WriteFileBytes(dir_.File("doom.exe"), other);
  const support::ProgramResult run = RunTblpatch({"texts.etf", "doom.exe", "/q"}, dir_.path());
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.err,
            "SAVE ERROR: not a DOOM EXE or isn't version 1.666, 1.9 or ULTIMATE DOOM 1.9\n");
  EXPECT_TRUE(ExeNow() == other);
}

TEST_F(PatchEdgesTest, MissingExecutableCannotBeOpened) {
  const support::ProgramResult run = RunTblpatch({"texts.etf", "absent.exe", "/q"}, dir_.path());
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.err, "SAVE ERROR: unable to open file\n");
  // Saving changes an existing executable and must not create one under a mistyped name.
  EXPECT_FALSE(support::PathExists(dir_.File("absent.exe")));
}

TEST_F(PatchEdgesTest, TableOfAnUnknownVersionWritesNothing) {
  const model::GameVersion version = Version(model::kDoom1666Name);
  // The table is well formed and its texts are not empty; only the version name is unknown. No
  // entry can be paired, so nothing is written and the status is 1, although the conversion line
  // is printed and no error line follows.
  support::WriteFileBytes(dir_.File("odd.etf"),
                          support::EtfImage("DOOM 2.0 BETA", version.firstCheatEntry, texts_));
  const support::ProgramResult run = RunTblpatch({"odd.etf", "doom.exe"}, dir_.path());
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.err, "LOADING FROM ETF...\nCONVERTING AND SAVING TO EXE...\n");
  EXPECT_TRUE(ExeNow() == exe_);
}

// Whether anything was written counts, not the version: a table of the executable's own version
// whose texts are all empty writes nothing, a single text is enough.
TEST_F(PatchEdgesTest, ATableOfTheSameVersionWithoutTextsWritesNothing) {
  const model::GameVersion version = Version(model::kDoom19Name);
  struct Case {
    int filledEntry;  // -1: none
    int exitStatus;
  };
  // Entry 7 and the last entry each show that one text is enough for status 0; -1 leaves all of
  // them empty and gives 1.
  const Case cases[] = {{-1, 1}, {7, 0}, {version.lastEntry, 0}};
  for (const Case& c : cases) {
    // Restores the baseline, since the check on ExeNow() needs to see the effect of this pass
    // alone.
    support::WriteFileBytes(dir_.File("doom.exe"), exe_);
    std::vector<std::string> texts(version.EntryCount());
    if (c.filledEntry >= 0) texts[c.filledEntry] = "X";
    support::WriteFileBytes(dir_.File("empty.etf"),
                            support::EtfImage(version.name, version.firstCheatEntry, texts));
    const support::ProgramResult run = RunTblpatch({"empty.etf", "doom.exe"}, dir_.path());
    EXPECT_EQ(run.exitStatus, c.exitStatus) << c.filledEntry;
    EXPECT_EQ(run.err, "LOADING FROM ETF...\nSAVING TO EXE...\n") << c.filledEntry;
    // The image must be unchanged exactly when no entry was filled. For the filled cases this
    // relies on the synthetic image not already holding the stored form of "X" at that entry.
    EXPECT_EQ(ExeNow() == exe_, c.filledEntry < 0) << c.filledEntry;
  }
}

TEST_F(PatchEdgesTest, FileThatIsNoTableLeavesNothingToSave) {
  // This file opens but is not recognised as a table, so the load error differs from that of a
  // missing file. The save then finds nothing loaded, just as it does after a failed open.
  support::WriteFileBytes(dir_.File("bad.etf"), "QLNEX and more");
  const support::ProgramResult run = RunTblpatch({"bad.etf", "doom.exe", "q"}, dir_.path());
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.err,
            "LOAD ERROR: file is not a entry table\n"
            "SAVE ERROR: there is no entry table loaded in memory to save!\n");
  EXPECT_TRUE(ExeNow() == exe_);
}

// A record outside the file stops the load; what was read before it is still written, but the
// run counts as failed.
TEST_F(PatchEdgesTest, RecordPastTheEndWritesTheEntriesBeforeIt) {
  const model::GameVersion version = Version(model::kDoom1666Name);
  std::string image = support::EtfImage(version.name, version.firstCheatEntry, texts_);
  // Finds record 150 by skipping 5 bytes, the version name and 5 more, then 150 records of 4 bytes
  // each. A change to the table layout must be followed here, or the wrong bytes are damaged.
  const std::size_t record = 5 + version.name.size() + 5 + 4 * 150;
  // The record now starts at the file size with length 1, so it reaches just one byte past the
  // end, the smallest possible overrun. The size has to fit in 16 bits for this to hold.
  image.replace(record, 2, support::LittleEndian16(static_cast<int>(image.size())));
  image.replace(record + 2, 2, support::LittleEndian16(1));
  support::WriteFileBytes(dir_.File("short.etf"), image);
  const support::ProgramResult run = RunTblpatch({"short.etf", "doom.exe", "q"}, dir_.path());
  EXPECT_EQ(run.exitStatus, 1);
  // With q set, the failure shows only in the status; no message explains it.
  EXPECT_EQ(run.err, "");
  // Keeps entries 0 to 149. ExpectedExe searches no further than the size of this list, so target
  // entries that match later texts keep their old bytes.
  std::vector<std::string> before(texts_.begin(), texts_.begin() + 150);
  EXPECT_TRUE(ExeNow() == ExpectedExe(exe_, version.name, version.firstCheatEntry, before,
                                      Version(model::kDoom19Name)));
}

TEST(PatchPathsTest, NamesBeyondAsciiNameTheirFiles) {
  support::TempDir dir;
  // Latin, Cyrillic and CJK letters, in a folder of such a name too.
  const std::string folder = "spiele \xC3\xBC";
  // The names are UTF-8 bytes. On Windows a path made from a plain narrow string is read in the
  // system's code page, which would create a differently named folder, so the conversion is
  // explicit.
  std::filesystem::create_directories(support::Utf8Path(dir.File(folder)));
  // A hex escape takes in every hex digit that follows it. The characters after these escapes are
  // not hex digits, which has to stay true if the names are edited.
  const std::string tableName = folder + "/Tabelle f\xC3\xBCr \xE5\x9C\xB0\xE7\x8B\xB1.ETF";
  const std::string exeName = folder + "/\xD0\xB4\xD1\x83\xD0\xBC.exe";
  // The versions are the reverse of the fixture's: a 1.9 table converted into a 1.666 executable.
  const std::string exe = WriteExe(dir.File(exeName), model::kDoom1666Name);
  const std::vector<std::string> texts = WriteTable(dir.File(tableName), model::kDoom19Name);
  const support::ProgramResult run = RunTblpatch({tableName, exeName, "/q"}, dir.path());
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(ReadFileBytes(dir.File(exeName)) ==
              ExpectedExe(exe, model::kDoom19Name, Version(model::kDoom19Name).firstCheatEntry,
                          texts, Version(model::kDoom1666Name)));
}

TEST(PatchPathsTest, NamesWithDirectoriesAbsoluteAndRelative) {
  support::TempDir dir;
  std::filesystem::create_directories(dir.File("tables/old set"));
  // The folder name contains a dot and the table's folder a space, so splitting a name at either
  // would miss the file.
  std::filesystem::create_directories(dir.File("games/doom.dir"));
  const std::string tableName = "tables/old set/My Texts.ETF";
  const std::string exeName = "games/doom.dir/Doom.Exe";
  const std::string exe = WriteExe(dir.File(exeName), model::kUltimateDoomName);
  const std::vector<std::string> texts = WriteTable(dir.File(tableName), model::kDoom19Name);
  const std::string expected =
      ExpectedExe(exe, model::kDoom19Name, Version(model::kDoom19Name).firstCheatEntry, texts,
                  Version(model::kUltimateDoomName));

  const support::ProgramResult relative = RunTblpatch({tableName, exeName, "/q"}, dir.path());
  EXPECT_EQ(relative.exitStatus, 0) << relative.err;
  EXPECT_TRUE(ReadFileBytes(dir.File(exeName)) == expected);

  WriteExe(dir.File(exeName), model::kUltimateDoomName);
  // The working directory is now "games", from which the relative names used above would not lead
  // to the files. Success therefore depends on the full paths.
  const support::ProgramResult absolute =
      RunTblpatch({"/q", dir.File(tableName), dir.File(exeName)}, dir.File("games"));
  EXPECT_EQ(absolute.exitStatus, 0) << absolute.err;
  EXPECT_TRUE(ReadFileBytes(dir.File(exeName)) == expected);

  // The file has to be unpatched again, or the Windows branch below could not tell a successful
  // run from one that did nothing.
  WriteExe(dir.File(exeName), model::kUltimateDoomName);
  const support::ProgramResult otherCase =
      RunTblpatch({"tables/old set/my texts.etf", exeName, "/q"}, dir.path());
#if defined(_WIN32)
  // Windows ignores letter case in names, and takes "\" between folders as well as "/".
  EXPECT_EQ(otherCase.exitStatus, 0) << otherCase.err;
  EXPECT_TRUE(ReadFileBytes(dir.File(exeName)) == expected);
  WriteExe(dir.File(exeName), model::kUltimateDoomName);
  const support::ProgramResult backslashes =
      RunTblpatch({"TABLES\\OLD SET\\MY TEXTS.ETF", "games\\doom.dir\\Doom.Exe", "/q"}, dir.path());
  EXPECT_EQ(backslashes.exitStatus, 0) << backslashes.err;
  EXPECT_TRUE(ReadFileBytes(dir.File(exeName)) == expected);
#else
  // Names are case-sensitive: the same name in other letters is another file.
  EXPECT_EQ(otherCase.exitStatus, 1);
  EXPECT_EQ(otherCase.err,
            "LOAD ERROR: unable to open file\n"
            "SAVE ERROR: there is no entry table loaded in memory to save!\n");
#endif
}

}  // namespace
}  // namespace patch_test
