/*
 * Loads an executable and saves a table file through HeadlessStorageUi, then reads back what it
 * kept: busy texts, messages and questions, as data instead of windows. The first test runs a load
 * that succeeds, one that fails with a message and one that fails silently; the second loads a
 * table and saves it over an existing file once per answer.
 */
#include "storage/headless_storage_ui.h"

#include <gtest/gtest.h>

#include "exe_fixture.h"
#include "storage/exe_loader.h"
#include "storage/table_file.h"

namespace storage {
namespace {

using support::TempDir;

// A batch program loads an executable with no user interface and gets what would have been
// shown as data.
TEST(HeadlessStorageUi, KeepsWhatALoadWouldHaveShown) {
  TempDir dir;
  storage_test::WriteExe(dir.File("game.exe"), model::kDoom19Name, 3);
  storage_test::WriteExe(dir.File("ro.exe"), model::kDoom19Name, 3);
  support::MakeReadOnly(dir.File("ro.exe"));
  struct Case {
    std::string file;
    StorageOutcome outcome;
    std::vector<std::string> busyTexts;
    std::vector<TitledText> messages;
  };
  const Case cases[] = {
      {"game.exe", StorageOutcome::kLoaded, {"LOADING FROM EXE..."}, {}},
      {"ro.exe",
       StorageOutcome::kFailedAndReported,
       {},
       {{"LOAD ERROR", "an error occurred while loading"}}},
      {"absent.exe", StorageOutcome::kCannotOpen, {}, {}},
  };
  for (const Case& c : cases) {
    model::EntryTable table;
    HeadlessStorageUi ui;
    // The absent file yields an outcome and no message, so a batch program must look at the
    // outcome as well as at messages().
    EXPECT_EQ(LoadFromExe(dir.File(c.file), table, ui), c.outcome) << c.file;
    EXPECT_EQ(ui.busyTexts(), c.busyTexts) << c.file;
    EXPECT_EQ(ui.messages(), c.messages) << c.file;
    EXPECT_FALSE(ui.BusyShowing()) << c.file;
    EXPECT_TRUE(ui.questions().empty());
  }
}

TEST(HeadlessStorageUi, AnswersEveryQuestionAsItWasTold) {
  TempDir dir;
  storage_test::WriteExe(dir.File("game.exe"), model::kDoom1666Name, 3);
  model::EntryTable table;
  HeadlessStorageUi loading;
  ASSERT_EQ(LoadFromExe(dir.File("game.exe"), table, loading), StorageOutcome::kLoaded);
  const std::string name = dir.File("t.etf");
  const std::vector<TitledText> question = {{"CONFIRM", name + " already exists, replace? (Y/N)"}};
  for (const bool answer : {false, true}) {
    // Written anew in each round, because the question depends on the file being there and the
    // answer yes replaces its contents. The answer goes to the constructor of that round's UI.
    support::WriteFileBytes(name, "earlier");
    HeadlessStorageUi ui(answer);
    EXPECT_EQ(SaveTableFile(name, ReplacePolicy::kAskFirst, table, ui),
              answer ? StorageOutcome::kSaved : StorageOutcome::kDeclined);
    EXPECT_EQ(ui.questions(), question);
    EXPECT_EQ(support::ReadFileBytes(name) == "earlier", !answer);
    EXPECT_EQ(ui.busyTexts(),
              answer ? std::vector<std::string>{"SAVING TO ETF..."} : std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace storage
