/*
 * Drives the menu's file keys F2 to F6, S and the exit with scripted keystrokes, then checks the
 * editor state, the screen and the files on disk. A test first queues its keys, answers and Then
 * checks; nothing is played until RunMenu, which works through the queue in order and returns when
 * the script leaves the menu. Expectations placed after RunMenu therefore see the final state,
 * while those inside Then see the moment between two keys. Saved files are read back into fresh
 * tables, so a check never mistakes the table in memory for what was written.
 */
#include "editor/file_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "editor/quillon_fixture.h"
#include "model/entry_description.h"
#include "model/entry_store.h"
#include "model/game_version.h"
#include "storage/exe_loader.h"
#include "storage/table_file.h"
#include "support/file_bytes.h"
#include "support/recording_ui.h"
#include "support/special_files.h"

namespace editor::test {
namespace {

constexpr int kMessage = 5;

class FileCommandsTest : public QuillonTest {
 protected:
  // The working directory belongs to the whole process, so a test that calls WorkIn would
  // otherwise leave the following tests in its own directory. TearDown runs before the fixture is
  // destroyed, so the process has left the test directory by then.
  void SetUp() override { oldDirectory_ = std::filesystem::current_path(); }
  void TearDown() override { std::filesystem::current_path(oldDirectory_); }

  // A new directory in the test directory, as the editor keeps directories: ending in "/".
  std::string Folder(const std::string& name) {
    std::filesystem::create_directories(dir.File(name));
    return dir.File(name) + "/";
  }
  // Loads from disk into a table of its own and leaves state.table alone. If the loader reported
  // anything, its first event has to be the busy notice; an error box in that place fails the
  // test.
  static model::EntryTable ReadExe(const std::string& path) {
    model::EntryTable table;
    support::RecordingStorageUi ui;
    EXPECT_EQ(storage::ResultCode(storage::LoadFromExe(path, table, ui)), 0) << path;
    EXPECT_TRUE(ui.events().empty() || ui.events().front().rfind("ShowBusy", 0) == 0);
    return table;
  }
  // A relative path is resolved against the working directory, so a test that passes one has to
  // call WorkIn first.
  static model::EntryTable ReadTable(const std::string& path) {
    model::EntryTable table;
    support::RecordingStorageUi ui;
    EXPECT_EQ(storage::ResultCode(storage::LoadTableFile(path, table, ui)), 0) << path;
    return table;
  }
  // Returns void because ASSERT_TRUE needs that. The check covers only that the file exists; the
  // tests that load it prove its contents.
  static void WriteTable(const std::string& path, model::EntryTable& table) {
    support::RecordingStorageUi ui;
    storage::SaveTableFile(path, storage::ReplacePolicy::kReplaceSilently, table, ui);
    ASSERT_TRUE(support::PathExists(path));
  }
  // Changes entry number of the loaded table as the entry editor would.
  void EditEntry(int number, const std::string& text) {
    // The tests rely on this raising table.changed: without the flag, neither a load nor the exit
    // would ask whether to save.
    model::StoreEntry(state.table, number, text);
  }
  void WorkIn(const std::string& directory) { std::filesystem::current_path(directory); }

