/*
 * Carries out the menu's file commands: each gets a name from the browser, the prompt or the
 * state, hands it with the table to a storage operation, and changes the menu state around that.
 * Both loads keep one order: browse, offer to save the old table, load, report, and only then
 * record the new current file. The offer must come before the load replaces the table and before
 * currentFile moves on, because SaveCurrentCommand writes to currentFile.
 */
#include "editor/file_commands.h"

#include "editor/file_browser.h"
#include "editor/file_name_prompt.h"
#include "editor/wad_commands.h"
#include "model/entry_characters.h"
#include "screen/aborted_answer.h"
#include "screen/dialogs.h"
#include "storage/exe_loader.h"
#include "storage/exe_writer.h"
#include "storage/table_file.h"

namespace editor {
namespace {

constexpr int kLongestTableFileName = 98;
// The question UnsavedChangesGuard asks.
constexpr const char* kUnsavedChangesQuestion =
    "The current entry table has been changed, do you want to save it before proceeding? (Y/N)";

void SelectFirstEntry(EditorState& state) {
  state.firstVisibleEntry = 0;
  state.selectedEntry = 0;
}

}  // namespace

void LoadExeCommand(EditorState& state) {
  const std::string chosen = FileBrowser(state, "LOAD FROM EXE", state.loadSavePath, "*.exe");
  if (screen::IsAborted(chosen)) return;
  UnsavedChangesGuard(state);
  // Joined after the browser returns, because F2 there may have changed loadSavePath; "/doom/" and
  // "DOOM.EXE" give "/doom/DOOM.EXE".
  const std::string name = state.loadSavePath + chosen;
  const storage::StorageOutcome outcome = storage::LoadFromExe(name, state.table, state.storageUi);
  if (!storage::ReportLoadFromExe(outcome, state.storageUi)) return;
  state.currentFile = name;
  state.currentFileKind = FileKind::kExecutableFile;
  SelectFirstEntry(state);
  UseWadBeside(state, name);
}

// Needs no UnsavedChangesGuard, since the table is written out here and not replaced.
void SaveExeCommand(EditorState& state) {
  const std::string chosen = FileBrowser(state, "SAVE TO EXE", state.loadSavePath, "*.exe");
  if (screen::IsAborted(chosen)) return;
  const std::string name = state.loadSavePath + chosen;
  const storage::StorageOutcome outcome = storage::SaveToExe(name, state.table, state.storageUi);
  storage::ReportSaveToExe(outcome, state.storageUi);
}

void LoadTableCommand(EditorState& state) {
  const std::string chosen =
      FileBrowser(state, "LOAD FROM ENTRY TABLE", state.loadSavePath, "*.etf");
  if (screen::IsAborted(chosen)) return;
  UnsavedChangesGuard(state);
  // Kept even when the load fails: it is the next F6's proposal.
  state.tableFileName = state.loadSavePath + chosen;
  const storage::StorageOutcome outcome =
      storage::LoadTableFile(state.tableFileName, state.table, state.storageUi);
  if (!storage::ReportLoadTableFile(outcome, state.storageUi)) return;
  state.currentFile = state.tableFileName;
  state.currentFileKind = FileKind::kTableFile;
  SelectFirstEntry(state);
}

void SaveTableAsCommand(EditorState& state) {
  state.helpContext = HelpContext::kSaveAsPrompt;
  std::optional<std::string> answer = PromptFileName(
      state.dialogs, "SAVE ENTRY TABLE AS:", kLongestTableFileName, state.tableFileName);
  if (!answer) return;
  // "maps" becomes "maps.ETF", while "maps.txt" stays as typed. The completed name is stored
  // before the save, so the next prompt proposes it whatever comes of this save.
  if (answer->find('.') == std::string::npos) *answer += ".ETF";
  state.tableFileName = *answer;
  storage::SaveTableFile(state.tableFileName, storage::ReplacePolicy::kAskFirst, state.table,
                         state.storageUi);
}

void SaveCurrentCommand(EditorState& state) {
  // currentFile and currentFileKind describe a file only after a successful load, so this check
  // has to come before the switch.
  if (!model::TableLoaded(state.table)) return;
  switch (state.currentFileKind) {
    case FileKind::kExecutableFile:
      storage::ReportSaveToExe(storage::SaveToExe(state.currentFile, state.table, state.storageUi),
                               state.storageUi);
      return;
    case FileKind::kTableFile:
      storage::SaveTableFile(state.currentFile, storage::ReplacePolicy::kReplaceSilently,
                             state.table, state.storageUi);
      return;
  }
}

void UnsavedChangesGuard(EditorState& state) {
  if (!state.table.changed) return;
  if (state.dialogs.AskYesNo("CONFIRM", kUnsavedChangesQuestion)) SaveCurrentCommand(state);
}

}  // namespace editor
