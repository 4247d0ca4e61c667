#include "tools/tblpatch/tblpatch_run.h"

#include <string>

#include "model/entry_table.h"
#include "screen/text_rules.h"
#include "storage/exe_writer.h"
#include "storage/storage_outcome.h"
#include "storage/table_file.h"
#include "storage_screen/storage_dialogs.h"
#include "tools/tblpatch/tblpatch_boxes.h"
#include "tools/tblpatch/tblpatch_texts.h"

namespace tools::tblpatch {
namespace {

// The whole screen, remembered in a slot that neither of TBLPATCH's boxes uses.
constexpr int kWholeScreenSlot = 6;

void ShowBox(storage::StorageUi& boxes, std::string_view title, std::string_view text) {
  boxes.MessageBox(std::string(title), std::string(text));
}

// The dialogs' boxes, with the screen shown after a busy box is drawn.
class ScreenBoxes : public storage_screen::StorageDialogs {
 public:
  ScreenBoxes(screen::Dialogs& dialogs, const std::function<void()>& showScreen)
      : StorageDialogs(dialogs), showScreen_(showScreen) {}
  void ShowBusy(const std::string& text) override {
    StorageDialogs::ShowBusy(text);
    showScreen_();
  }

 private:
  const std::function<void()>& showScreen_;
};

}  // namespace

int RunPatch(const PatchCommandLine& line, storage::StorageUi& shown) {
  PatchBoxes boxes(shown, line.quiet);
  model::EntryTable table;
  bool help = line.help;
  int status = kPatchDone;
  if (!help) {
    if (line.tableFileName.empty()) {
      ShowBox(boxes, kTableNameMissingTitle, kTableNameMissingText);
      help = true;
      status = kPatchNameMissing;
    } else {
      const storage::StorageOutcome loaded =
          storage::LoadTableFile(line.tableFileName, table, boxes);
      storage::ReportLoadTableFile(loaded, boxes);
      // A record outside the file counts too, though it has no message: the table is
      // incomplete.
      const bool loadFailed = loaded != storage::StorageOutcome::kLoaded;
      if (line.exeName.empty()) {
        ShowBox(boxes, kExeNameMissingTitle, kExeNameMissingText);
        help = true;
        status = kPatchNameMissing;
      } else {
        // After a failed load the save still runs: it reports the table it was left with.
        const storage::StorageOutcome saved = storage::SaveToExe(line.exeName, table, boxes);
        storage::ReportSaveToExe(saved, boxes);
        if (loadFailed || saved != storage::StorageOutcome::kSaved) status = kPatchFailed;
      }
    }
  }
  if (help) ShowBox(boxes, kHelpTitle, kHelpText);
  return status;
}

int RunPatchOnScreen(const PatchCommandLine& line, screen::Drawing& drawing,
                     screen::Dialogs& dialogs, const std::function<void()>& showScreen) {
  drawing.SetFrameCharacters(screen::StandardFrameCharacters());
  drawing.SaveRegion(kWholeScreenSlot, 1, 1, 80, 25);
  if (!line.quiet) drawing.StartPalette();
  ScreenBoxes boxes(dialogs, showScreen);
  const int status = RunPatch(line, boxes);
  drawing.RestoreRegion(kWholeScreenSlot, 1, 1, 80, 25);
  return status;
}

}  // namespace tools::tblpatch