 private:
  std::filesystem::path oldDirectory_;
};

// The parameter is the answer to the save question, true for yes. WithParamInterface adds it to a
// fixture that is not itself parameterized.
class LoadAfterEditCases : public FileCommandsTest, public ::testing::WithParamInterface<bool> {};

// The file is chosen first; then the question; yes saves the old table into its own file.
TEST_P(LoadAfterEditCases, F3AsksAfterTheBrowserAndSavesTheOldTableOnYes) {
  const bool saveFirst = GetParam();
  const std::string oldExe = WriteExe("OLD.EXE", "DOOM 1.9", 1);
  const std::string oldBytes = support::ReadFileBytes(oldExe);
  const std::string newFolder = Folder("new");
  const std::string newExe = newFolder + "NEW.EXE";
  // WriteExe puts its file into the test directory, so the image is copied into a folder of its
  // own, where ENTER in the browser can pick nothing else.
  support::WriteFileBytes(newExe, support::ReadFileBytes(WriteExe("tmp", "ULTIMATE DOOM 1.9", 2)));
  std::filesystem::remove(dir.File("tmp"));
  LoadExe(oldExe);
  EditEntry(kMessage, "Edited text");
  state.loadSavePath = newFolder;
  // Moves the selection away from the top, so that the zeros expected after the load prove a
  // reset.
  Goto("40");
  Key(kF3);
  // The edit is already pending here, yet the question must wait until a file is chosen.
  Then([&] {
    EXPECT_TRUE(Showing("LOAD FROM EXE"));
    EXPECT_FALSE(Showing("do you want to save it"));
  });
  Key(kEnter);
  Then([&] { EXPECT_TRUE(Showing("do you want to save it")); });
  Answer(saveFirst ? "Y" : "N");
  Then([&] {
    EXPECT_EQ(state.table.version.Text(), "ULTIMATE DOOM 1.9");
    EXPECT_EQ(state.currentFile, newExe);
    EXPECT_EQ(state.currentFileKind, FileKind::kExecutableFile);
    EXPECT_EQ(state.selectedEntry, 0);
    EXPECT_EQ(state.firstVisibleEntry, 0);
    EXPECT_FALSE(state.table.changed);
    EXPECT_NE(Row(1).find("ULTIMATE DOOM 1.9"), std::string::npos);
  });
  ConfirmExit();
  RunMenu();
  EXPECT_TRUE(machine.keyboard.ScriptDone());
  if (saveFirst) {
    // "Edited text" has 11 characters, so 12 are compared: the final zero shows that nothing of
    // the former, perhaps longer, text follows. The other tests that read an edit back count in
    // the same way.
    EXPECT_EQ(ReadExe(oldExe).texts[kMessage].substr(0, 12), std::string("Edited text") + '\0');
  } else {
    EXPECT_EQ(support::ReadFileBytes(oldExe), oldBytes);
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, LoadAfterEditCases, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "yes" : "no"; });

TEST_F(FileCommandsTest, F3OnAnUnknownExecutableKeepsTableFileAndSelection) {
  LoadExe(WriteExe("DOOM.EXE", "DOOM 1.9"));
  // A copy, because state.table is the very object that a failed load might have touched.
  const model::EntryTable before = state.table;
  const std::string folder = Folder("other");
  // 4096 equal bytes match no version the loader knows, so choosing this file leads to the error
  // box.
  support::WriteFileBytes(folder + "SETUP.EXE", std::string(4096, 'M'));
  state.loadSavePath = folder;
  Goto("30");
  Key(kF3);
  Key(kEnter);
  Then([&] {
    EXPECT_TRUE(Showing("LOAD ERROR"));
    EXPECT_TRUE(Showing("not a DOOM EXE or isn't version 1.666, 1.9 or ULTIMATE DOOM 1.9"));
  });
  Answer(kEnter);
  ConfirmExit();
  RunMenu();
  EXPECT_EQ(state.currentFile, dir.File("DOOM.EXE"));
  EXPECT_EQ(state.selectedEntry, 30);
  EXPECT_EQ(state.table.texts, before.texts);
  EXPECT_EQ(state.table.version.Text(), "DOOM 1.9");
}

TEST_F(FileCommandsTest, AbortedBrowserLoadsNothingAndAsksNothing) {
  LoadExe(WriteExe("DOOM.EXE", "DOOM 1.9"));
  // The unsaved edit is what could make a question appear, so it has to be in place before the
  // three browsers are opened and left.
  EditEntry(kMessage, "Edited");
  Key(kF3);
  Key(kEscape);
  Key(kF5);
  Key(kEscape);
  Key(kF4);
  Key(kEscape);
  Then([&] { EXPECT_EQ(state.table.texts[kMessage].substr(0, 6), "Edited"); });
  ExitWithoutSaving();
  RunMenu();
  EXPECT_TRUE(machine.keyboard.ScriptDone());
  EXPECT_EQ(state.currentFile, dir.File("DOOM.EXE"));
}

// F2 inside the browser changes the directory of the command in progress and of later ones.
TEST_F(FileCommandsTest, F2InsideTheBrowserChangesTheLoadSaveDirectory) {
  const std::string folder = Folder("games");
  support::WriteFileBytes(folder + "DOOM.EXE",
                          support::ReadFileBytes(WriteExe("x.bin", "DOOM 1.9")));
  Key(kF3);
  // The directory set at the start offers nothing to load, so the file name that shows up after F2
  // can only come from the new one.
  Then([&] { EXPECT_TRUE(Showing("no files")); });
  Key(kF2);
  // Clears the proposed directory; text typed without this would be appended to it.
  Key(kCtrlBackspace);
  Text(dir.File("games"));
  Key(kEnter);
  Then([&] { EXPECT_TRUE(Showing("DOOM.EXE")); });
  Key(kEnter);
  ConfirmExit();
  RunMenu();
  // The name was typed without its final "/", and the editor added it.
  EXPECT_EQ(state.loadSavePath, folder);
  EXPECT_EQ(state.currentFile, folder + "DOOM.EXE");
  EXPECT_EQ(state.table.version.Text(), "DOOM 1.9");
}

TEST_F(FileCommandsTest, F2InTheMenuAppendsTheSeparator) {
  Key(kF2);
  Key(kCtrlBackspace);
  // The test does not create this directory: F2 takes the name as typed and adds only the
  // separator.
  Text("/games/doom");
  Key(kEnter);
  Then([&] { EXPECT_EQ(state.loadSavePath, "/games/doom/"); });
  Key(kF2);
  Key(kEscape);
  Then([&] { EXPECT_EQ(state.loadSavePath, "/games/doom/"); });
  ConfirmExit();
  RunMenu();
}

// F4 converts into an executable of another version; the current file stays the one the
// table came from, and S writes there.
TEST_F(FileCommandsTest, F4ConvertsIntoAnotherVersionAndSStillWritesTheCurrentFile) {
  const std::string doom = WriteExe("DOOM.EXE", "DOOM 1.9", 1);
  const std::string folder = Folder("ultimate");
  const std::string ultimate = folder + "ULT.EXE";
  support::WriteFileBytes(ultimate,
                          support::ReadFileBytes(WriteExe("u.bin", "ULTIMATE DOOM 1.9", 2)));
  LoadExe(doom);
  // Taken before F4 runs, to prove that the conversion leaves the current file byte for byte as it
  // was.
  const std::string doomBytes = support::ReadFileBytes(doom);
  EditEntry(0, "Converted");
  state.loadSavePath = folder;
  Goto("9");
  Key(kF4);
  Then([&] { EXPECT_TRUE(Showing("SAVE TO EXE")); });
  Key(kEnter);
  Then([&] {
    EXPECT_EQ(state.currentFile, doom);
    EXPECT_EQ(state.currentFileKind, FileKind::kExecutableFile);
    EXPECT_EQ(state.selectedEntry, 9);
    EXPECT_EQ(state.table.version.Text(), "DOOM 1.9");
    // F4 counts as a save: the flag is cleared although DOOM.EXE does not hold the edit yet.
    EXPECT_FALSE(state.table.changed);
    EXPECT_EQ(support::ReadFileBytes(doom), doomBytes) << "F4 wrote into the current file";
    // Made between F4 and S, so this text can reach DOOM.EXE only through S. It also raises the
    // changed flag again.
    EditEntry(1, "Saved with S");
  });
  Key("S");
  ConfirmExit();
  RunMenu();
  EXPECT_TRUE(machine.keyboard.ScriptDone());

  const model::EntryTable written = ReadExe(ultimate);
  const std::string description = model::EntryDescription(model::FindGameVersion("DOOM 1.9"), 0);
  // An entry may have another number in the other version, so the counterpart of entry 0 is looked
  // up by its description. Without a match this stays -1, and the ASSERT stops the test before it
  // is used as an index.
  int paired = -1;
  for (int n = 0; n < written.entryCount; ++n) {
    if (model::EntryDescription(model::FindGameVersion("ULTIMATE DOOM 1.9"), n) == description)
      paired = n;
  }
  ASSERT_GE(paired, 0);
  EXPECT_EQ(written.texts[paired].substr(0, 10), std::string("Converted") + '\0');
  const model::EntryTable current = ReadExe(doom);
  EXPECT_EQ(current.texts[1].substr(0, 13), std::string("Saved with S") + '\0');
}

// The cases are built when the tests are registered, before a fixture has made its directory,
// hence the "@" that is filled in later.
struct SaveAsCase {
  const char* label;
  std::string answer;    // typed over an empty proposal; a leading "@" stands for the test folder
  std::string fileName;  // the name kept and written, "@" as above
};

void PrintTo(const SaveAsCase& c, std::ostream* out) {
  *out << c.label;
}

class SaveAsCases : public FileCommandsTest, public ::testing::WithParamInterface<SaveAsCase> {
 protected:
  // Replaces only a leading "@", so "@/NEW.TBL" becomes the test directory followed by "/NEW.TBL".
  // An empty answer stays empty.
  std::string Expand(const std::string& text) {
    return !text.empty() && text[0] == '@' ? dir.path() + text.substr(1) : text;
  }
};

// A name without any dot gets ".ETF"; every other name is used as typed, in the working
// directory when it names none.
TEST_P(SaveAsCases, CompletesTheNameAndSavesThere) {
  const SaveAsCase& c = GetParam();
  // Gives the cases a directory whose own name contains a dot.
  std::filesystem::create_directories(dir.File("d.x"));
  LoadExe(WriteExe("DOOM.EXE", "DOOM 1.9"));
  // Makes relative answers land in the test directory, both when the editor saves and when
  // ReadTable opens the same name below.
  WorkIn(dir.path());
  Key(kF6);
  Then([&] {
    EXPECT_TRUE(Showing("SAVE ENTRY TABLE AS:"));
    EXPECT_EQ(state.helpContext, HelpContext::kSaveAsPrompt);
  });
  Text(Expand(c.answer));
  Key(kEnter);
  ConfirmExit();
  RunMenu();
  EXPECT_TRUE(machine.keyboard.ScriptDone());
  const std::string expected = Expand(c.fileName);
  EXPECT_EQ(state.tableFileName, expected);
  ASSERT_TRUE(support::PathExists(expected[0] == '/' ? expected : dir.File(expected)));
  EXPECT_EQ(ReadTable(expected).texts[3], state.table.texts[3]);
  // Saving under a new name does not make that file the current one; S would still write the
  // executable.
  EXPECT_EQ(state.currentFile, dir.File("DOOM.EXE"));
  EXPECT_EQ(state.currentFileKind, FileKind::kExecutableFile);
}

// The dot is looked for in the whole answer, directories included: "d.x/NAME" has one and gets no
// extension, while "MYTABLE" has none and becomes "MYTABLE.ETF". An empty answer has none either,
// which leaves just ".ETF".
INSTANTIATE_TEST_SUITE_P(
    Names, SaveAsCases,
    ::testing::Values(SaveAsCase{"bare_name", "MYTABLE", "MYTABLE.ETF"},
                      SaveAsCase{"empty_answer", "", ".ETF"},
                      SaveAsCase{"other_extension", "@/NEW.TBL", "@/NEW.TBL"},
                      SaveAsCase{"lower_case_extension", "mine.etf", "mine.etf"},
                      SaveAsCase{"dot_only_in_directory", "d.x/NAME", "d.x/NAME"},
                      SaveAsCase{"full_name_without_dot", "@/d.x/../T", "@/d.x/../T"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(FileCommandsTest, SecondF6ProposesThePreviousNameAndAsksBeforeReplacing) {
  LoadExe(WriteExe("DOOM.EXE", "DOOM 1.9"));
  WorkIn(dir.path());
  Key(kF6);
  Text("first");
  Key(kEnter);
  Then([&] {
    EXPECT_EQ(state.tableFileName, "first.ETF");
    // Edited after the first save, so the file and the table differ and the answers N and Y lead
    // to different contents.
    EditEntry(kMessage, "Second");
  });
  Key(kF6);
  Key(kEnter);  // the proposal as it stands
  Then([&] {
    EXPECT_NE(QuestionText().find("first.ETF already exists, replace? (Y/N)"), std::string::npos)
        << QuestionText();
  });
  Answer("N");
  Then([&] {
    // DOOM.EXE has not been written since it was loaded, so it still supplies the text that
    // first.ETF must have kept.
    EXPECT_EQ(ReadTable(dir.File("first.ETF")).texts[kMessage],
              ReadExe(dir.File("DOOM.EXE")).texts[kMessage]);
    EXPECT_TRUE(state.table.changed);
  });
  Key(kF6);
  Key(kEnter);
  Answer("Y");
  ConfirmExit();
  RunMenu();
  EXPECT_TRUE(machine.keyboard.ScriptDone());
  EXPECT_EQ(ReadTable(dir.File("first.ETF")).texts[kMessage].substr(0, 7),
            std::string("Second") + '\0');
  EXPECT_FALSE(state.table.changed);
}

TEST_F(FileCommandsTest, F6AfterF5ProposesTheLoadedTablesFullName) {
  LoadExe(WriteExe("DOOM.EXE", "DOOM 1.9"));
  const std::string folder = Folder("tables");
  // Puts exactly one table file into the folder, which ENTER in the F5 browser then picks.
  WriteTable(folder + "E1.ETF", state.table);
  state.loadSavePath = folder;
  Key(kF6);  // after a load from an executable: nothing proposed
  Then([&] {
    EXPECT_EQ(Row(11, 25, 56), std::string(32, ' '));
    EXPECT_EQ(Row(12, 24, 56), std::string(33, ' '));
  });
  Key(kEscape);
  Key(kF5);
  Then([&] { EXPECT_TRUE(Showing("LOAD FROM ENTRY TABLE")); });
  Key(kEnter);
  Then([&] {
    EXPECT_EQ(state.currentFile, folder + "E1.ETF");
    EXPECT_EQ(state.currentFileKind, FileKind::kTableFile);
    // F5 stores the full path, not the bare name, and the replace question after F6 has to repeat
    // it.
    EXPECT_EQ(state.tableFileName, folder + "E1.ETF");
  });
  Key(kF6);
  Key(kEnter);
  Then([&] {
    EXPECT_NE(QuestionText().find(folder + "E1.ETF already exists, replace? (Y/N)"),
              std::string::npos)
        << QuestionText();
  });
  Answer("N");
  ConfirmExit();
  RunMenu();
  EXPECT_TRUE(machine.keyboard.ScriptDone());
}

TEST_F(FileCommandsTest, F5KeepsTheNameOfAFailedLoad) {
  LoadExe(WriteExe("DOOM.EXE", "DOOM 1.9"));
  const std::string folder = Folder("tables");
  support::WriteFileBytes(folder + "BAD.ETF", "not a table at all");
  state.loadSavePath = folder;
  Key(kF5);
  Key(kEnter);
  Then([&] { EXPECT_TRUE(Showing("file is not a entry table")); });
  Answer(kEnter);
  ConfirmExit();
  RunMenu();
  // The name proposed by F6 changes with the choice itself, whereas the current file, its kind and
  // the table change only when the load succeeds.
  EXPECT_EQ(state.tableFileName, folder + "BAD.ETF");
  EXPECT_EQ(state.currentFile, dir.File("DOOM.EXE"));
  EXPECT_EQ(state.currentFileKind, FileKind::kExecutableFile);
  EXPECT_EQ(state.table.version.Text(), "DOOM 1.9");
}

TEST_F(FileCommandsTest, F5AfterAnEditAsksAndYesReplacesTheCurrentTableFileWithoutAsking) {
  LoadExe(WriteExe("DOOM.EXE", "DOOM 1.9"));
  const std::string folder = Folder("tables");
  WriteTable(folder + "A.ETF", state.table);
  state.loadSavePath = folder;
  Key(kF5);
  Key(kEnter);  // the only table file: A.ETF is now the current file
  // The edit waits until A.ETF is the current file, since that is where a yes to the question
  // saves.
  Then([&] { EditEntry(kMessage, "Into A"); });
  Key(kF5);
  Key(kEnter);
  Then([&] { EXPECT_TRUE(Showing("do you want to save it")); });
  Answer("Y");  // saves A.ETF without a replace question, then loads it again
  ConfirmExit();
  RunMenu();
  EXPECT_TRUE(machine.keyboard.ScriptDone());
  // The text went from memory into A.ETF and back through the second load. If the load came before
  // the save, the edit would be gone.
  EXPECT_EQ(state.table.texts[kMessage].substr(0, 7), std::string("Into A") + '\0');
  EXPECT_FALSE(state.table.changed);
}

TEST_F(FileCommandsTest, SWritesAnExecutableCurrentFile) {
  const std::string exe = WriteExe("DOOM.EXE", "DOOM 1.9");
  LoadExe(exe);
  EditEntry(kMessage, "Saved");
  // Lower case here and upper case in the next test: the menu takes both.
  Key("s");
  Then([&] { EXPECT_FALSE(state.table.changed); });
  ConfirmExit();
  RunMenu();
  EXPECT_TRUE(machine.keyboard.ScriptDone());
  EXPECT_EQ(ReadExe(exe).texts[kMessage].substr(0, 6), std::string("Saved") + '\0');
}

TEST_F(FileCommandsTest, SReplacesATableCurrentFileWithoutAsking) {
  LoadExe(WriteExe("DOOM.EXE", "DOOM 1.9"));
  const std::string table = dir.File("T.ETF");
  WriteTable(table, state.table);
  // Makes the table file current by hand. The kind has to change along with the name, because S
  // saves by kind: as an executable or as a table file.
  state.currentFile = table;
  state.currentFileKind = FileKind::kTableFile;
  EditEntry(kMessage, "Replaced");
  Key("S");
  ConfirmExit();
  RunMenu();
  EXPECT_TRUE(machine.keyboard.ScriptDone());
  EXPECT_EQ(ReadTable(table).texts[kMessage].substr(0, 9), std::string("Replaced") + '\0');
}

// The current file has become a FIFO (or a socket, a device, a directory) since it was loaded:
// S says at once that it cannot be opened, for either kind of current file, and leaves it.
TEST_F(FileCommandsTest, SIntoANameThatIsNoLongerARegularFileCannotOpenIt) {
  LoadExe(WriteExe("DOOM.EXE", "DOOM 1.9"));
  for (const support::SpecialCase& c : support::kSpecialCases) {
    for (const FileKind kind : {FileKind::kExecutableFile, FileKind::kTableFile}) {
      SCOPED_TRACE(std::string(c.label) +
                   (kind == FileKind::kTableFile ? ", table file" : ", executable"));
      const std::string special = dir.File(kind == FileKind::kTableFile ? "NOW.ETF" : "NOW.EXE");
      support::MakeSpecialFile(c.kind, special);
      state.currentFile = special;
      state.currentFileKind = kind;
      EditEntry(kMessage, "Edited");
      // Opening a FIFO that has no reader can block, so the menu runs through RunInChild and
      // cannot hold up the whole suite. The findings come back as a string; an empty one means
      // that the error box was shown and the table still counts as changed.
      const std::string answer = support::RunInChild(10, [&] {
        std::string seen = "no message";
        Key("S");
        Then([&] {
          if (Showing("SAVE ERROR") && Showing("unable to open file")) seen.clear();
        });
        Answer(kEnter);
        Then([&] {
          // Appended rather than assigned, so a missing message and a wrongly cleared flag are
          // both reported.
          if (!state.table.changed) seen += "; the table counts as saved";
        });
        ExitWithoutSaving();
        RunMenu();
        return seen;
      });
      EXPECT_EQ(answer, "");
      EXPECT_TRUE(support::StillSpecial(c.kind, special));
      // Frees the name, since later rounds create their own special file under it.
      std::filesystem::remove(special);
    }
  }
}

// Only a table with entries whose entry 0 holds something is saved; otherwise S is silent.
TEST_F(FileCommandsTest, SWithoutALoadedTableDoesNothing) {
  const std::string exe = WriteExe("DOOM.EXE", "DOOM 1.9");
  const std::string bytes = support::ReadFileBytes(exe);
  // The first round has a table without entries, the second one with DOOM 1.9's shape but nothing
  // in entry 0; both have to be refused.
  for (bool shapedButEmpty : {false, true}) {
    state.table = model::EntryTable{};
    if (shapedButEmpty) MakeDoom19ShapedTable();
    // Set by hand because no edit was made. Without it the exit would skip the guard's question,
    // and the second Y would have nothing to answer.
    state.table.changed = true;
    state.currentFile = exe;
    Key("s");
    Key(kEscape);
    Answer("Y");
    Answer("Y");  // the guard's yes saves nothing either
    RunMenu();
    EXPECT_TRUE(machine.keyboard.ScriptDone());
    // Still set after both the S key and the guard's yes, so neither counted as a save.
    EXPECT_TRUE(state.table.changed);
  }
  EXPECT_EQ(support::ReadFileBytes(exe), bytes);
  EXPECT_TRUE(machine.speaker.tones.empty()) << "a message box was shown";
}

TEST_F(FileCommandsTest, F4AndF6WithoutATableShowTheStoragesMessage) {
  const std::string folder = Folder("games");
  support::WriteFileBytes(folder + "DOOM.EXE",
                          support::ReadFileBytes(WriteExe("x.bin", "DOOM 1.9")));
  state.loadSavePath = folder;
  WorkIn(dir.path());
  Key(kF4);
  Key(kEnter);
  // F4's message says "loaded in memory" and F6's only "in memory", so each check also tells which
  // command refused.
  Then([&] { EXPECT_TRUE(Showing("there is no entry table loaded in memory to save!")); });
  Answer(kEnter);
  Key(kF6);
  Text("none");
  Key(kEnter);
  Then([&] { EXPECT_TRUE(Showing("there is no entry table in memory to save!")); });
  Answer(kEnter);
  ConfirmExit();
  RunMenu();
  EXPECT_TRUE(machine.keyboard.ScriptDone());
  // The typed name "none" would have become "none.ETF"; the refusal must not leave even an empty
  // file behind.
  EXPECT_FALSE(support::PathExists(dir.File("none.ETF")));
}

TEST_F(FileCommandsTest, ExitWithYesToTheGuardSavesIntoTheCurrentFile) {
  const std::string exe = WriteExe("DOOM.EXE", "DOOM 1.9");
  LoadExe(exe);
  EditEntry(kMessage, "At exit");
  Key(kEscape);
  // Confirms the exit itself; only then does the guard ask about the unsaved edit, which takes the
  // second Y.
  Answer("Y");
  Then([&] { EXPECT_TRUE(Showing("do you want to save it")); });
  Answer("Y");
  RunMenu();
  EXPECT_TRUE(machine.keyboard.ScriptDone());
  EXPECT_EQ(ReadExe(exe).texts[kMessage].substr(0, 8), std::string("At exit") + '\0');
}

}  // namespace
}  // namespace editor::test
