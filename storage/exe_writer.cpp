#include "storage/exe_writer.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "model/cheat_codec.h"
#include "model/entry_layout.h"
#include "model/entry_pairing.h"
#include "model/identify_version.h"
#include "platform/file_services.h"
#include "storage/file_byte_source.h"
#include "storage/file_exists.h"
#include "storage/result_codes.h"
#include "storage/storage_texts.h"

namespace storage {
namespace {

using platform::FileResult;

// The text that goes into each slot of the target, in target entry order (empty: untouched).
std::vector<std::string> TextsForTarget(const model::EntryTable& table,
                                        const model::GameVersion& target) {
  std::vector<std::string> texts(target.EntryCount());
  if (target.name == table.versionText) {
    for (int n = 0; n <= target.lastEntry; ++n) {
      texts[n] =
          n >= target.firstCheatEntry ? model::EncodeCheatText(table.texts[n]) : table.texts[n];
    }
    return texts;
  }
  const int sourceCount = std::clamp<int>(table.entryCount, 0, model::kTableTextCapacity);
  const std::vector<int> sources =
      model::PairEntriesByDescription(table.versionText, sourceCount, target);
  for (int n = 0; n <= target.lastEntry; ++n) {
    const int m = sources[n];
    if (m == model::kNoCounterpart) continue;
    texts[n] = m >= table.firstCheatEntry ? model::EncodeCheatText(table.texts[m]) : table.texts[m];
  }
  return texts;
}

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

  int16_t Run(const std::string& fileName) {
    if (model::TableNotLoaded(table_)) {
      ui_.MessageBox(std::string(kSaveErrorTitle), std::string(kNoTableForExeText));
      return kResultDone;
    }
    if (!FileExists(fileName)) return kResultCannotOpen;
    if (platform::OpenForReadWrite(fileName, file_) != FileResult::kOk) return Fail();
    FileByteSource source(file_);
    const model::Identification identification = model::IdentifyVersion(source);
    if (identification.readFailed) return Fail();
    if (!identification.version) {
      if (file_.Close() != FileResult::kOk) return Fail();
      return kResultNotRecognised;
    }
    const model::GameVersion& target = *identification.version;
    const bool conversion = target.name != table_.versionText;
    ui_.ShowBusy(std::string(conversion ? kConvertingToExeText : kSavingToExeText));
    busyShowing_ = true;
    const std::vector<std::string> texts = TextsForTarget(table_, target);
    int64_t fileLength = 0;
    if (file_.Length(fileLength) != FileResult::kOk) return Fail();
    for (int n = 0; n <= target.lastEntry; ++n) {
      if (WriteSlot(file_, fileLength, *model::EntryRange(target.name, n), texts[n]) !=
          FileResult::kOk) {
        return Fail();
      }
    }
    if (file_.Close() != FileResult::kOk) return Fail();
    ui_.HideBusy();
    table_.changed = false;
    return kResultDone;
  }

 private:
  // The slots written so far stay written; changed keeps its value.
  int16_t Fail() {
    ui_.MessageBox(std::string(kSaveErrorTitle), std::string(kSaveFailedText));
    file_.Close();
    if (busyShowing_) ui_.HideBusy();
    busyShowing_ = false;
    return kResultDone;
  }

  model::EntryTable& table_;
  StorageUi& ui_;
  platform::File file_;
  bool busyShowing_ = false;
};

}  // namespace

int16_t SaveToExe(const std::string& fileName, model::EntryTable& table, StorageUi& ui) {
  return ExeSave(table, ui).Run(fileName);
}

void ReportSaveToExe(int16_t result, StorageUi& ui) {
  if (result == kResultNotRecognised) {
    ui.MessageBox(std::string(kSaveErrorTitle), std::string(kNotAnExecutableText));
  } else if (result == kResultCannotOpen) {
    ui.MessageBox(std::string(kSaveErrorTitle), std::string(kCannotOpenText));
  }
}

}  // namespace storage
