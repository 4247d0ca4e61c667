#include "storage/exe_writer.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "model/entry_layout.h"
#include "platform/file_services.h"
#include "storage/exe_opening.h"
#include "storage/outcome_reports.h"
#include "storage/storage_texts.h"
#include "storage/target_texts.h"

namespace storage {
namespace {

using platform::FileResult;

// Writes the part of the text that fits the slot, and only where the slot lies inside the
// file: an executable that ends inside its slots keeps its length.
FileResult WriteSlot(platform::File& file, int64_t fileLength, const model::EntrySlot& slot,
                     const std::string& text) {
  if (text.empty() || slot.first >= fileLength) return FileResult::kOk;
  const std::size_t count = static_cast<std::size_t>(std::min<int64_t>(
      {static_cast<int64_t>(text.size()), slot.Length(), fileLength - slot.first}));
  const FileResult seek = file.Seek(slot.first);
  if (seek != FileResult::kOk) return seek;
  return file.Write(std::string_view(text).substr(0, count));
}

class ExeSave {
 public:
  ExeSave(model::EntryTable& table, StorageUi& ui) : table_(table), ui_(ui) {}

  StorageOutcome Run(const std::string& fileName) {
    if (model::TableNotLoaded(table_)) {
      ui_.MessageBox(std::string(kSaveErrorTitle), std::string(kNoTableForExeText));
      return StorageOutcome::kNothingToSave;
    }
    const OpenedExe opened = OpenAndIdentifyExe(fileName, file_);
    if (opened.opening == ExeOpening::kFileFailed) return Fail();
    if (opened.opening != ExeOpening::kOpen) return UnopenedOutcome(opened.opening);
    const model::GameVersion& target = opened.version;
    const bool conversion = model::FindGameVersion(table_.versionText) != target;
    ui_.ShowBusy(std::string(conversion ? kConvertingToExeText : kSavingToExeText));
    busyShowing_ = true;
    const std::vector<std::string> texts = TextsForTarget(table_, target, CheatForm::kStored);
    int64_t fileLength = 0;
    if (file_.Length(fileLength) != FileResult::kOk) return Fail();
    for (int n = 0; n <= target.lastEntry; ++n) {
      if (WriteSlot(file_, fileLength, *model::EntryRange(target, n), texts[n]) !=
          FileResult::kOk) {
        return Fail();
      }
    }
    if (file_.Close() != FileResult::kOk) return Fail();
    ui_.HideBusy();
    table_.changed = false;
    const bool anySlotGiven = std::any_of(texts.begin(), texts.end(),
                                          [](const std::string& text) { return !text.empty(); });
    return anySlotGiven ? StorageOutcome::kSaved : StorageOutcome::kNothingWritten;
  }

 private:
  // The slots written so far stay written; changed keeps its value.
  StorageOutcome Fail() {
    ui_.MessageBox(std::string(kSaveErrorTitle), std::string(kSaveFailedText));
    file_.Close();
    if (busyShowing_) ui_.HideBusy();
    busyShowing_ = false;
    return StorageOutcome::kFailedAndReported;
  }

  model::EntryTable& table_;
  StorageUi& ui_;
  platform::File file_;
  bool busyShowing_ = false;
};

}  // namespace

StorageOutcome SaveToExe(const std::string& fileName, model::EntryTable& table, StorageUi& ui) {
  return ExeSave(table, ui).Run(fileName);
}

void ReportSaveToExe(StorageOutcome outcome, StorageUi& ui) {
  ReportLeftToCaller(outcome, kSaveErrorTitle, kNotAnExecutableText, ui);
}

}  // namespace storage
