/*
 * Drives the patch export and import commands through the editor's menu and checks the screens,
 * the files written and the table in memory. A test body queues keys and Then callbacks; nothing
 * is played until RunMenu, which runs each callback when the script reaches it. Work that must
 * happen between two keys, such as reloading or moving a file, therefore belongs inside a Then,
 * while statements outside one take effect before the first key. The last test calls the report's
 * line breaking directly, without a menu.
 */
#include "editor/patch_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/entry_values.h"
#include "editor/quillon_fixture.h"
#include "model/entry_description.h"
#include "model/entry_store.h"
#include "support/file_bytes.h"

namespace editor::test {
namespace {

const std::string kF7 = platform::key::Extended(platform::key::kF7);
const std::string kF8 = platform::key::Extended(platform::key::kF8);

// Moves each letter 13 places within its case, so 'A' becomes 'N' and 'N' (13 + 13 = 26, modulo 26
// is 0) becomes 'A' again. The length stays the same, so the result fits wherever the original
// did, and a second call restores the original.
std::string Rotated(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>('A' + (c - 'A' + 13) % 26);
    if (c >= 'a' && c <= 'z') c = static_cast<char>('a' + (c - 'a' + 13) % 26);
  }
  return text;
}

// A description that is not found records a failure but does not stop the test, which then goes on
// with entry 0.
int EntryOf(const model::EntryTable& table, const std::string& description) {
  for (int n = 0; n < table.entryCount; ++n) {
    if (model::EntryDescription(table.version.Row(), n) == description) return n;
  }
  ADD_FAILURE() << description;
  return 0;
}

// DOOM.EXE loaded from the test directory, an unmodified copy of it as base/BASE.EXE, and the
// browser in base/.
class PatchCommandsTest : public QuillonTest {
 protected:
  void SetUp() override {
    oldDirectory_ = std::filesystem::current_path();
    // Bare names typed at the patch prompt are relative, so they land in the test directory only
    // while it is the current one. The setting belongs to the whole process, hence the restore in
    // TearDown.
    std::filesystem::current_path(dir.path());
    std::filesystem::create_directories(dir.File("base"));
    const std::string doom = WriteExe("DOOM.EXE", "DOOM 1.9", 4);
    support::WriteFileBytes(dir.File("base/BASE.EXE"), support::ReadFileBytes(doom));
    LoadExe(doom);
    state.loadSavePath = dir.File("base") + "/";
    god = EntryOf(state.table, "CHEAT CODE: toggle degreelessness mode");
  }
  void TearDown() override { std::filesystem::current_path(oldDirectory_); }

  std::string VisibleOf(int n) const { return SplitEntry(state.table, n).visibleText; }
  // Changes the table at once rather than as a queued step, so every edit in a test body precedes
  // the keys.
  void EditEntry(int n, const std::string& text) { model::StoreEntry(state.table, n, text); }
  // F8 on base/BASE.EXE, then the patch name typed over the proposal.
  void ExportAs(const std::string& name) {
    // Enter takes BASE.EXE without moving the cursor because the browser opens in base/. The
    // caller queues the answer to whatever follows the name: a report, an error or the question
    // about replacing.
    Key(kF8);
    Then([&] { EXPECT_TRUE(Showing("UNMODIFIED EXE")); });
    Key(kEnter);
    Then([&] {
      EXPECT_TRUE(Showing("SAVE PATCH AS:"));
      EXPECT_EQ(state.helpContext, HelpContext::kSavePatchPrompt);
    });
    Key(kCtrlBackspace);
    Text(name);
    Key(kEnter);
  }

  int god = 0;

