/*
 * Saves an entry table's texts into the slots of an executable, given by file name or as bytes
 * already open. Both entry points build a short-lived ExeSave, which refuses an unloaded table,
 * has the executable's version identified and hands over to WriteEntries. There the model picks
 * the texts for that version and WriteSlot cuts them to size. The run ends in Saved or Fail, which
 * share texts_ and busyShowing_ with WriteEntries; an executable that was not identified ends
 * earlier, with its message left to ReportSaveToExe.
 */
#include "storage/exe_writer.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "model/entry_layout.h"
#include "model/target_texts.h"
#include "platform/file_services.h"
#include "storage/exe_opening.h"
#include "storage/file_byte_source.h"
#include "storage/outcome_reports.h"
#include "storage/storage_texts.h"

namespace storage {
namespace {

using platform::FileResult;

// Writes the part of the text that fits the slot, and only where the slot lies inside the
// file: an executable that ends inside its slots keeps its length.
bool WriteSlot(ExeBytes& bytes, int64_t fileLength, const model::EntrySlot& slot,
               const std::string& text) {
  // Past this test fileLength - slot.first is at least 1, so the cast below cannot turn a negative
  // number into a huge count. A 10-byte text for an 8-byte slot that starts 5 bytes before the end
  // of the file is cut to 5 bytes.
  if (text.empty() || slot.first >= fileLength) return true;
  const std::size_t count = static_cast<std::size_t>(std::min<int64_t>(
      {static_cast<int64_t>(text.size()), slot.Length(), fileLength - slot.first}));
  return bytes.WriteAt(slot.first, std::string_view(text).substr(0, count));
}

class ExeSave {
 public:
  ExeSave(model::EntryTable& table, StorageUi& ui) : table_(table), ui_(ui) {}

  StorageOutcome FromFile(const std::string& fileName) {
    if (model::TableNotLoaded(table_)) return Refuse();
    const OpenedExe opened = OpenAndIdentifyExe(fileName, file_);
    if (opened.opening == ExeOpening::kFileFailed) return Fail();
    if (opened.opening != ExeOpening::kOpen) return UnopenedOutcome(opened.opening);
    FileByteSource target(file_);
    if (!WriteEntries(target, opened.version)) return Fail();
    // Closing is part of the save: if it fails, the table stays marked as changed.
    if (file_.Close() != FileResult::kOk) return Fail();
    return Saved();
  }

  StorageOutcome FromBytes(ExeBytes& bytes) {
    if (model::TableNotLoaded(table_)) return Refuse();
    const OpenedExe identified = IdentifyExe(bytes);
    if (identified.opening == ExeOpening::kFileFailed) return Fail();
    if (identified.opening != ExeOpening::kOpen) return UnopenedOutcome(identified.opening);
    if (!WriteEntries(bytes, identified.version)) return Fail();
    return Saved();
  }

 private:
  StorageOutcome Refuse() {
    ui_.MessageBox(std::string(kSaveErrorTitle), std::string(kNoTableForExeText));
    return StorageOutcome::kNothingToSave;
  }

  // Every slot of the target version that the table gives a text; false when a write failed.
  bool WriteEntries(ExeBytes& bytes, const model::GameVersion& target) {
    // A table whose version has no row counts as a conversion too. This chooses the busy text
    // alone; TextsForTarget does the matching.
    const bool conversion = !table_.version.Row() || *table_.version.Row() != target;
    ui_.ShowBusy(std::string(conversion ? kConvertingToExeText : kSavingToExeText));
    busyShowing_ = true;
    texts_ = model::TextsForTarget(table_, target, model::CheatForm::kStored);
    int64_t fileLength = 0;
    if (!bytes.Length(fileLength)) return false;
    // lastEntry is itself an entry, so texts_ must hold lastEntry + 1 strings, and EntryRange must
    // give a range for each of these numbers.
    for (int n = 0; n <= target.lastEntry; ++n) {
      if (!WriteSlot(bytes, fileLength, *model::EntryRange(target, n), texts_[n])) {
        return false;
      }
    }
    return true;
  }

  StorageOutcome Saved() {
    ui_.HideBusy();
    busyShowing_ = false;
    table_.changed = false;
    // Judged by the texts chosen, not by the bytes that reached the file.
    const bool anySlotGiven = std::any_of(texts_.begin(), texts_.end(),
                                          [](const std::string& text) { return !text.empty(); });
    return anySlotGiven ? StorageOutcome::kSaved : StorageOutcome::kNothingWritten;
  }

  // The slots written so far stay written; changed keeps its value.
  StorageOutcome Fail() {
    ui_.MessageBox(std::string(kSaveErrorTitle), std::string(kSaveFailedText));
    file_.Close();
    // A failure during identification comes before the busy box, so there may be none to hide.
    if (busyShowing_) ui_.HideBusy();
    busyShowing_ = false;
    return StorageOutcome::kFailedAndReported;
  }

  model::EntryTable& table_;
  StorageUi& ui_;
  platform::File file_;
  std::vector<std::string> texts_;
  bool busyShowing_ = false;
};

}  // namespace

StorageOutcome SaveToExe(const std::string& fileName, model::EntryTable& table, StorageUi& ui) {
  return ExeSave(table, ui).FromFile(fileName);
}

StorageOutcome SaveToExeBytes(ExeBytes& bytes, model::EntryTable& table, StorageUi& ui) {
  return ExeSave(table, ui).FromBytes(bytes);
}

void ReportSaveToExe(StorageOutcome outcome, StorageUi& ui) {
  ReportLeftToCaller(outcome, kSaveErrorTitle, kNotAnExecutableText, ui);
}

}  // namespace storage
