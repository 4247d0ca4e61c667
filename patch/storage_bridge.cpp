#include "patch/storage_bridge.h"

#include <algorithm>

#include "model/entry_pairing.h"
#include "model/identify_version.h"
#include "platform/file_services.h"
#include "storage/exe_loader.h"
#include "storage/exe_writer.h"
#include "storage/file_byte_source.h"
#include "storage/result_codes.h"
#include "storage/storage_texts.h"
#include "storage/table_file.h"

namespace patch {
namespace {

constexpr std::string_view kTableCutShortText = "a record of the table points past its end";

// Counts the messages shown: a storage operation that reported a failure itself returns
// the same code as one that succeeded.
class CountingUi : public storage::StorageUi {
 public:
  explicit CountingUi(storage::StorageUi& shown) : shown_(shown) {}
  void ShowBusy(const std::string& text) override { shown_.ShowBusy(text); }
  void HideBusy() override { shown_.HideBusy(); }
  void MessageBox(const std::string& title, const std::string& text) override {
    ++messages_;
    shown_.MessageBox(title, text);
  }
  bool AskYesNo(const std::string& title, const std::string& question) override {
    return shown_.AskYesNo(title, question);
  }
  StorageStep Step() const { return messages_ == 0 ? StorageStep::kDone : StorageStep::kFailed; }

 private:
  storage::StorageUi& shown_;
  int messages_ = 0;
};

bool HoldsExeSignature(const std::string& fileName) {
  platform::File file;
  if (platform::OpenForReading(fileName, file) != platform::FileResult::kOk) return false;
  storage::FileByteSource source(file);
  const bool found = model::IdentifyVersion(source).version.has_value();
  file.Close();
  return found;
}

}  // namespace

StorageStep LoadExeTexts(const std::string& fileName, model::EntryTable& table,
                         storage::StorageUi& ui) {
  CountingUi counted(ui);
  storage::ReportLoadFromExe(storage::LoadFromExe(fileName, table, counted), counted);
  return counted.Step();
}

StorageStep LoadExeOrTableTexts(const std::string& fileName, model::EntryTable& table,
                                storage::StorageUi& ui) {
  if (HoldsExeSignature(fileName)) return LoadExeTexts(fileName, table, ui);
  CountingUi counted(ui);
  const int16_t result = storage::LoadTableFile(fileName, table, counted);
  storage::ReportLoadTableFile(result, counted);
  if (result == storage::kResultRecordPastEnd) {
    counted.MessageBox(std::string(storage::kLoadErrorTitle), std::string(kTableCutShortText));
  }
  return counted.Step();
}

StorageStep SaveIntoExe(const std::string& fileName, model::EntryTable& table,
                        storage::StorageUi& ui) {
  CountingUi counted(ui);
  storage::ReportSaveToExe(storage::SaveToExe(fileName, table, counted), counted);
  return counted.Step();
}

StorageStep SaveTableTexts(const std::string& fileName, model::EntryTable& table,
                           storage::StorageUi& ui) {
  CountingUi counted(ui);
  storage::SaveTableFile(fileName, storage::ReplacePolicy::kReplaceSilently, table, counted);
  return counted.Step();
}

std::vector<std::string> TextsForVersion(const model::EntryTable& table,
                                         const model::GameVersion& target) {
  std::vector<std::string> texts(target.EntryCount());
  if (target.name == table.versionText) {
    for (int n = 0; n <= target.lastEntry; ++n) texts[n] = table.texts[n];
    return texts;
  }
  const int sourceCount = std::clamp<int>(table.entryCount, 0, model::kTableTextCapacity);
  const std::vector<int> sources =
      model::PairEntriesByDescription(table.versionText, sourceCount, target);
  for (int n = 0; n <= target.lastEntry; ++n) {
    if (sources[n] != model::kNoCounterpart) texts[n] = table.texts[sources[n]];
  }
  return texts;
}

}  // namespace patch
