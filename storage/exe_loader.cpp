#include "storage/exe_loader.h"

#include <string_view>

#include "model/cheat_codec.h"
#include "model/entry_layout.h"
#include "model/identify_version.h"
#include "platform/file_services.h"
#include "storage/file_byte_source.h"
#include "storage/file_exists.h"
#include "storage/result_codes.h"
#include "storage/storage_texts.h"

namespace storage {
namespace {

using platform::FileResult;

class ExeLoad {
 public:
  ExeLoad(model::EntryTable& table, StorageUi& ui)
      : table_(table), ui_(ui), pasteBuffer_(table.PasteBuffer()) {}

  int16_t Run(const std::string& fileName) {
    if (!FileExists(fileName)) return kResultCannotOpen;
    // Write access is asked for although nothing is written, so a read-only file fails here.
    if (platform::OpenForReadWrite(fileName, file_) != FileResult::kOk) return Fail();
    FileByteSource source(file_);
    const model::Identification identification = model::IdentifyVersion(source);
    if (identification.readFailed) return Fail();
    if (!identification.version) {
      if (file_.Close() != FileResult::kOk) return Fail();
      return kResultNotRecognised;
    }
    const model::GameVersion& version = *identification.version;
    table_.versionText = std::string(version.name);
    table_.entryCount = version.EntryCount();
    table_.firstCheatEntry = version.firstCheatEntry;
    ui_.ShowBusy(std::string(kLoadingFromExeText));
    busyShowing_ = true;
    for (int n = 0; n <= version.lastEntry; ++n) {
      const model::EntrySlot slot = *model::EntryRange(version.name, n);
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
    return kResultDone;
  }

 private:
  // What was done before the failure stays; the paste buffer goes to the number in effect now.
  int16_t Fail() {
    if (busyShowing_) ui_.HideBusy();
    busyShowing_ = false;
    ui_.MessageBox(std::string(kLoadErrorTitle), std::string(kLoadFailedText));
    file_.Close();
    table_.PasteBuffer() = pasteBuffer_;
    return kResultDone;
  }

  model::EntryTable& table_;
  StorageUi& ui_;
  const std::string pasteBuffer_;
  platform::File file_;
  bool busyShowing_ = false;
};

}  // namespace

int16_t LoadFromExe(const std::string& fileName, model::EntryTable& table, StorageUi& ui) {
  return ExeLoad(table, ui).Run(fileName);
}

bool ReportLoadFromExe(int16_t result, StorageUi& ui) {
  if (result == kResultNotRecognised) {
    ui.MessageBox(std::string(kLoadErrorTitle), std::string(kNotAnExecutableText));
    return false;
  }
  if (result == kResultCannotOpen) {
    ui.MessageBox(std::string(kLoadErrorTitle), std::string(kCannotOpenText));
    return false;
  }
  return true;
}

}  // namespace storage
