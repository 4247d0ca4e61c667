/*
 * Runs the storage operations for the patch commands and reduces each detailed outcome to done or
 * failed. The loads and the save into an executable hand their outcome to a matching report call
 * first, because the caller gets only the two-way step back. Nothing is kept between calls: the
 * table and the ui belong to the caller.
 */
#include "patch/storage_bridge.h"

#include "model/target_texts.h"
#include "storage/exe_loader.h"
#include "storage/exe_opening.h"
#include "storage/exe_writer.h"
#include "storage/storage_outcome.h"
#include "storage/storage_texts.h"
#include "storage/table_file.h"

namespace patch {
namespace {

using storage::StorageOutcome;

constexpr std::string_view kTableCutShortText = "a record of the table points past its end";

StorageStep StepOf(bool done) {
  return done ? StorageStep::kDone : StorageStep::kFailed;
}

}  // namespace

StorageStep LoadExeTexts(const std::string& fileName, model::EntryTable& table,
                         storage::StorageUi& ui) {
  const StorageOutcome outcome = storage::LoadFromExe(fileName, table, ui);
  storage::ReportLoadFromExe(outcome, ui);
  return StepOf(outcome == StorageOutcome::kLoaded);
}

StorageStep LoadBaseExeTexts(const std::string& fileName, model::EntryTable& table,
                             storage::StorageUi& ui) {
  const StorageOutcome outcome =
      storage::LoadFromExe(fileName, table, ui, storage::ExeAccess::kReadOnly);
  storage::ReportLoadFromExe(outcome, ui);
  return StepOf(outcome == StorageOutcome::kLoaded);
}

StorageStep LoadExeOrTableTexts(const std::string& fileName, model::EntryTable& table,
                                storage::StorageUi& ui) {
  // The signature is tested before anything is loaded, so an executable takes the whole path of
  // LoadExeTexts, reports included, and the table reader gets only files without that signature.
  if (storage::HoldsExeSignature(fileName)) return LoadExeTexts(fileName, table, ui);
  const StorageOutcome outcome = storage::LoadTableFile(fileName, table, ui);
  storage::ReportLoadTableFile(outcome, ui);
  // A table cut short would give the entries after the cut their base texts.
  if (outcome == StorageOutcome::kRecordPastEnd) {
    // This message comes in addition to the call of ReportLoadTableFile, and the step still ends
    // as kFailed, since kLoaded alone counts as done.
    ui.MessageBox(std::string(storage::kLoadErrorTitle), std::string(kTableCutShortText));
  }
  return StepOf(outcome == StorageOutcome::kLoaded);
}

StorageStep SaveIntoExe(const std::string& fileName, model::EntryTable& table,
                        storage::StorageUi& ui) {
  const StorageOutcome outcome = storage::SaveToExe(fileName, table, ui);
  storage::ReportSaveToExe(outcome, ui);
  // kNothingWritten counts as done as well, so a caller cannot tell from the step whether the
  // executable was changed.
  return StepOf(outcome == StorageOutcome::kSaved || outcome == StorageOutcome::kNothingWritten);
}

StorageStep SaveTableTexts(const std::string& fileName, model::EntryTable& table,
                           storage::StorageUi& ui) {
  const StorageOutcome outcome =
      storage::SaveTableFile(fileName, storage::ReplacePolicy::kReplaceSilently, table, ui);
  // Here kSaved is the one outcome that counts as done, unlike in SaveIntoExe.
  return StepOf(outcome == StorageOutcome::kSaved);
}

std::vector<std::string> TextsForVersion(const model::EntryTable& table,
                                         const model::GameVersion& target) {
  return model::TextsForTarget(table, target, model::CheatForm::kShown);
}

}  // namespace patch
