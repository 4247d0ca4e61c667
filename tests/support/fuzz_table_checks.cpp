// The fuzz checks of the entry table file reader, as QUILLON and TBLPATCH use it
// (LoadTableFile) and as TBLCONV uses it (ReadOldTable).
#include <algorithm>
#include <span>

#include "storage/result_codes.h"
#include "storage/storage_texts.h"
#include "storage/table_file.h"
#include "storage/table_file_format.h"
#include "support/etf_image.h"
#include "support/fuzz_check_tools.h"
#include "support/fuzz_checks.h"
#include "support/table_file_oracle.h"
#include "tools/tblconv/conv_texts.h"
#include "tools/tblconv/conversion.h"
#include "tools/tblconv/old_numbering.h"
#include "tools/tblconv/old_table_file.h"

namespace support {
namespace {

using Ending = TableFileReading::Ending;
using namespace fuzzing;

// Compares the table file readers with a second, independent reading of the same bytes. Each check
// writes the input to a file in workDir, loads it with the reader under test while its reads are
// watched, and works out from ReadTableFileBytes what outcome, lines and table must result. The
// first difference is returned as text, an empty string meaning agreement. Tables that load go on
// to be saved and read back, and those of TBLCONV to be converted as well. The texts here are the
// calls as a DialogueRecord is expected to list them.
const std::string kBusyLoading = "ShowBusy(" + std::string(storage::kLoadingFromTableText) + ")";
const std::string kBusySaving = "ShowBusy(" + std::string(storage::kSavingToTableText) + ")";
const std::string kLoadFailed = "MessageBox(" + std::string(storage::kLoadErrorTitle) + " | " +
                                std::string(storage::kLoadFailedText) + ")";
const std::string kSaveFailed = "MessageBox(" + std::string(storage::kSaveErrorTitle) + " | " +
                                std::string(storage::kSaveFailedText) + ")";

// Reads may ask past the end of the file only in the last stretch of a load that then fails
// there (the file ends inside a piece it needs), never for a text, and never before a read
// inside the file.
std::string ReadsDifference(const std::vector<FileRead>& reads, std::size_t fileLength,
                            bool endsInFailure) {
  bool pastEnd = false;
  for (const FileRead& read : reads) {
    // In a file of 10 bytes, a read of 4 at offset 8 ends at 12 and so reaches past the end.
    const bool reachesPastEnd =
        read.offset + static_cast<int64_t>(read.count) > static_cast<int64_t>(fileLength);
    if (reachesPastEnd && !endsInFailure) {
      return "a read of " + std::to_string(read.count) + " bytes at " +
             std::to_string(read.offset) + " reaches past the end of the file";
    }
    // pastEnd is updated only at the end of the loop, so the read that first crosses the end, and
    // may itself start inside, is not held against itself. After a read of 4 at 8 in a file of 10,
    // one at 9 is a problem and one at 12 is not.
    if (pastEnd && read.offset < static_cast<int64_t>(fileLength)) {
      return "a read inside the file after one past its end";
    }
    if (read.offset < 0) return "a read at a negative offset";
    pastEnd = pastEnd || reachesPastEnd;
  }
  return std::string();
}

// What LoadTableFile must leave in a table that held `before`, from an independent reading.
model::EntryTable ExpectedAfterLoad(const model::EntryTable& before,
                                    const TableFileReading& reading, int16_t& result,
                                    std::vector<std::string>& lines) {
  // Starting from a copy means that whatever the file did not get to set must be found unchanged
  // after the load.
  model::EntryTable expected = before;
  // The paste buffer is the text just past the last entry, so its place moves with entryCount and
  // its contents must be taken before that changes.
  const std::string pasteBuffer = before.PasteBuffer();
  result = storage::kResultDone;
  switch (reading.ending) {
    case Ending::kNotATable:
      result = storage::kResultNotRecognised;
      return expected;
    case Ending::kRefusedCount:
      result = storage::kResultNotRecognised;
      // The version text has been read by now, which is why the busy box was shown, yet the table
      // must keep its old version and everything else.
      lines = {kBusyLoading, "HideBusy"};
      return expected;
    default:
      break;
  }
  // From here each field changes only if the file lasted long enough to give it, so a load that
  // fails half way leaves a mix of new and old.
  if (reading.versionTextRead) {
    expected.version = model::TableVersion(reading.versionText);
    lines.push_back(kBusyLoading);
  }
  if (reading.lastEntryRead) expected.entryCount = static_cast<int16_t>(reading.lastEntry + 1);
  if (reading.firstCheatEntryRead) {
    expected.firstCheatEntry = static_cast<int16_t>(reading.firstCheatEntry);
  }
  for (std::size_t i = 0; i < reading.texts.size(); ++i) expected.texts[i] = reading.texts[i];
  // Goes to the place the new entryCount gives. If a table of 7 entries loads a file whose last
  // entry is 2, the buffer moves from text 7 to text 3.
  expected.PasteBuffer() = pasteBuffer;
  // A failed load still has the result kResultDone; the message box is what tells of it. The
  // changed flag keeps its old value, and the busy box is taken down only if it had been put up.
  if (reading.ending == Ending::kFailed) {
    lines.push_back(kLoadFailed);
    if (reading.versionTextRead) lines.push_back("HideBusy");
    return expected;
  }
  lines.push_back("HideBusy");
  expected.changed = false;
  // A record past the end counts as a load in all else: the busy box goes and changed is cleared,
  // and only the result differs.
  if (reading.ending == Ending::kRecordPastEnd) result = storage::kResultRecordPastEnd;
  return expected;
}

// Saves the table as a table file and loads that into a fresh table: the same table must come
// back, and the file must be the one the layout gives.
std::string TableFileRoundTrip(model::EntryTable& table, const std::string& workDir) {
  const std::string path = workDir + "/again.etf";
  // A file left by an earlier input could bring up the question about replacing it, and would be
  // taken below for one that a refused save had written.
  RemoveFile(path);
  DialogueRecord saving;
  storage::SaveTableFile(path, storage::ReplacePolicy::kAskFirst, table, saving);
  // One entry with an empty text is how a table with nothing in it looks, and saving it must be
  // refused with this message alone, before any busy box.
  if (table.entryCount == 1 && table.texts[0].empty()) {
    const std::vector<std::string> refusal = {"MessageBox(" +
                                              std::string(storage::kSaveErrorTitle) + " | " +
                                              std::string(storage::kNoTableForTableFileText) + ")"};
    return LinesDifference(saving.lines, refusal);
  }
  // Only the entries belong in the file; the paste buffer and the texts after it stay out.
  const std::vector<std::string> texts(table.texts.begin(), table.texts.begin() + table.entryCount);
  const std::string image = EtfImage(table.version.Text(), table.firstCheatEntry, texts);
  // The largest file allowed is 32767 bytes. From 32768 on the save must fail with its message and
  // leave no file behind.
  if (image.size() >= 32768) {
    if (const std::string d = LinesDifference(saving.lines, {kBusySaving, kSaveFailed, "HideBusy"});
        !d.empty()) {
      return "saving a table too large for its file: " + d;
    }
    if (!ReadWholeFile(path).empty()) return "a table too large for its file was written";
    return std::string();
  }
  if (const std::string d = LinesDifference(saving.lines, {kBusySaving, "HideBusy"}); !d.empty()) {
    return "saving: " + d;
  }
  if (table.changed) return "changed is still true after saving";
  if (ReadWholeFile(path) != image) return "the saved file is not the table's layout";

  GuardedTable again;
  // Marks in every text show afterwards which ones the load touched.
  MarkEveryText(again.table);
  again.table.texts[again.table.entryCount] = "paste buffer";
  DialogueRecord loading;
  const int16_t result = storage::ResultCode(storage::LoadTableFile(path, again.table, loading));
  if (!again.GuardsIntact()) return "loading the saved table wrote beside the table";
  if (result != storage::kResultDone) return "the saved table loads with " + std::to_string(result);
  model::EntryTable expected = table;
  // Past the entries the marks must have survived. The order matters: the text at entryCount gets
  // its mark here and is then overwritten by the paste buffer, which the load has moved there.
  for (int i = table.entryCount; i < model::kTableTextCapacity; ++i) expected.texts[i] = MarkOf(i);
  expected.texts[table.entryCount] = "paste buffer";
  expected.changed = false;
  if (const std::string d = TableDifference(again.table, expected); !d.empty()) {
    return "the saved table loads back different: " + d;
  }
  return std::string();
}

// Keeps what the converter prints, in order, for comparison with the expected lines. Questions are
// answered with yes at once, so that a conversion goes ahead, and the answer is kept as a line of
// its own.
class LineRecord : public tools::tblconv::ConverterConsole {
 public:
  void PrintLine(const std::string& line) override { lines.push_back(line); }
  bool WaitYesNo() override {
    lines.push_back("(yes)");
    return true;
  }
  std::vector<std::string> lines;
};

std::string OldTableDifference(const tools::tblconv::OldTable& got,
                               const tools::tblconv::OldTable& expected) {
  if (got.version.Text() != expected.version.Text()) {
    return "versionText " + Shown(got.version.Text()) + ", expected " +
           Shown(expected.version.Text());
  }
  if (got.lastEntry != expected.lastEntry) {
    return "lastEntry " + std::to_string(got.lastEntry) + ", expected " +
           std::to_string(expected.lastEntry);
  }
  if (got.firstCheatEntry != expected.firstCheatEntry) {
    return "firstCheatEntry " + std::to_string(got.firstCheatEntry) + ", expected " +
           std::to_string(expected.firstCheatEntry);
  }
  // The sizes are compared before the texts, so the loop below can use one index for both lists.
  if (got.texts.size() != expected.texts.size()) {
    return std::to_string(got.texts.size()) + " texts, expected " +
           std::to_string(expected.texts.size());
  }
  for (std::size_t i = 0; i < got.texts.size(); ++i) {
    if (got.texts[i] != expected.texts[i]) {
      return "text " + std::to_string(i) + " " + Shown(got.texts[i]) + ", expected " +
             Shown(expected.texts[i]);
    }
  }
  return std::string();
}

// The converter's list must never hold more than its room.
constexpr int kHighestOldLastEntry = tools::tblconv::kConverterListCapacity - 2;

// Decides from the table read whether a conversion must happen, then compares the file on disk
// with one built here from the split texts.
std::string ConversionOf(const tools::tblconv::OldTable& old, const std::string& oldPath,
                         const std::string& workDir) {
  const std::string target = workDir + "/converted.etf";
  // Without this, a file converted from an earlier input could pass for the result of this one.
  RemoveFile(target);
  LineRecord console;
  const bool written = tools::tblconv::ConvertTableFile(oldPath, target, console);
  const std::optional<tools::tblconv::OldNumbering> numbering =
      tools::tblconv::OldNumberingOf(old.version.Row());
  // The version must have an old numbering and the table must end exactly at its old last entry;
  // otherwise the converter has to refuse.
  const bool convertible = numbering && old.lastEntry == numbering->oldLastEntry;
  if (!convertible) {
    if (written) return "a table that is no format 2.0 table was converted";
    return std::string();
  }
  const std::vector<std::string> texts =
      tools::tblconv::SplitOldEntry(old.texts, numbering->splitEntry);
  // The split makes two entries of one, so the first cheat entry moves up by one: 20 in the old
  // file becomes 21.
  const std::string image =
      EtfImage(old.version.Text(), static_cast<int16_t>(old.firstCheatEntry + 1), texts);
  // The size is judged after the split, as a table that fitted before may be too large with the
  // text added.
  if (image.size() >= 32768) {
    if (written) return "a converted table too large for its file was written";
    return std::string();
  }
  if (!written) return "a convertible table was not converted";
  if (ReadWholeFile(target) != image) return "the converted file is not the split table";
  if (static_cast<int>(texts.size()) > tools::tblconv::kConverterListCapacity) {
    return "the converted list holds more texts than its room";
  }
  return std::string();
}

}  // namespace

std::string CheckTableFileInput(std::string_view input, const std::string& workDir) {
  const std::string path = workDir + "/input.etf";
  if (!WriteWholeFile(path, input)) return "the input file cannot be written";
  GuardedTable guarded;
  model::EntryTable& table = guarded.table;
  // The table is filled with values that show up if the load wrongly keeps or changes them. With 7
  // entries, text 7 is the paste buffer, and changed starts as true so that a successful load can
  // be seen to clear it.
  table.version = model::TableVersion("BEFORE");
  table.entryCount = 7;
  table.firstCheatEntry = 3;
  MarkEveryText(table);
  table.texts[7] = "paste buffer";
  table.changed = true;
  const model::EntryTable before = table;

  DialogueRecord ui;
  // Watching covers the load alone; the writing of the input before it and the reading of the file
  // further down must not be counted.
  BeginWatchingReads();
  const int16_t result = storage::ResultCode(storage::LoadTableFile(path, table, ui));
  const std::vector<FileRead> reads = EndWatchingReads();
  if (!guarded.GuardsIntact()) return "the load wrote beside the table";

  const TableFileReading reading = ReadTableFileBytes(input, 0, storage::kMaxTableFileLastEntry);
  int16_t expectedResult = 0;
  std::vector<std::string> expectedLines;
  const model::EntryTable expected =
      ExpectedAfterLoad(before, reading, expectedResult, expectedLines);
  if (result != expectedResult) {
    return "result " + std::to_string(result) + ", expected " + std::to_string(expectedResult);
  }
  if (const std::string d = LinesDifference(ui.lines, expectedLines); !d.empty()) return d;
  if (const std::string d = TableDifference(table, expected); !d.empty()) return d;
  // An input under 5 bytes is refused as no table, but finding that out may take a read past its
  // end. A longer one must be refused without such a read.
  const bool endsInFailure = reading.ending == Ending::kFailed ||
                             (reading.ending == Ending::kNotATable && input.size() < 5);
  if (const std::string d = ReadsDifference(reads, input.size(), endsInFailure); !d.empty()) {
    return d;
  }
  if (ReadWholeFile(path) != input) return "loading changed the file";
  // A table whose record ran past the end is saved and loaded again too, since it counts as
  // loaded.
  if (reading.ending == Ending::kLoaded || reading.ending == Ending::kRecordPastEnd) {
    return TableFileRoundTrip(table, workDir);
  }
  return std::string();
}

std::string CheckOldTableInput(std::string_view input, const std::string& workDir) {
  const std::string path = workDir + "/input20.etf";
  if (!WriteWholeFile(path, input)) return "the input file cannot be written";
  tools::tblconv::OldTable table;
  LineRecord console;
  BeginWatchingReads();
  const storage::StorageOutcome result = tools::tblconv::ReadOldTable(path, table, console);
  const std::vector<FileRead> reads = EndWatchingReads();

  // The limit leaves room for the split. If the converter's list held 10 texts, the last entry
  // could be 8 at most: that is 9 texts, and 10 once one of them is split.
  const TableFileReading reading = ReadTableFileBytes(input, 0, kHighestOldLastEntry);
  tools::tblconv::OldTable expected;
  std::vector<std::string> expectedLines;
  storage::StorageOutcome expectedResult = storage::StorageOutcome::kLoaded;
  if (reading.versionTextRead) {
    expected.version = model::TableVersion(reading.versionText);
    expectedLines.push_back(std::string(tools::tblconv::kLoadingLine));
  }
  // A refused count is not taken over, so lastEntry and the list stay as in a new table although
  // the number was read. An accepted one sizes the whole list at once, and the texts a failing
  // load never reached stay empty.
  if (reading.lastEntryRead && reading.ending != Ending::kRefusedCount) {
    expected.lastEntry = static_cast<int16_t>(reading.lastEntry);
    expected.texts.assign(static_cast<std::size_t>(reading.lastEntry + 1), std::string());
  }
  if (reading.firstCheatEntryRead) {
    expected.firstCheatEntry = static_cast<int16_t>(reading.firstCheatEntry);
  }
  for (std::size_t i = 0; i < reading.texts.size(); ++i) expected.texts[i] = reading.texts[i];
  switch (reading.ending) {
    case Ending::kNotATable:
    case Ending::kRefusedCount:
      expectedResult = storage::StorageOutcome::kNotRecognised;
      break;
    case Ending::kFailed:
      expectedResult = storage::StorageOutcome::kFailedAndReported;
      // The error line follows the loading line, if there was one; a file that fails before its
      // version text gives the error line alone.
      expectedLines.push_back(tools::tblconv::ErrorLine(storage::kLoadFailedText));
      break;
    case Ending::kRecordPastEnd:
      expectedResult = storage::StorageOutcome::kRecordPastEnd;
      break;
    case Ending::kLoaded:
      break;
  }
  if (result != expectedResult) {
    return "outcome " + std::to_string(static_cast<int>(result)) + ", expected " +
           std::to_string(static_cast<int>(expectedResult));
  }
  if (const std::string d = LinesDifference(console.lines, expectedLines); !d.empty()) return d;
  if (const std::string d = OldTableDifference(table, expected); !d.empty()) return d;
  if (static_cast<int>(table.texts.size()) > tools::tblconv::kConverterListCapacity - 1) {
    return "the old list holds more texts than leave room for the split";
  }
  const bool endsInFailure = reading.ending == Ending::kFailed ||
                             (reading.ending == Ending::kNotATable && input.size() < 5);
  if (const std::string d = ReadsDifference(reads, input.size(), endsInFailure); !d.empty()) {
    return d;
  }
  // Only a table read whole goes on; unlike in CheckTableFileInput, a record past the end stops
  // here.
  if (result != storage::StorageOutcome::kLoaded) return std::string();

  // Written again and read back, the table is the same.
  const std::string again = workDir + "/again20.etf";
  RemoveFile(again);
  LineRecord writing;
  const bool written = tools::tblconv::WriteNewTable(again, table.version.Text(),
                                                     table.firstCheatEntry, table.texts, writing);
  const std::string image =
      EtfImage(table.version.Text(), table.lastEntry, table.firstCheatEntry, table.texts);
  // The same limit of 32767 bytes holds for the writer of TBLCONV: a larger table must be refused,
  // a smaller one written exactly as laid out.
  if (image.size() >= 32768) {
    if (written) return "a table too large for its file was written";
  } else {
    if (!written) return "the table read could not be written again";
    if (ReadWholeFile(again) != image) return "the table written again is not the table's layout";
    tools::tblconv::OldTable reread;
    LineRecord rereading;
    if (tools::tblconv::ReadOldTable(again, reread, rereading) !=
        storage::StorageOutcome::kLoaded) {
      return "the table written again does not read";
    }
    if (const std::string d = OldTableDifference(reread, table); !d.empty()) {
      return "the table written again reads back different: " + d;
    }
  }
  // The conversion starts from the input file itself and not from the copy written above, so it is
  // checked even when the table was too large to be written again.
  return ConversionOf(table, path, workDir);
}

}  // namespace support
