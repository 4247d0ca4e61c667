/*
 * Carries out the entry menu's two patch commands. Import reads and parses a patch file and then
 * applies it to the table in memory; export loads an unmodified executable into a second table and
 * writes the differences as a patch. Both need a loaded table, pick a file in the browser and
 * return early when the user aborts or a step fails. Both end in ShowReport, which puts the
 * summary first and fits the lines to the message box with ReportBoxRows.
 */
#include "editor/patch_commands.h"

#include <optional>

#include "editor/file_browser.h"
#include "editor/file_name_prompt.h"
#include "model/entry_characters.h"
#include "model/game_version.h"
#include "patch/ascii_case.h"
#include "patch/patch_files.h"
#include "patch/patch_import.h"
#include "patch/patch_reader.h"
#include "patch/patch_report.h"
#include "patch/patch_writer.h"
#include "patch/storage_bridge.h"
#include "platform/path_parts.h"
#include "screen/aborted_answer.h"
#include "screen/dialogs.h"
#include "screen/text_rules.h"
#include "storage/exe_loader.h"
#include "storage/file_exists.h"
#include "storage/storage_texts.h"

namespace editor {
namespace {

constexpr int kLongestPatchFileName = 98;
// The message box's text area.
constexpr int kBoxRows = 6, kBoxColumns = 70;

constexpr const char* kImportBrowserTitle = "IMPORT FROM PATCH";
constexpr const char* kPatchMasks = "*.deh;*.bex";
constexpr const char* kBaseBrowserTitle = "UNMODIFIED EXE";
constexpr const char* kSavePatchPrompt = "SAVE PATCH AS:";
constexpr const char* kImportTitle = "PATCH IMPORTED";
constexpr const char* kExportTitle = "PATCH EXPORTED";
constexpr const char* kDefaultExtension = ".DEH";
constexpr const char* kBexExtension = ".bex";
constexpr const char* kNoTableToImportInto =
    "there is no entry table loaded in memory to import the patch into!";
constexpr const char* kNotAPatch = "not a DeHackEd or BEX patch";

// Joins the rows into one string without line breaks. Each row is padded to the full 70 columns so
// that the next one starts at a multiple of 70, at the box's left edge.
void ShowReport(EditorState& state, const char* title, const std::vector<std::string>& lines) {
  std::string text;
  for (std::string row : ReportBoxRows(lines, kBoxRows, kBoxColumns)) {
    row.resize(kBoxColumns, ' ');
    text += row;
  }
  state.dialogs.MessageBox(title, text);
}

// The summary first: it is the line the box must show.
std::vector<std::string> SummaryFirst(std::vector<std::string> lines) {
  // Guards back() and end() - 1 below, which need at least one line.
  if (lines.empty()) return lines;
  std::vector<std::string> ordered{lines.back()};
  ordered.insert(ordered.end(), lines.begin(), lines.end() - 1);
  return ordered;
}

void ShowFileFailure(EditorState& state, platform::FileResult result, bool reading) {
  const patch::PatchFileFailure failure = patch::DescribePatchFileFailure(result, reading);
  state.dialogs.MessageBox(std::string(failure.title), std::string(failure.text));
}

}  // namespace

// A line is shown with all its rows or not at all. With 6 rows and eight one-row lines, five lines
// are shown; at the sixth one row is left but two are needed, so it becomes "... and 3 more
// lines". Six one-row lines all fit, as the last one needs no row kept after it.
std::vector<std::string> ReportBoxRows(const std::vector<std::string>& lines, int rows,
                                       int columns) {
  std::vector<std::string> shown;
  const auto width = static_cast<std::size_t>(columns);
  for (std::size_t n = 0; n < lines.size(); ++n) {
    std::vector<std::string> broken;
    std::string rest = lines[n];
    while (rest.size() > width) {
      const screen::RowBreak split = screen::BreakRow(rest, width);
      broken.push_back(rest.substr(0, split.rowEnd));
      rest.erase(0, split.restStart);
    }
    // Runs for an empty line too, which therefore takes one blank row.
    broken.push_back(rest);
    const std::size_t left = lines.size() - n - 1;
    // Cannot wrap below zero: a line is taken only if it fits, and while more lines follow it
    // leaves a row free.
    const std::size_t room = static_cast<std::size_t>(rows) - shown.size();
    // The last row is kept for the count of what does not fit.
    if (broken.size() + (left > 0 ? 1 : 0) > room) {
      // Counts the current line as well, since none of its rows have been added.
      const std::size_t unshown = lines.size() - n;
      shown.push_back("... and " + std::to_string(unshown) +
                      (unshown == 1 ? " more line" : " more lines") + " (tbldeh lists them all)");
      break;
    }
    shown.insert(shown.end(), broken.begin(), broken.end());
  }
  return shown;
}

void ImportPatchCommand(EditorState& state) {
  if (!model::TableLoaded(state.table)) {
    state.dialogs.MessageBox(std::string(storage::kLoadErrorTitle), kNoTableToImportInto);
    return;
  }
  const std::string chosen =
      FileBrowser(state, kImportBrowserTitle, state.loadSavePath, kPatchMasks);
  if (screen::IsAborted(chosen)) return;
  std::string bytes;
  // The browser's answer is a name within state.loadSavePath, so the two are joined here.
  const patch::PatchFileRead read = patch::ReadPatchFile(state.loadSavePath + chosen, bytes);
  if (!read.Ok()) {
    const patch::PatchFileFailure failure = patch::DescribePatchReadFailure(read);
    state.dialogs.MessageBox(std::string(failure.title), std::string(failure.text));
    return;
  }
  const std::optional<patch::PatchContents> contents = patch::ReadPatch(bytes);
  if (!contents) {
    state.dialogs.MessageBox(std::string(storage::kLoadErrorTitle), kNotAPatch);
    return;
  }
  // This call works on the table in memory directly; an aborted choice, a failed read or an
  // unreadable patch has already returned above.
  const patch::PatchImport result = patch::ImportPatch(*contents, state.table);
  ShowReport(state, kImportTitle, SummaryFirst(patch::ImportReportLines(result, chosen)));
}

void ExportPatchCommand(EditorState& state) {
  if (!model::TableLoaded(state.table)) {
    state.dialogs.MessageBox(std::string(storage::kSaveErrorTitle),
                             std::string(storage::kNoTableForTableFileText));
    return;
  }
  const std::string chosen = FileBrowser(state, kBaseBrowserTitle, state.loadSavePath, "*.exe");
  if (screen::IsAborted(chosen)) return;
  // A separate table for the comparison, which leaves the edited one in state.table as it is.
  model::EntryTable base;
  // The base is only read, so a read-only game serves as well.
  const storage::StorageOutcome loaded = storage::LoadFromExe(
      state.loadSavePath + chosen, base, state.storageUi, storage::ExeAccess::kReadOnly);
  if (!storage::ReportLoadFromExe(loaded, state.storageUi)) return;

  // Set before the prompt opens, because ShowHelp chooses its page by this value.
  state.helpContext = HelpContext::kSavePatchPrompt;
  const std::optional<std::string> typed =
      PromptFileName(state.dialogs, kSavePatchPrompt, kLongestPatchFileName, state.patchFileName);
  if (!typed) return;
  std::string answer = *typed;
  // Comes before the style is chosen: "mymod" becomes "mymod.DEH" and so gives a DeHackEd patch.
  if (platform::SplitPath(answer).extension.empty()) answer += kDefaultExtension;
  // Remembered before the replace question, so a user who answers no is offered the same name next
  // time.
  state.patchFileName = answer;
  if (storage::FileExists(answer) &&
      !state.dialogs.AskYesNo(std::string(storage::kConfirmTitle),
                              answer + std::string(storage::kReplaceQuestionEnd))) {
    return;
  }
  // Case does not matter, so ".BEX" and ".bex" both give a BEX patch; any other extension gives
  // the DeHackEd style.
  const bool bex =
      patch::EqualIgnoringAsciiCase(platform::SplitPath(answer).extension, kBexExtension);
  // The table's texts are taken for the version of the chosen executable, not for the version the
  // table itself came from.
  const patch::PatchExport result =
      patch::ExportPatch(base, patch::TextsForVersion(state.table, base.version.KnownRow()),
                         bex ? patch::PatchStyle::kBex : patch::PatchStyle::kDehacked);
  const platform::FileResult written = patch::WritePatchFile(answer, result.bytes);
  // A failed write shows its own box and returns, so the export report appears only after a
  // successful write.
  if (written != platform::FileResult::kOk) {
    ShowFileFailure(state, written, false);
    return;
  }
  ShowReport(state, kExportTitle, SummaryFirst(patch::ExportReportLines(result)));
}

}  // namespace editor