 private:
  std::filesystem::path oldDirectory_;
};

TEST_F(PatchCommandsTest, F8WritesThePatchAndF7TakesItBack) {
  const std::string message = Rotated(VisibleOf(0));
  const std::string cheat = Rotated(VisibleOf(god));
  EditEntry(0, message);
  EditEntry(god, cheat);
  // Copied before the reload below discards the edits, to compare with what the import brings
  // back.
  const model::EntryTable edited = state.table;
  ExportAs("mod");
  Then([&] {
    EXPECT_TRUE(Showing("PATCH EXPORTED"));
    EXPECT_TRUE(Showing("1 text and 1 cheat written, 0 entries left out"));
  });
  Answer(kEnter);
  // The table in memory is now DOOM.EXE's again; the patch changes it back.
  Then([&] {
    LoadExe(dir.File("DOOM.EXE"));
    EXPECT_EQ(VisibleOf(0), Rotated(message));
    support::WriteFileBytes(dir.File("base/notes.txt"), "no patch\n");
    // The export added .DEH to the typed "mod". The patch moves to where the browser opens, and
    // removing BASE.EXE shows that the import works without the unmodified executable.
    std::filesystem::rename(dir.File("mod.DEH"), dir.File("base/mod.DEH"));
    std::filesystem::remove(dir.File("base/BASE.EXE"));
  });
  Key(kF7);
  Then([&] {
    EXPECT_TRUE(Showing("IMPORT FROM PATCH"));
    EXPECT_TRUE(Showing("mod.DEH"));
    EXPECT_FALSE(Showing("notes.txt"));
    // The reload left the table unchanged, so the flag checked at the end can only come from the
    // import.
    EXPECT_FALSE(state.table.changed);
  });
  Key(kEnter);
  Then([&] {
    EXPECT_TRUE(Showing("PATCH IMPORTED"));
    EXPECT_TRUE(Showing("1 text and 1 cheat taken, 0 refused, 0 not matched"));
  });
  Answer(kEnter);
  ExitWithoutSaving();
  RunMenu();
  EXPECT_TRUE(machine.keyboard.ScriptDone());
  EXPECT_TRUE(state.table.changed);
  EXPECT_EQ(state.table.texts, edited.texts);
  EXPECT_EQ(state.patchFileName, "mod.DEH");
}

TEST_F(PatchCommandsTest, F8NamesTheEntriesLeftOut) {
  const char* const kPrompt = "verify quit to dos [%s=random exit message]";
  const int prompt = EntryOf(state.table, kPrompt);
  EditEntry(prompt, "%d?");  // a number where the game fills in a text
  ExportAs("left.deh");
  Then([&] {
    EXPECT_TRUE(Showing("0 texts and 0 cheats written, 1 entry left out"));
    EXPECT_TRUE(Showing("entry " + std::to_string(prompt) + " (" + kPrompt + ") left"));
  });
  Answer(kEnter);
  ExitWithoutSaving();
  RunMenu();
  // The patch file is written even when the only edited entry is left out.
  EXPECT_TRUE(support::PathExists(dir.File("left.deh")));
}

// A name ending in .BEX gives a BEX patch; an existing file is replaced only on yes.
// The unmodified executable is only read, so a read-only one (a game installed by a package
// manager) serves.
TEST_F(PatchCommandsTest, F8TakesAReadOnlyUnmodifiedExecutable) {
  support::MakeReadOnly(dir.File("base/BASE.EXE"));
  const std::string base = support::ReadFileBytes(dir.File("base/BASE.EXE"));
  EditEntry(0, Rotated(VisibleOf(0)));
  ExportAs("ro.deh");
  Then([&] {
    EXPECT_TRUE(Showing("PATCH EXPORTED"));
    EXPECT_TRUE(Showing("1 text and 0 cheats written, 0 entries left out"));
  });
  Answer(kEnter);
  ExitWithoutSaving();
  RunMenu();
  EXPECT_TRUE(machine.keyboard.ScriptDone());
  EXPECT_TRUE(support::PathExists(dir.File("ro.deh")));
  EXPECT_EQ(support::ReadFileBytes(dir.File("base/BASE.EXE")), base);
}

TEST_F(PatchCommandsTest, F8WritesBexAndAsksBeforeReplacing) {
  EditEntry(0, Rotated(VisibleOf(0)));
  support::WriteFileBytes(dir.File("old.deh"), "kept");
  ExportAs("old.deh");
  Then([&] { EXPECT_NE(QuestionText().find("old.deh already exists"), std::string::npos); });
  // Declining ends this export, so the next one starts again from F8.
  Answer("N");
  ExportAs("mod.bex");
  Answer(kEnter);
  ExitWithoutSaving();
  RunMenu();
  EXPECT_TRUE(machine.keyboard.ScriptDone());
  EXPECT_EQ(support::ReadFileBytes(dir.File("old.deh")), "kept");
  const std::string bex = support::ReadFileBytes(dir.File("mod.bex"));
  EXPECT_NE(bex.find("\n[STRINGS]\n"), std::string::npos) << bex;
}

TEST_F(PatchCommandsTest, F8ReportsAPatchThatCannotBeWritten) {
  EditEntry(0, Rotated(VisibleOf(0)));
  ExportAs(dir.File("no/such/folder/mod.deh"));
  Then([&] {
    EXPECT_TRUE(Showing("SAVE ERROR"));
    EXPECT_TRUE(Showing("unable to open file"));
  });
  Answer(kEnter);
  ExitWithoutSaving();
  RunMenu();
  EXPECT_TRUE(machine.keyboard.ScriptDone());
  // A failed export does not create the folders missing from the path.
  EXPECT_FALSE(support::PathExists(dir.File("no")));
}

TEST_F(PatchCommandsTest, F7ReportsAFileThatIsNoPatch) {
  // The name gets past the browser's mask, so the refusal rests on the contents.
  support::WriteFileBytes(dir.File("base/fake.deh"), "Thing 1\nHit points = 3\n");
  const model::EntryTable before = state.table;
  Key(kF7);
  Key(kEnter);
  Then([&] {
    EXPECT_TRUE(Showing("LOAD ERROR"));
    EXPECT_TRUE(Showing("not a DeHackEd or BEX patch"));
  });
  Answer(kEnter);
  ConfirmExit();
  RunMenu();
  EXPECT_TRUE(machine.keyboard.ScriptDone());
  EXPECT_EQ(state.table.texts, before.texts);
}

// Loads no executable, so both keys must refuse before they open a browser.
class PatchCommandsWithoutTableTest : public QuillonTest {};

TEST_F(PatchCommandsWithoutTableTest, BothKeysRefuseWithoutATable) {
  Key(kF7);
  Then([&] {
    EXPECT_TRUE(Showing("there is no entry table loaded in memory to import the patch into!"));
    EXPECT_FALSE(Showing("IMPORT FROM PATCH"));
  });
  Answer(kEnter);
  Key(kF8);
  Then([&] {
    EXPECT_TRUE(Showing("there is no entry table in memory to save!"));
    EXPECT_FALSE(Showing("UNMODIFIED EXE"));
  });
  Answer(kEnter);
  ConfirmExit();
  RunMenu();
  EXPECT_TRUE(machine.keyboard.ScriptDone());
}

TEST(ReportBoxRowsTest, LinesBreakAtBlanksAndWhatDoesNotFitIsCounted) {
  struct Case {
    std::vector<std::string> lines;
    std::vector<std::string> rows;
  };
  // The closing row counts source lines, not wrapped rows, and may exceed the width of 4. In the
  // last case "xx yy" would need two rows, so it is dropped whole and counted with "4", giving 2
  // more lines and only three rows.
  const Case cases[] = {
      {{"one", "two"}, {"one", "two"}},
      {{"aaa bbb ccc"}, {"aaa", "bbb", "ccc"}},
      {{"abcdefgh"}, {"abcd", "efgh"}},
      {{"1", "2", "3", "4"}, {"1", "2", "3", "4"}},
      {{"1", "2", "3", "4", "5"}, {"1", "2", "3", "... and 2 more lines (tbldeh lists them all)"}},
      {{"1", "2", "xx yy", "4"}, {"1", "2", "... and 2 more lines (tbldeh lists them all)"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReportBoxRows(c.lines, 4, 4), c.rows) << c.lines[0];
  }
}

}  // namespace
}  // namespace editor::test
