// Names that lead to a FIFO, a socket, a device or a directory: every service and every load
// and save refuses them at once, and they stay as they were.
#include "support/special_files.h"

#include <gtest/gtest.h>

#include <sstream>

#include "exe_fixture.h"
#include "platform/file_services.h"
#include "storage/exe_loader.h"
#include "storage/exe_writer.h"
#include "storage/file_exists.h"
#include "storage/table_file.h"
#include "support/recording_ui.h"

namespace storage_test {
namespace {

using platform::FileResult;
using support::kSpecialCases;
using support::SpecialCase;
using support::TempDir;

// Bound handed to RunInChild by both tests. Opening a FIFO can wait until its other end is opened,
// so a service that tries a plain open could hang instead of failing.
constexpr double kPromptly = 10;

// Ends each line with "; ", so an empty list gives an empty text and adds nothing to the findings.
std::string Joined(const std::vector<std::string>& lines) {
  std::ostringstream text;
  for (const std::string& line : lines) text << line << "; ";
  return text.str();
}

TEST(SpecialFiles, FileServicesRefuseThemAndLeaveThemAlone) {
  for (const SpecialCase& c : kSpecialCases) {
    SCOPED_TRACE(c.label);
    TempDir dir;
    const std::string special = dir.File("special.etf");
    support::MakeSpecialFile(c.kind, special);
    support::WriteFileBytes(dir.File("plain.etf"), "plain");
    // The checks add to a text instead of using EXPECT macros inside the child. An empty text
    // means that nothing was wrong, and the comparison is made after RunInChild returns.
    const std::string failures = support::RunInChild(kPromptly, [&] {
      std::string found;
      // Any result other than kOk counts as a refusal; which error a service gives is left open.
      const auto expectRefused = [&](const char* service, FileResult result) {
        if (result == FileResult::kOk) found += std::string(service) + " succeeded; ";
      };
      platform::File file;
      expectRefused("OpenForReading", platform::OpenForReading(special, file));
      expectRefused("OpenForReadWrite", platform::OpenForReadWrite(special, file));
      expectRefused("CreateFile", platform::CreateFile(special, file));
      expectRefused("CheckDeletable", platform::CheckDeletable(special));
      // The special file must outlive this call, since the calls after it use the same name. The
      // checks after the child confirm that it is still there.
      expectRefused("DeleteFile", platform::DeleteFile(special));
      expectRefused("RenameFile", platform::RenameFile(special, dir.File("special.old")));
      expectRefused("ReplaceFile", platform::ReplaceFile(dir.File("plain.etf"), special));
      // One File object went through all three opens, so this catches a handle left open by any of
      // them, even one that returned an error.
      if (file.IsOpen()) found += "a file is open; ";
      if (storage::FileExists(special)) found += "FileExists is true; ";
      if (!platform::NamesNonRegularFile(special)) found += "not named a non-regular file; ";
      // The counterpart of the line above: a NamesNonRegularFile that said yes to everything would
      // pass without it.
      if (platform::NamesNonRegularFile(dir.File("plain.etf"))) found += "plain file named so; ";
      return found;
    });
    EXPECT_EQ(failures, "");
    EXPECT_TRUE(support::StillSpecial(c.kind, special));
    // The exact list of names also shows that no special.old came from the rename and that
    // plain.etf was not moved away by the replace.
    EXPECT_EQ(support::DirectoryNames(dir.path()),
              (std::vector<std::string>{"plain.etf", "special.etf"}));
    EXPECT_EQ(support::ReadFileBytes(dir.File("plain.etf")), "plain");
  }
}

// The loads and saves of QUILLON (F3 to F6 and S) and TBLPATCH, through the storage operations.
TEST(SpecialFiles, LoadsAndSavesSayTheFileCannotBeOpened) {
  const std::string cannotOpen = "unable to open file";
  for (const SpecialCase& c : kSpecialCases) {
    SCOPED_TRACE(c.label);
    TempDir dir;
    const std::string special = dir.File("SPECIAL.EXE");
    support::MakeSpecialFile(c.kind, special);
    WriteExe(dir.File("DOOM.EXE"), model::kDoom19Name, 3);
    const std::string answer = support::RunInChild(kPromptly, [&] {
      std::string found;
      model::EntryTable table;
      support::RecordingStorageUi ui;
      if (storage::LoadFromExe(special, table, ui) != storage::StorageOutcome::kCannotOpen) {
        found += "LoadFromExe did not give 1; ";
      }
      if (storage::LoadTableFile(special, table, ui) != storage::StorageOutcome::kCannotOpen) {
        found += "LoadTableFile did not give 1; ";
      }
      // Both loads return kCannotOpen without showing anything, so telling the user is left to the
      // caller.
      if (!ui.events().empty()) found += "loads showed " + Joined(ui.events());
      // The saves below need a table with entries: with none, SaveTableFile stops with its own
      // message before the file matters. It also shows that the refused loads left the table
      // usable.
      if (storage::LoadFromExe(dir.File("DOOM.EXE"), table, ui) !=
          storage::StorageOutcome::kLoaded) {
        found += "the real executable did not load; ";
      }
      ui.Clear();
      if (storage::SaveToExe(special, table, ui) != storage::StorageOutcome::kCannotOpen) {
        found += "SaveToExe did not give 1; ";
      }
      if (!ui.events().empty()) found += "SaveToExe showed " + Joined(ui.events());
      ui.Clear();
      // Unlike the loads and SaveToExe, SaveTableFile shows the message itself. Under kAskFirst no
      // question may come up either, since there is no regular file to replace.
      for (const storage::ReplacePolicy policy :
           {storage::ReplacePolicy::kAskFirst, storage::ReplacePolicy::kReplaceSilently}) {
        storage::SaveTableFile(special, policy, table, ui);
      }
      // One message for each of the two policies. A question or a busy text would be an extra
      // event and break the comparison.
      const std::vector<std::string> expected(2, "MessageBox(SAVE ERROR | " + cannotOpen + ")");
      if (ui.events() != expected) found += "SaveTableFile showed " + Joined(ui.events());
      return found;
    });
    EXPECT_EQ(answer, "");
    EXPECT_TRUE(support::StillSpecial(c.kind, special));
    EXPECT_EQ(support::DirectoryNames(dir.path()),
              (std::vector<std::string>{"DOOM.EXE", "SPECIAL.EXE"}));
  }
}

}  // namespace
}  // namespace storage_test
