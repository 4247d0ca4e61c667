/*
 * Loads and saves entry table files, on disk or in memory, by giving the table file reader and
 * writer a listener that connects them to the table and the user. LoadTable and SaveTable hold the
 * steps common to both sources, and a lambda supplies the actual read or write. A load fills the
 * live table as it goes, so the version and the paste buffer are set aside to be put back. The
 * changed flag is cleared only after a read or write that got far enough to count.
 */
#include "storage/table_file.h"

#include <algorithm>
#include <span>
#include <utility>

#include "storage/outcome_reports.h"
#include "storage/storage_texts.h"
#include "storage/table_file_reader.h"
#include "storage/table_file_writer.h"

namespace storage {
namespace {

// Fills the EntryTable as the reader goes; the fields keep what they got if a failure
// follows, except after a refused header, which leaves the table as it was.
class TableLoad : public TableFileReadListener {
 public:
  TableLoad(model::EntryTable& table, StorageUi& ui) : table_(table), ui_(ui) {}

  void VersionTextRead(const std::string& versionText) override {
    // Kept because the header can still be refused after the version has been replaced.
    previousVersion_ = table_.version;
    table_.version = model::TableVersion(versionText);
    ui_.ShowBusy(std::string(kLoadingFromTableText));
    busyShowing_ = true;
  }
  bool LastEntryRead(int16_t lastEntry) override {
    // Refusing before entryCount is touched means that the version is all PutBackVersion has to
    // restore. If the capacity were 10, the largest last entry would be 8: nine entries, with one
    // text left for the paste buffer.
    if (lastEntry < 0 || lastEntry > kMaxTableFileLastEntry) return false;
    table_.entryCount = static_cast<int16_t>(lastEntry + 1);
    return true;
  }
  void FirstCheatEntryRead(int16_t firstCheatEntry) override {
    table_.firstCheatEntry = firstCheatEntry;
  }
  // The index is not checked here; it relies on the limit set in LastEntryRead.
  void TextRead(int entry, std::string text) override { table_.texts[entry] = std::move(text); }
  void ReadFailed() override {
    ui_.MessageBox(std::string(kLoadErrorTitle), std::string(kLoadFailedText));
  }

  void HideBusy() {
    if (busyShowing_) ui_.HideBusy();
    busyShowing_ = false;
  }
  void PutBackVersion() {
    // busyShowing_ doubles as the sign that VersionTextRead ran. With a wrong signature it did
    // not, and previousVersion_ holds nothing worth putting back.
    if (busyShowing_) table_.version = previousVersion_;
  }

 private:
  model::EntryTable& table_;
  StorageUi& ui_;
  model::TableVersion previousVersion_;
  bool busyShowing_ = false;
};

class TableSave : public TableFileWriteListener {
 public:
  TableSave(ReplacePolicy replacePolicy, StorageUi& ui) : replacePolicy_(replacePolicy), ui_(ui) {}

  bool ConfirmReplace(const std::string& fileName) override {
    if (replacePolicy_ == ReplacePolicy::kReplaceSilently) return true;
    return ui_.AskYesNo(std::string(kConfirmTitle), fileName + std::string(kReplaceQuestionEnd));
  }
  void WritingStarted() override {
    ui_.ShowBusy(std::string(kSavingToTableText));
    busyShowing_ = true;
  }
  void WriteFailed() override {
    ui_.MessageBox(std::string(kSaveErrorTitle), std::string(kSaveFailedText));
  }
  void CannotOpen() override {
    ui_.MessageBox(std::string(kSaveErrorTitle), std::string(kCannotOpenText));
  }

  void HideBusy() {
    if (busyShowing_) ui_.HideBusy();
    busyShowing_ = false;
  }

