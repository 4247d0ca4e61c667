#include "storage/exe_loader.h"

#include "model/cheat_codec.h"
#include "model/entry_layout.h"
#include "platform/file_services.h"
#include "storage/exe_opening.h"
#include "storage/outcome_reports.h"
#include "storage/storage_texts.h"

namespace storage {
namespace {

using platform::FileResult;

class ExeLoad {
 public:
  ExeLoad(model::EntryTable& table, StorageUi& ui)
      : table_(table), ui_(ui), pasteBuffer_(table.PasteBuffer()) {}

  StorageOutcome Run(const std::string& fileName) {
    const OpenedExe opened = OpenAndIdentifyExe(fileName, file_);
    if (opened.opening == ExeOpening::kFileFailed) return Fail();
    if (opened.opening != ExeOpening::kOpen) return UnopenedOutcome(opened.opening);
    const model::GameVersion& version = opened.version;
    table_.versionText = std::string(version.name);
    table_.entryCount = version.EntryCount();
    table_.firstCheatEntry = version.firstCheatEntry;
    ui_.ShowBusy(std::string(kLoadingFromExeText));
    busyShowing_ = true;
    for (int n = 0; n <= version.lastEntry; ++n) {
      const model::EntrySlot slot = *model::EntryRange(version, n);
      std::string bytes;
      if (file_.Seek(slot.first) != FileResult::kOk ||
          file_.Read(static_cast<std::size_t>(slot.Length()), bytes) != FileResult::kOk) {
        return Fail();
      }
      table_.texts[n] = n >= version.firstCheatEntry ? model::DecodeCheatText(bytes) : bytes;
    }
    if (file_.Close() != FileResult::kOk) return Fail();
    ui_.HideBusy();
    busyShowing_ = false;
    table_.changed = false;
    table_.PasteBuffer() = pasteBuffer_;
    return StorageOutcome::kLoaded;
  }

 private:
  // What was done before the failure stays; the paste buffer goes to the number in effect now.
  StorageOutcome Fail() {
    if (busyShowing_) ui_.HideBusy();
    busyShowing_ = false;
    ui_.MessageBox(std::string(kLoadErrorTitle), std::string(kLoadFailedText));
    file_.Close();
    table_.PasteBuffer() = pasteBuffer_;
    return StorageOutcome::kFailedAndReported;
  }

  model::EntryTable& table_;
  StorageUi& ui_;
  const std::string pasteBuffer_;
  platform::File file_;
  bool busyShowing_ = false;
};

}  // namespace

StorageOutcome LoadFromExe(const std::string& fileName, model::EntryTable& table, StorageUi& ui) {
  return ExeLoad(table, ui).Run(fileName);
}

bool ReportLoadFromExe(StorageOutcome outcome, StorageUi& ui) {
  return ReportLeftToCaller(outcome, kLoadErrorTitle, kNotAnExecutableText, ui);
}

}  // namespace storage
