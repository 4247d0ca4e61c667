/*
 * Saves entry tables to files and loads them back, checking bytes, UI events, outcomes and the
 * state left in memory. Tables come from a generated executable through LoadedFromExe, while
 * Int16, Header and Record build files by hand for layouts that a save would not produce.
 * LoadBytes loads such bytes over the recognisable OtherTable(), so the asserts can tell replaced
 * fields from kept ones. In a file, the header is followed by one record per entry with the offset
 * and length of its text, then by the texts.
 */
#include "storage/table_file.h"

#include <gtest/gtest.h>

#include "exe_fixture.h"
#include "storage/exe_loader.h"
#include "storage/result_codes.h"
#include "support/recording_ui.h"

namespace storage {
namespace {

using storage_test::ExpectSameTable;
using storage_test::WriteExe;
using support::RecordingStorageUi;
using support::TempDir;
using Events = std::vector<std::string>;
using namespace std::string_literals;

const std::string kLoadBusy = "ShowBusy(LOADING FROM ETF...)";
const std::string kSaveBusy = "ShowBusy(SAVING TO ETF...)";
const std::string kLoadFailed = "MessageBox(LOAD ERROR | an error occurred while loading)";
const std::string kSaveFailed = "MessageBox(SAVE ERROR | an error occurred while saving)";

// Low byte first. 756 is 0x02F4 and gives F4 02; a negative value keeps its two's complement bits,
// so -4 gives FC FF.
std::string Int16(int value) {
  return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}

// The start of a table file: signature, version text, last entry number, first cheat entry.
std::string Header(const std::string& versionText, int lastEntry, int firstCheatEntry) {
  // The length is 10 bytes plus the version text: 5 for the signature, 1 for the zero that ends
  // the text and 2 for each number. "DOOM 1.666" gives 20, which is where the records begin.
  return "QLNET" + versionText + '\0' + Int16(lastEntry) + Int16(firstCheatEntry);
}

std::string Record(int offset, int length) {
  return Int16(offset) + Int16(length);
}

// The bytes go through unsigned char because a plain char may be signed, and a low byte such as F4
// would then spread ones over the high byte. The final cast restores the sign of values from
// 0x8000 on.
int ReadInt16Le(const std::string& bytes, std::size_t at) {
  return static_cast<int16_t>(static_cast<unsigned char>(bytes[at]) |
                              (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

// Leaves source.exe behind in dir, which is why the directory listings in the save tests name it.
model::EntryTable LoadedFromExe(const TempDir& dir, std::string_view version, uint64_t seed) {
  WriteExe(dir.File("source.exe"), version, seed);
  model::EntryTable table;
  RecordingStorageUi ui;
  EXPECT_EQ(ResultCode(LoadFromExe(dir.File("source.exe"), table, ui)), kResultDone);
  return table;
}

// A table in some other state, to be replaced by a load; its version is one the loaded files
// do not name, so that a version put back shows.
model::EntryTable OtherTable() {
  model::EntryTable table;
  table.version = model::TableVersion(model::kUltimateDoomName);
  table.entryCount = 10;
  table.firstCheatEntry = 5;
  for (int n = 0; n < model::kTableTextCapacity; ++n) table.texts[n] = "old " + std::to_string(n);
  // Goes to texts[10], the place after the last entry, so it has to follow the loop that fills the
  // array. A successful load must carry it to the place after the new last entry.
  table.PasteBuffer() = "paste";
  table.changed = true;
  return table;
}

TEST(SaveTableFile, WritesTheDocumentedLayoutByteForByte) {
  TempDir dir;
  model::EntryTable table = LoadedFromExe(dir, model::kDoom1666Name, 1);
  // Sits at texts[184], past the last stored entry; the size and the byte comparison fail if it
  // reaches the file.
  table.PasteBuffer() = "never stored";
  table.changed = true;
  RecordingStorageUi ui;
  SaveTableFile(dir.File("t.etf"), ReplacePolicy::kAskFirst, table, ui);
  EXPECT_EQ(ui.events(), (Events{kSaveBusy, "HideBusy"}));
  EXPECT_FALSE(table.changed);

  const std::string file = support::ReadFileBytes(dir.File("t.etf"));
  ASSERT_EQ(file.size(), 9140u);
  EXPECT_EQ(file.substr(0, 16), "QLNETDOOM 1.666\0"s);
  // The two numbers 183 and 167, then the first record: the texts start at 756 = 20 header bytes +
  // 184 * 4 record bytes, and entry 0 is 25 bytes long. Entry 1 therefore begins at 781, which the
  // last check of the test confirms.
  EXPECT_EQ(file.substr(16, 8), "\xB7\x00\xA7\x00\xF4\x02\x19\x00"s);
  std::string expected = Header("DOOM 1.666", 183, 167);
  int offset = 756;
  for (int n = 0; n < 184; ++n) {
    expected += Record(offset, static_cast<int>(table.texts[n].size()));
    offset += static_cast<int>(table.texts[n].size());
  }
  // Texts follow without separators, and cheat texts go in as the table holds them, without the
  // encoding used for an executable.
  for (int n = 0; n < 184; ++n) expected += table.texts[n];
  EXPECT_EQ(file, expected);
  EXPECT_EQ(file.substr(24, 4), Record(781, 25));
}

TEST(SaveTableFile, FileSizesOfTheOtherVersions) {
  struct Case {
    std::string_view version;
    std::size_t size;
  };
  // Each sum is the fixed header part, the version text, 4 bytes per record and the texts. For
  // DOOM 1.9 that is 10 + 8 + 740 + 8404 = 9162 bytes, and for ULTIMATE DOOM 9894.
  const Case cases[] = {{model::kDoom19Name, 10 + 8 + 4 * 185 + 8404},
                        {model::kUltimateDoomName, 10 + 17 + 4 * 195 + 9087}};
  for (const Case& c : cases) {
    TempDir dir;
    model::EntryTable table = LoadedFromExe(dir, c.version, 2);
    RecordingStorageUi ui;
    SaveTableFile(dir.File("t.etf"), ReplacePolicy::kAskFirst, table, ui);
    EXPECT_EQ(support::ReadFileBytes(dir.File("t.etf")).size(), c.size) << c.version;
  }
}

TEST(TableFile, SaveThenLoadGivesTheSameTableAndKeepsThePasteBuffer) {
  for (const model::GameVersion& version : model::kGameVersions) {
    TempDir dir;
    model::EntryTable saved = LoadedFromExe(dir, version.name, 3);
    saved.texts[3] = "";  // an empty text loads as an empty text
    saved.texts[4] = "short";
    RecordingStorageUi ui;
    SaveTableFile(dir.File("t.etf"), ReplacePolicy::kAskFirst, saved, ui);

    model::EntryTable loaded = OtherTable();
    ui.Clear();
    EXPECT_EQ(ResultCode(LoadTableFile(dir.File("t.etf"), loaded, ui)), kResultDone);
    EXPECT_EQ(ui.events(), (Events{kLoadBusy, "HideBusy"}));
    EXPECT_EQ(loaded.version.Text(), saved.version.Text());
    // Compares addresses: the loaded version must point at the entry of kGameVersions itself, not
    // at an equal copy.
    EXPECT_EQ(loaded.version.Row(), &version);
    EXPECT_EQ(loaded.entryCount, saved.entryCount);
    EXPECT_EQ(loaded.firstCheatEntry, saved.firstCheatEntry);
    EXPECT_FALSE(loaded.changed);
    for (int n = 0; n < saved.entryCount; ++n) EXPECT_EQ(loaded.texts[n], saved.texts[n]) << n;
    // Found at texts[10] before the load and at the new count afterwards, so the load moved it
    // instead of leaving it where a loaded text belongs.
    EXPECT_EQ(loaded.PasteBuffer(), "paste");
  }
}

TEST(SaveTableFile, RecordOffsetsNeverDecrease) {
  TempDir dir;
  model::EntryTable table = LoadedFromExe(dir, model::kDoom19Name, 4);
  table.texts[10] = "";
  table.texts[11] = "";
  RecordingStorageUi ui;
  SaveTableFile(dir.File("t.etf"), ReplacePolicy::kAskFirst, table, ui);
  const std::string file = support::ReadFileBytes(dir.File("t.etf"));
  // The records of DOOM 1.9 start at 18 and the texts at 758. Each offset has to equal the end of
  // the text before it, which is stricter than not decreasing; an empty text adds 0, so entries
  // 10, 11 and 12 share one offset.
  int previousEnd = 10 + 8 + 4 * 185;
  for (int n = 0; n < 185; ++n) {
    const int offset = ReadInt16Le(file, 18 + 4 * n);
    const int length = ReadInt16Le(file, 20 + 4 * n);
    EXPECT_EQ(offset, previousEnd) << n;
    previousEnd = offset + length;
  }
  EXPECT_EQ(ReadInt16Le(file, 18 + 40), ReadInt16Le(file, 18 + 44));  // after the empty text 10
  EXPECT_EQ(ReadInt16Le(file, 18 + 44), ReadInt16Le(file, 18 + 48));
}

TEST(SaveTableFile, AnExistingFileIsReplacedOnlyAfterTheAnswer) {
  TempDir dir;
  model::EntryTable table = LoadedFromExe(dir, model::kDoom1666Name, 5);
  const std::string name = dir.File("t.etf");
  const std::string question = "AskYesNo(CONFIRM | " + name + " already exists, replace? (Y/N))";
  struct Case {
    ReplacePolicy policy;
    std::vector<bool> answers;
    Events events;
    bool replaced;
    StorageOutcome outcome;
  };
  const Case cases[] = {
      {ReplacePolicy::kAskFirst, {false}, {question + " -> no"}, false, StorageOutcome::kDeclined},
      {ReplacePolicy::kAskFirst,
       {true},
       {question + " -> yes", kSaveBusy, "HideBusy"},
       true,
       StorageOutcome::kSaved},
      {ReplacePolicy::kReplaceSilently, {}, {kSaveBusy, "HideBusy"}, true, StorageOutcome::kSaved},
  };
  for (const Case& c : cases) {
    // Restored for each case, since a round that replaces the file would otherwise supply the next
    // round's old contents.
    support::WriteFileBytes(name, "previous contents");
    table.changed = true;
    RecordingStorageUi ui;
    for (bool answer : c.answers) ui.Answer(answer);
    EXPECT_EQ(SaveTableFile(name, c.policy, table, ui), c.outcome);
    EXPECT_EQ(ui.events(), c.events);
    EXPECT_EQ(table.changed, !c.replaced);
    const std::string file = support::ReadFileBytes(name);
    EXPECT_EQ(file == "previous contents", !c.replaced);
    if (c.replaced) {
      EXPECT_EQ(file.size(), 9140u);
    }
    EXPECT_EQ(support::DirectoryNames(dir.path()),
              (std::vector<std::string>{"source.exe", "t.etf"}));
  }
}

TEST(SaveTableFile, WithNoTableOnlyTheMessageAppears) {
  TempDir dir;
  model::EntryTable table;
  table.changed = true;
  RecordingStorageUi ui;
  EXPECT_EQ(SaveTableFile(dir.File("t.etf"), ReplacePolicy::kReplaceSilently, table, ui),
            StorageOutcome::kNothingToSave);
  EXPECT_EQ(ui.events(),
            (Events{"MessageBox(SAVE ERROR | there is no entry table in memory to save!)"}));
  EXPECT_TRUE(table.changed);
  EXPECT_FALSE(support::PathExists(dir.File("t.etf")));
}

TEST(SaveTableFile, AReadOnlyFileIsNeverReplaced) {
  for (ReplacePolicy policy : {ReplacePolicy::kAskFirst, ReplacePolicy::kReplaceSilently}) {
    TempDir dir;
    model::EntryTable table = LoadedFromExe(dir, model::kDoom19Name, 6);
    table.changed = true;
    const std::string name = dir.File("ro.etf");
    support::WriteFileBytes(name, "read-only table");
    support::MakeReadOnly(name);
    const unsigned permissions = support::PermissionBits(name);
    RecordingStorageUi ui;
    // Queued for both policies, but used only under kAskFirst; the event list shows that the
    // silent policy asks nothing. A yes doesn't override the read-only state.
    ui.Answer(true);
    EXPECT_EQ(SaveTableFile(name, policy, table, ui), StorageOutcome::kFailedAndReported);
    Events expected = {kSaveFailed};
    if (policy == ReplacePolicy::kAskFirst) {
      expected.insert(expected.begin(),
                      "AskYesNo(CONFIRM | " + name + " already exists, replace? (Y/N)) -> yes");
    }
    EXPECT_EQ(ui.events(), expected);
    EXPECT_TRUE(table.changed);
    EXPECT_EQ(support::ReadFileBytes(name), "read-only table");
    EXPECT_EQ(support::PermissionBits(name), permissions);
    EXPECT_EQ(support::DirectoryNames(dir.path()),
              (std::vector<std::string>{"ro.etf", "source.exe"}));
  }
}

// The old file must survive a write that breaks off, so the new contents can't have been written
// over it. The directory listing shows that no partial output stays beside it.
TEST(SaveTableFile, AFailingWriteLeavesTheOldFileAndNoTemporaryFile) {
  if (!support::FileSizeLimit::kAvailable) GTEST_SKIP() << "no file size limit here";
  TempDir dir;
  model::EntryTable table = LoadedFromExe(dir, model::kDoom1666Name, 7);
  table.changed = true;
  const std::string name = dir.File("t.etf");
  support::WriteFileBytes(name, "the user's earlier table");
  RecordingStorageUi ui;
  bool busyBehindMessage = false;
  ui.OnMessage([&] { busyBehindMessage = ui.BusyShowing(); });
  {
    support::FileSizeLimit limit(4096);  // the new file needs 9140 bytes
    SaveTableFile(name, ReplacePolicy::kReplaceSilently, table, ui);
  }
  EXPECT_EQ(ui.events(), (Events{kSaveBusy, kSaveFailed, "HideBusy"}));
  EXPECT_TRUE(busyBehindMessage);
  EXPECT_TRUE(table.changed);
  EXPECT_EQ(support::ReadFileBytes(name), "the user's earlier table");
  EXPECT_EQ(support::DirectoryNames(dir.path()), (std::vector<std::string>{"source.exe", "t.etf"}));
}

// Offsets and lengths are signed 16-bit numbers, and 32767 is the largest file size accepted.
// Entry 21 gets 440 + 32767 - 9140 = 24067 bytes, far beyond its slot in an executable, and still
// loads back whole: a table file doesn't limit texts to slots.
TEST(SaveTableFile, AFileOf32768BytesOrMoreIsRefusedBeforeAnythingIsWritten) {
  TempDir dir;
  model::EntryTable table = LoadedFromExe(dir, model::kDoom1666Name, 8);
  // 9140 bytes with entry 21 at its 440 bytes; make the file 32767 bytes, then one more.
  table.texts[21] = std::string(440 + 32767 - 9140, 'x');
  RecordingStorageUi ui;
  SaveTableFile(dir.File("fits.etf"), ReplacePolicy::kReplaceSilently, table, ui);
  EXPECT_EQ(ui.events(), (Events{kSaveBusy, "HideBusy"}));
  EXPECT_EQ(support::ReadFileBytes(dir.File("fits.etf")).size(), 32767u);
  model::EntryTable loaded;
  EXPECT_EQ(ResultCode(LoadTableFile(dir.File("fits.etf"), loaded, ui)), kResultDone);
  EXPECT_EQ(loaded.texts[21], table.texts[21]);
  EXPECT_EQ(loaded.texts[183], table.texts[183]);

  table.texts[21] += 'x';
  table.changed = true;
  // A new name and an existing file are both tried: the first must not appear, the second must
  // keep its bytes. The refusal comes after ShowBusy, so HideBusy must still follow.
  for (const std::string& name : {dir.File("new.etf"), dir.File("fits.etf")}) {
    ui.Clear();
    const std::string before = support::PathExists(name) ? support::ReadFileBytes(name) : "";
    EXPECT_EQ(SaveTableFile(name, ReplacePolicy::kReplaceSilently, table, ui),
              StorageOutcome::kFailedAndReported);
    EXPECT_EQ(ui.events(), (Events{kSaveBusy, kSaveFailed, "HideBusy"}));
    EXPECT_TRUE(table.changed);
    EXPECT_EQ(support::PathExists(name) ? support::ReadFileBytes(name) : "", before);
  }
  EXPECT_EQ(support::DirectoryNames(dir.path()),
            (std::vector<std::string>{"fits.etf", "source.exe"}));
}

// Loads bytes written as a table file into OtherTable(); returns the result.
struct LoadOutcome {
  // The outcome as LoadTableFile returned it; result is the same value after ResultCode, where
  // kLoaded and kFailedAndReported both become kResultDone.
  StorageOutcome ending;
  int16_t result;
  Events events;
  model::EntryTable table;
};

// The temporary directory belongs to this call, so what a test needs is copied into the outcome
// before it goes.
LoadOutcome LoadBytes(const std::string& bytes) {
  TempDir dir;
  support::WriteFileBytes(dir.File("t.etf"), bytes);
  LoadOutcome outcome{StorageOutcome::kLoaded, 0, {}, OtherTable()};
  RecordingStorageUi ui;
  outcome.ending = LoadTableFile(dir.File("t.etf"), outcome.table, ui);
  outcome.result = ResultCode(outcome.ending);
  outcome.events = ui.events();
  return outcome;
}

// The events show how far the load came. A wrong signature or a version text over 20 bytes ends it
// before ShowBusy, while a bad count is found after it. In both cases the table must be left
// whole, version included, although a bad count lies behind the version text in the file.
TEST(LoadTableFile, FilesThatAreNoEntryTablesLeaveTheTableAsItWas) {
  const std::string twentyOne(21, 'V');
  struct Case {
    std::string name;
    std::string bytes;
    Events events;
  };
  const Case cases[] = {
      {"wrong signature", "QLNEX" + Header("DOOM 1.9", 0, 0).substr(5) + Record(18, 0), {}},
      {"lower-case signature", "qlnet" + Header("X", 0, 0).substr(5), {}},
      {"shorter than the signature", "QLN", {}},
      {"empty", "", {}},
      {"version text of 21 bytes", "QLNET" + twentyOne + '\0' + Int16(0) + Int16(0), {}},
      {"21 bytes and the file ends", "QLNET" + twentyOne, {}},
      // More entries than the table holds besides its paste buffer, or a negative count.
      {"last entry 203", Header("DOOM 1.9", 203, 0), {kLoadBusy, "HideBusy"}},
      {"last entry 32767", Header("DOOM 1.9", 32767, 0), {kLoadBusy, "HideBusy"}},
      {"last entry -1", Header("DOOM 1.9", -1, 0), {kLoadBusy, "HideBusy"}},
      {"last entry -32768", Header("DOOM 1.9", -32768, 0), {kLoadBusy, "HideBusy"}},
  };
  for (const Case& c : cases) {
    const LoadOutcome outcome = LoadBytes(c.bytes);
    EXPECT_EQ(outcome.result, kResultNotRecognised) << c.name;
    EXPECT_EQ(outcome.ending, StorageOutcome::kNotRecognised) << c.name;
    EXPECT_EQ(outcome.events, c.events) << c.name;
    ExpectSameTable(outcome.table, OtherTable());
  }
  RecordingStorageUi ui;
  EXPECT_FALSE(ReportLoadTableFile(StorageOutcome::kNotRecognised, ui));
  EXPECT_EQ(ui.events(), (Events{"MessageBox(LOAD ERROR | file is not a entry table)"}));
}

// Covers both ends of the accepted range, 0 and 20 bytes. The entry's text starts after the header
// and one record, at 14 or 34. Neither version text names a known version, so Row() is null, and
// the load still succeeds.
TEST(LoadTableFile, VersionTextsOfTwentyAndOfZeroBytesLoad) {
  for (const std::string& version : {std::string(20, 'V'), std::string()}) {
    const std::string bytes =
        Header(version, 0, 0) + Record(10 + static_cast<int>(version.size()) + 4, 2) + "ok";
    const LoadOutcome outcome = LoadBytes(bytes);
    EXPECT_EQ(outcome.result, kResultDone);
    EXPECT_EQ(outcome.ending, StorageOutcome::kLoaded);
    EXPECT_EQ(outcome.table.version.Text(), version);
    EXPECT_EQ(outcome.table.version.Row(), nullptr);
    EXPECT_EQ(outcome.table.entryCount, 1);
    EXPECT_EQ(outcome.table.texts[0], "ok");
    EXPECT_EQ(outcome.table.texts[1], "paste");
  }
}

TEST(LoadTableFile, TheLargestDeclaredCountLoadsWithItsPasteBuffer) {
  std::string bytes = Header("BIG", 202, 186);
  // A header of 13 bytes and 203 records put the first text at 825. The last entry, 202, gets 'A'
  // + 20 = 'U', and the paste buffer takes index 203, the last place in the table.
  const int texts = 13 + 4 * 203;
  for (int n = 0; n < 203; ++n) bytes += Record(texts + n, 1);
  for (int n = 0; n < 203; ++n) bytes += static_cast<char>('A' + n % 26);
  const LoadOutcome outcome = LoadBytes(bytes);
  EXPECT_EQ(outcome.result, kResultDone);
  EXPECT_EQ(outcome.ending, StorageOutcome::kLoaded);
  EXPECT_EQ(outcome.table.entryCount, 203);
  EXPECT_EQ(outcome.table.firstCheatEntry, 186);
  EXPECT_EQ(outcome.table.texts[202], std::string(1, 'A' + 202 % 26));
  EXPECT_EQ(outcome.table.texts[203], "paste");
}

TEST(LoadTableFile, TextsMayLieAnywhereInTheFile) {
  // Entry 0 after entry 1, entry 2 inside entry 0's text, entry 3 empty.
  std::string bytes = Header("ANY", 3, 3);  // 13 bytes, records from 13 to 28
  // After four records the texts begin at 29: "1111" fills 29 to 32 and "00000" 33 to 37. Entry 2
  // reads 34 and 35, inside entry 0's text, so a load must follow the offsets and not read in
  // sequence. The empty record points at 0 and is accepted.
  bytes += Record(33, 5) + Record(29, 4) + Record(34, 2) + Record(0, 0);
  bytes +=
      "1111"
      "00000";
  const LoadOutcome outcome = LoadBytes(bytes);
  EXPECT_EQ(outcome.result, kResultDone);
  EXPECT_EQ(outcome.ending, StorageOutcome::kLoaded);
  EXPECT_EQ(outcome.table.texts[0], "00000");
  EXPECT_EQ(outcome.table.texts[1], "1111");
  EXPECT_EQ(outcome.table.texts[2], "00");
  EXPECT_EQ(outcome.table.texts[3], "");
  EXPECT_EQ(outcome.table.texts[4], "paste");
}

TEST(LoadTableFile, ARecordOutsideTheFileStopsTheLoadWithoutAMessage) {
  // Three entries; the record of entry 1 is bad; entry 2 is never read.
  const std::string start = Header("DOOM 1.666", 2, 1);  // 20 bytes, records 20 to 31
  struct Case {
    std::string name;
    std::string record1;
  };
  // The file is 38 bytes long: 20 + 12 + 6. Record(32, 7) would end at 39. Record(500, 0) is
  // refused although it would read nothing. The last case adds up to -65536, which is 0 in 16
  // bits, so checking the sum alone isn't enough in that width.
  const Case cases[] = {
      {"one byte beyond the end", Record(32, 7)},
      {"offset beyond the end", Record(500, 0)},
      {"negative offset", Record(-4, 2)},
      {"negative length", Record(32, -1)},
      {"offset and length negative", Record(-32768, -32768)},
  };
  for (const Case& c : cases) {
    const std::string bytes = start + Record(32, 3) + c.record1 + Record(32, 1) + "abcdef";
    const LoadOutcome outcome = LoadBytes(bytes);
    EXPECT_EQ(outcome.result, kResultRecordPastEnd) << c.name;
    EXPECT_EQ(outcome.ending, StorageOutcome::kRecordPastEnd) << c.name;
    EXPECT_EQ(outcome.events, (Events{kLoadBusy, "HideBusy"})) << c.name;
    EXPECT_EQ(outcome.table.version.Text(), "DOOM 1.666");
    EXPECT_EQ(outcome.table.version.Row(), &model::kGameVersions[0]);
    // The header already took effect, so the table is a mixture: new version and counts, entry 0
    // loaded, and the old texts from entry 1 on. The changed flag is cleared all the same.
    EXPECT_EQ(outcome.table.entryCount, 3);
    EXPECT_EQ(outcome.table.firstCheatEntry, 1);
    EXPECT_EQ(outcome.table.texts[0], "abc") << c.name;
    EXPECT_EQ(outcome.table.texts[1], "old 1") << c.name;
    EXPECT_EQ(outcome.table.texts[2], "old 2") << c.name;
    EXPECT_EQ(outcome.table.texts[3], "paste") << c.name;
    EXPECT_FALSE(outcome.table.changed);
  }
  // Exactly up to the end is inside the file.
  const LoadOutcome exact =
      LoadBytes(start + Record(32, 3) + Record(32, 6) + Record(37, 1) + "abcdef");
  EXPECT_EQ(exact.result, kResultDone);
  EXPECT_EQ(exact.ending, StorageOutcome::kLoaded);
  EXPECT_EQ(exact.table.texts[1], "abcdef");
  EXPECT_EQ(exact.table.texts[2], "f");

  RecordingStorageUi ui;
  // Returns true without a message for all three endings, the stopped load included.
  EXPECT_TRUE(ReportLoadTableFile(StorageOutcome::kRecordPastEnd, ui));
  EXPECT_TRUE(ReportLoadTableFile(StorageOutcome::kLoaded, ui));
  EXPECT_TRUE(ReportLoadTableFile(StorageOutcome::kFailedAndReported, ui));
  EXPECT_TRUE(ui.events().empty());
}

TEST(LoadTableFile, AFileEndingInsideAPieceIsAReportedFailure) {
  struct Case {
    std::string name;
    std::string bytes;
    Events events;
    std::string versionText;
    int16_t entryCount;
    int16_t firstCheatEntry;
  };
  // Fields change in file order as soon as their bytes are complete, so the table shows where the
  // file ended. The version is set once its zero byte is read, and ShowBusy comes before the
  // numbers; entryCount becomes the last entry number plus 1, so \x02\0 gives 3, while a single
  // byte of it leaves the old 10.
  const Case cases[] = {
      {"only the signature", "QLNET", {kLoadFailed}, "ULTIMATE DOOM 1.9", 10, 5},
      {"inside the version text", "QLNETDOOM", {kLoadFailed}, "ULTIMATE DOOM 1.9", 10, 5},
      {"inside the last entry number of a known version",
       "QLNETDOOM 1.9\0\x02"s,
       {kLoadBusy, kLoadFailed, "HideBusy"},
       "DOOM 1.9",
       10,
       5},
      {"inside the last entry number",
       "QLNETAB\0\x02"s,
       {kLoadBusy, kLoadFailed, "HideBusy"},
       "AB",
       10,
       5},
      {"before the first cheat entry",
       "QLNETAB\0\x02\0"s,
       {kLoadBusy, kLoadFailed, "HideBusy"},
       "AB",
       3,
       5},
      {"inside a record",
       Header("AB", 2, 1) + Record(0, 1) + "\x1E",
       {kLoadBusy, kLoadFailed, "HideBusy"},
       "AB",
       3,
       1},
  };
  for (const Case& c : cases) {
    const LoadOutcome outcome = LoadBytes(c.bytes);
    EXPECT_EQ(outcome.result, kResultDone) << c.name;
    EXPECT_EQ(outcome.ending, StorageOutcome::kFailedAndReported) << c.name;
    EXPECT_EQ(outcome.events, c.events) << c.name;
    EXPECT_EQ(outcome.table.version.Text(), c.versionText) << c.name;
    EXPECT_EQ(outcome.table.version.Row(), model::FindGameVersion(c.versionText)) << c.name;
    EXPECT_EQ(outcome.table.entryCount, c.entryCount) << c.name;
    EXPECT_EQ(outcome.table.firstCheatEntry, c.firstCheatEntry) << c.name;
    EXPECT_TRUE(outcome.table.changed) << c.name;  // not reset after a failure
    // The paste buffer is put at the number in effect when the failure came.
    EXPECT_EQ(outcome.table.texts[c.entryCount], "paste") << c.name;
  }
}

TEST(LoadTableFile, MissingAndReadOnlyFiles) {
  TempDir dir;
  model::EntryTable saved = LoadedFromExe(dir, model::kDoom1666Name, 9);
  RecordingStorageUi ui;
  SaveTableFile(dir.File("ro.etf"), ReplacePolicy::kAskFirst, saved, ui);
  support::MakeReadOnly(dir.File("ro.etf"));
  struct Case {
    std::string file;
    StorageOutcome outcome;
    int16_t result;
    Events loadEvents;
    Events reportEvents;
    bool loaded;
  };
  const Case cases[] = {
      {"absent.etf",
       StorageOutcome::kCannotOpen,
       kResultCannotOpen,
       {},
       {"MessageBox(LOAD ERROR | unable to open file)"},
       false},
      // The open asks for write access.
      {"ro.etf", StorageOutcome::kFailedAndReported, kResultDone, {kLoadFailed}, {}, true},
  };
  for (const Case& c : cases) {
    model::EntryTable table = OtherTable();
    ui.Clear();
    const StorageOutcome outcome = LoadTableFile(dir.File(c.file), table, ui);
    EXPECT_EQ(outcome, c.outcome) << c.file;
    EXPECT_EQ(ResultCode(outcome), c.result) << c.file;
    EXPECT_EQ(ui.events(), c.loadEvents) << c.file;
    ExpectSameTable(table, OtherTable());
    ui.Clear();
    // For ro.etf this is true although nothing was loaded: the message was already shown, so the
    // report adds none.
    EXPECT_EQ(ReportLoadTableFile(outcome, ui), c.loaded);
    EXPECT_EQ(ui.events(), c.reportEvents);
  }
  EXPECT_FALSE(support::PathExists(dir.File("absent.etf")));
}

}  // namespace
}  // namespace storage