 private:
  ReplacePolicy replacePolicy_;
  StorageUi& ui_;
  bool busyShowing_ = false;
};

}  // namespace

namespace {

// The load around a read of the file's bytes, read(listener) giving its result.
template <typename Read>
StorageOutcome LoadTable(model::EntryTable& table, StorageUi& ui, Read read) {
  // A copy, not a reference, because the load rewrites entryCount and the texts. It is put back
  // through a fresh PasteBuffer() call once the new contents are in.
  const std::string pasteBuffer = table.PasteBuffer();
  TableLoad load(table, ui);
  const TableReadResult result = read(load);
  switch (result) {
    case TableReadResult::kCannotOpen:
      return StorageOutcome::kCannotOpen;
    case TableReadResult::kNotATable:
      // Must come before HideBusy, which clears the flag PutBackVersion tests.
      load.PutBackVersion();
      load.HideBusy();
      return StorageOutcome::kNotRecognised;
    case TableReadResult::kFailed:
      // The table may now mix new and old entries, but the paste buffer survives and changed keeps
      // its value. ReadFailed has already shown the message.
      table.PasteBuffer() = pasteBuffer;
      load.HideBusy();
      return StorageOutcome::kFailedAndReported;
    case TableReadResult::kLoaded:
    case TableReadResult::kRecordPastEnd:
      // A record past the end still counts as a load: the entries read before it stay, and changed
      // is cleared as after a full one.
      break;
  }
  table.PasteBuffer() = pasteBuffer;
  load.HideBusy();
  table.changed = false;
  return result == TableReadResult::kRecordPastEnd ? StorageOutcome::kRecordPastEnd
                                                   : StorageOutcome::kLoaded;
}

}  // namespace

StorageOutcome LoadTableFile(const std::string& fileName, model::EntryTable& table, StorageUi& ui) {
  return LoadTable(table, ui,
                   [&fileName](TableLoad& load) { return ReadTableFile(fileName, load); });
}

StorageOutcome LoadTableFileBytes(std::string_view bytes, model::EntryTable& table, StorageUi& ui) {
  return LoadTable(table, ui, [bytes](TableLoad& load) { return ReadTableFileBytes(bytes, load); });
}

bool ReportLoadTableFile(StorageOutcome outcome, StorageUi& ui) {
  return ReportLeftToCaller(outcome, kLoadErrorTitle, kNotATableText, ui);
}

namespace {

// The save around a write of the file's bytes, write(texts, listener) giving its result.
template <typename Write>
StorageOutcome SaveTable(ReplacePolicy replacePolicy, model::EntryTable& table, StorageUi& ui,
                         Write write) {
  // This test differs slightly from the one of saving to an executable.
  if (table.entryCount == 1 && table.texts[0].empty()) {
    // One entry with an empty text is taken as the no-table state; a single entry that has a text
    // is saved normally.
    ui.MessageBox(std::string(kSaveErrorTitle), std::string(kNoTableForTableFileText));
    return StorageOutcome::kNothingToSave;
  }
  TableSave save(replacePolicy, ui);
  // The count becomes the length of a span over the texts, so it must not be negative or above the
  // capacity: -1 becomes 0.
  const int entryCount = std::clamp<int>(table.entryCount, 0, model::kTableTextCapacity);
  const TableWriteResult result =
      write(std::span<const std::string>(table.texts.data(), entryCount), save);
  // The user's no leaves changed as it was, so the table still counts as unsaved.
  if (result == TableWriteResult::kDeclined) return StorageOutcome::kDeclined;
  save.HideBusy();
  if (result == TableWriteResult::kFailed) return StorageOutcome::kFailedAndReported;
  table.changed = false;
  return StorageOutcome::kSaved;
}

}  // namespace

StorageOutcome SaveTableFile(const std::string& fileName, ReplacePolicy replacePolicy,
                             model::EntryTable& table, StorageUi& ui) {
  return SaveTable(
      replacePolicy, table, ui, [&](std::span<const std::string> texts, TableSave& save) {
        return WriteTableFile(fileName, table.version.Text(), table.firstCheatEntry, texts, save);
      });
}

StorageOutcome SaveTableFileBytes(model::EntryTable& table, StorageUi& ui, std::string& bytes) {
  // No existing file is at stake in memory, so there is nothing to ask.
  return SaveTable(ReplacePolicy::kReplaceSilently, table, ui,
                   [&](std::span<const std::string> texts, TableSave& save) {
                     return WriteTableFileBytes(table.version.Text(), table.firstCheatEntry, texts,
                                                save, bytes);
                   });
}

}  // namespace storage
