/*
 * Checks how the editor starts: reading the command line, choosing the character map, answering
 * without a terminal, and full runs against a scripted keyboard. The first tests call plain
 * functions and compare results. The later ones queue keys and checks first and then call Run,
 * which starts the program, so a check inside Then is executed only when the script reaches it.
 * Run also requires that the script is used up and that the user's screen and cursor are back.
 */
#include "editor/quillon_start.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "editor/quillon_fixture.h"
#include "storage/exe_loader.h"
#include "storage/table_file.h"
#include "support/file_bytes.h"
#include "support/recording_ui.h"
#include "support/temp_dir.h"

namespace editor::test {
namespace {

using Arguments = std::vector<std::string>;

struct HelpRequestCase {
  const char* argument;
  bool help;
};

class HelpRequestCases : public ::testing::TestWithParam<HelpRequestCase> {};

TEST_P(HelpRequestCases, AreExactArgumentsInAnyCase) {
  EXPECT_EQ(IsHelpRequest(GetParam().argument), GetParam().help) << GetParam().argument;
}

// The false rows are near misses: "-help" has one dash too few, "/helpme" runs on, and "a/?" and
// the long path only contain a request. A search for a part of the word would fail on them.
INSTANTIATE_TEST_SUITE_P(
    Arguments, HelpRequestCases,
    ::testing::Values(HelpRequestCase{"/?", true}, HelpRequestCase{"-?", true},
                      HelpRequestCase{"-h", true}, HelpRequestCase{"-H", true},
                      HelpRequestCase{"--help", true}, HelpRequestCase{"--HELP", true},
                      HelpRequestCase{"/help", true}, HelpRequestCase{"/Help", true},
                      HelpRequestCase{"help", false}, HelpRequestCase{"-help", false},
                      HelpRequestCase{"/helpme", false}, HelpRequestCase{"?", false},
                      HelpRequestCase{"/games/help/doom.exe", false}, HelpRequestCase{"a/?", false},
                      HelpRequestCase{"", false}));

// The words are joined by one blank, so an unquoted name with a blank in it still arrives whole. A
// help request counts at any position, here after a file name.
TEST(ReadCommandLine, JoinsTheArgumentsIntoOneNameUnlessOneAsksForHelp) {
  EXPECT_TRUE(ReadCommandLine({"doom.exe", "/HELP"}).helpRequest);
  EXPECT_TRUE(ReadCommandLine({"-?"}).helpRequest);
  const CommandLine joined = ReadCommandLine({"My", "Games/doom.exe"});
  EXPECT_FALSE(joined.helpRequest);
  EXPECT_EQ(joined.fileName, "My Games/doom.exe");
  // The trailing blank is kept, which matters later: the name then no longer ends in .exe.
  EXPECT_EQ(ReadCommandLine({"doom.exe "}).fileName, "doom.exe ");
  EXPECT_EQ(ReadCommandLine({}).fileName, "");
  EXPECT_FALSE(ReadCommandLine({}).helpRequest);
}

TEST(ReadCommandLine, VersionRequestWinsAndNamesMayBeginWithADash) {
  // A version request beats a help request before it and drops the file name, even with words on
  // both sides.
  for (const Arguments& arguments : {Arguments{"--version"}, Arguments{"-h", "--version"},
                                     Arguments{"doom.exe", "--version", "x"}}) {
    SCOPED_TRACE(::testing::PrintToString(arguments));
    const CommandLine line = ReadCommandLine(arguments);
    EXPECT_TRUE(line.versionRequest);
    EXPECT_FALSE(line.helpRequest);
    EXPECT_EQ(line.fileName, "");
  }
  // Unlike the help words, --version must match in case and in both dashes.
  for (const Arguments& arguments : {Arguments{"--VERSION"}, Arguments{"-version"}}) {
    EXPECT_FALSE(ReadCommandLine(arguments).versionRequest) << arguments[0];
  }
  // Every other word is part of the one name, as typed.
  const CommandLine dashed = ReadCommandLine({"-t.etf", "--", "-q"});
  EXPECT_FALSE(dashed.versionRequest);
  EXPECT_FALSE(dashed.helpRequest);
  EXPECT_EQ(dashed.fileName, "-t.etf -- -q");
}

TEST(ReadCommandLine, CharmapNamesTheMapAndTheOtherWordsStayTheName) {
  struct Case {
    Arguments arguments;
    std::string characterMap, fileName;
    bool fault;
  };
  // The option and its value are taken out before the rest is joined, so "My" and "Games/doom.exe"
  // meet across the removed pair. When the option comes twice the last map wins. Without a value
  // the fault is set, yet the file name is still read.
  const Case cases[] = {
      {{"--charmap", "ru-keyboard", "doom.exe"}, "ru-keyboard", "doom.exe", false},
      {{"My", "--charmap", "maps/cp866.txt", "Games/doom.exe"},
       "maps/cp866.txt",
       "My Games/doom.exe",
       false},
      {{"doom.exe", "--charmap=ascii"}, "ascii", "doom.exe", false},
      {{"--charmap", "ascii", "--charmap", "ru-keyboard"}, "ru-keyboard", "", false},
      // The word after --charmap is the map even when it begins with a dash.
      {{"--charmap", "-maps/x.txt", "doom.exe"}, "-maps/x.txt", "doom.exe", false},
      {{"doom.exe", "--charmap"}, "", "doom.exe", true},
      // Only the option as written: other spellings are part of the name.
      {{"--CHARMAP", "x"}, "", "--CHARMAP x", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    const CommandLine line = ReadCommandLine(c.arguments);
    EXPECT_EQ(line.characterMap, c.characterMap);
    EXPECT_EQ(line.fileName, c.fileName);
    EXPECT_EQ(!line.fault.empty(), c.fault) << line.fault;
  }
}

TEST(CommandLineCharacterMap, GivesTheNamedMapOrSaysWhatIsWrong) {
  support::TempDir dir;
  support::WriteFileBytes(dir.File("cyr.txt"), "0x61\t0x0430\n");
  support::WriteFileBytes(dir.File("bad.txt"), "0x61\tletter\n");
  struct Case {
    Arguments arguments;
    std::string mapName;  // empty when refused
    std::string error;    // a part of the line on err
  };
  const Case cases[] = {
      {{"doom.exe"}, "cp437", ""},
      {{"--charmap", "ru-keyboard"}, "ru-keyboard", ""},
      {{"--charmap", dir.File("cyr.txt")}, "cyr.txt", ""},
      {{"--charmap", dir.File("bad.txt")}, "", "is not a mapping file: line 1: "},
      {{"--charmap", "koi8"}, "", "quillon: no character map koi8: no built-in map"},
      {{"--charmap"}, "", "quillon: --charmap needs a character map"},
      // A help request needs no map.
      {{"--charmap", "koi8", "/?"}, "cp437", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    std::string err;
    const model::CharacterMap* map = CommandLineCharacterMap(ReadCommandLine(c.arguments), err);
    // An empty mapName selects the refusal branch: a null map and a message that ends its line.
    // Otherwise err must stay empty.
    if (c.mapName.empty()) {
      EXPECT_EQ(map, nullptr);
      EXPECT_NE(err.find(c.error), std::string::npos) << err;
      EXPECT_TRUE(err.ends_with("\n")) << err;
    } else {
      // The assertion has to stop the test, since the next line reads through the pointer.
      ASSERT_NE(map, nullptr) << err;
      // A map read from a file goes by its file name without the directory, so the full path of
      // cyr.txt gives "cyr.txt".
      EXPECT_EQ(map->Name(), c.mapName);
      EXPECT_EQ(err, "");
    }
  }
}

TEST(IsExecutableName, TestsTheExtensionInAnyCase) {
  for (const char* name : {"doom.exe", "DOOM.EXE", "Doom.Exe", "/games/doom/doom.eXe"}) {
    EXPECT_TRUE(IsExecutableName(name)) << name;
  }
  // Only the very end of the name counts: a blank or .bak after .exe, or .exe in a folder's name,
  // makes it something else.
  for (const char* name : {"doom.exe ", "DOOM", "tables/e1.etf", "dir.exe/DOOM", "doom.exe.bak"}) {
    EXPECT_FALSE(IsExecutableName(name)) << name;
  }
}

// Help needs no screen, so it goes to standard output with exit code 0 and nothing on standard
// error.
TEST(RunWithoutTerminal, PrintsTheHelpPageForAHelpRequest) {
  std::ostringstream out, err;
  EXPECT_EQ(RunWithoutTerminal({"--help"}, out, err), 0);
  EXPECT_EQ(out.str(),
            "HELP - COMMAND LINE\n\nUSE: QUILLON [DOOM EXE filename]\n\n\n\n"
            "Enter the DOOM EXE filename that you want to load when\n"
            "Quillon starts, at the command line\n\n"
            "--charmap NAME|FILE - Show and type entry texts through a character\n"
            "  map: cp437 (the default), ascii, ru-keyboard or a mapping file\n");
  EXPECT_EQ(err.str(), "");
}

TEST(RunWithoutTerminal, RefusesEverythingElseOnStandardError) {
  // No arguments at all are refused just like a file name: exit code 2 and an empty standard
  // output.
  for (const Arguments& arguments : {Arguments{}, Arguments{"doom.exe"}}) {
    std::ostringstream out, err;
    EXPECT_EQ(RunWithoutTerminal(arguments, out, err), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("QUILLON needs an interactive terminal"), std::string::npos);
  }
}

TEST(RunWithoutTerminal, NamesAnUnfitTerminalType) {
  struct Case {
    std::string terminalType;
    std::string named;
  };
  // An empty type is reported as not set instead of as "TERM=" with nothing after it.
  for (const Case& c : {Case{"dumb", "(TERM=dumb)"}, Case{"", "(TERM is not set)"}}) {
    std::ostringstream out, err;
    EXPECT_EQ(RunWithoutTerminal({"doom.exe"}, out, err, NoScreen{true, c.terminalType}), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("the terminal type cannot place the cursor " + c.named),
              std::string::npos)
        << err.str();
    // The message about the terminal type replaces the general one; the two must not appear
    // together.
    EXPECT_EQ(err.str().find("needs an interactive terminal"), std::string::npos);
  }
}

// Runs the whole program inside the test's own directory, so relative names on the command line
// find the files a test writes. A test queues its keys and checks, then calls Run once at the end.
class QuillonStartTest : public QuillonTest {
 protected:
  void SetUp() override {
    oldDirectory_ = std::filesystem::current_path();
    // The working directory belongs to the whole process, so TearDown puts it back; that happens
    // before the fixture's members, and with them the temporary directory, are destroyed.
    std::filesystem::current_path(dir.path());
    // The cursor gets a known place before the start, column 7 and row 9, which Run expects to
    // find again afterwards.
    machine.screen.PlaceCursor(7, 9);
    userScreen_ = Cells();
  }
  void TearDown() override { std::filesystem::current_path(oldDirectory_); }

  std::vector<platform::Cell> Cells() const {
    std::vector<platform::Cell> cells;
    for (int row = 1; row <= 25; ++row) {
      // At takes the column first, while Row takes the row first.
      for (int column = 1; column <= 80; ++column) cells.push_back(machine.screen.At(column, row));
    }
    return cells;
  }
  // Leaves the menu and the exit panel that follows.
  void ExitAndClosePanel() {
    // Proves that the menu is up before ESCAPE is sent, so the keys cannot be spent on another
    // window.
    Then([&] { EXPECT_TRUE(Showing("ENTRY VIEW")); });
    ConfirmExit();
    ClosePanel();
  }
  void ClosePanel() {
    Then([&] { EXPECT_TRUE(Showing("Had a problem with Quillon?")); });
    Answer("x");
  }
  // Everything must be queued before this call. A key left over means that the program ended
  // sooner than the test thought, and fails ScriptDone.
  void Run(const Arguments& arguments) {
    RunQuillon(state, arguments);
    EXPECT_TRUE(machine.keyboard.ScriptDone());
    EXPECT_EQ(Cells(), userScreen_) << "the user's screen is not back";
    EXPECT_EQ(machine.screen.CursorColumn(), 7);
    EXPECT_EQ(machine.screen.CursorRow(), 9);
  }

  std::vector<platform::Cell> userScreen_;

 private:
  std::filesystem::path oldDirectory_;
};

// QuillonStartTest is already a gtest Test, so only the parameter interface is added;
// TestWithParam would bring in Test a second time.
class HelpRequestRuns : public QuillonStartTest, public ::testing::WithParamInterface<Arguments> {};

TEST_P(HelpRequestRuns, ShowTheCommandLinePageThenTheExitPanelAndLoadNothing) {
  // The file exists, so in the case "doom.exe /HELP" the table stays empty because of the help
  // request and not because the load failed.
  WriteExe("doom.exe", "DOOM 1.9");
  Then([&] {
    EXPECT_TRUE(Showing("HELP - COMMAND LINE"));
    EXPECT_TRUE(Showing("USE: QUILLON [DOOM EXE filename]"));
  });
  Answer("x");
  // The exit panel follows the help page directly, with no menu to leave in between.
  ClosePanel();
  Run(GetParam());
  EXPECT_EQ(state.table.version.Text(), "NO DOOM ENTRY TABLE LOADED");
  EXPECT_EQ(state.currentFile, "");
}

INSTANTIATE_TEST_SUITE_P(CommandLines, HelpRequestRuns,
                         ::testing::Values(Arguments{"/?"}, Arguments{"doom.exe", "/HELP"},
                                           Arguments{"/Help"}, Arguments{"-h"}));

TEST_F(QuillonStartTest, StartsWithThePaletteTheNoTableStateAndTheWorkingDirectory) {
  Then([&] {
    // The calls are compared in order, and the second number is eight times the first: 3 goes with
    // 24.
    EXPECT_EQ(machine.palette.calls,
              (std::vector<std::pair<int, int>>{
                  {1, 8}, {2, 16}, {3, 24}, {4, 32}, {5, 40}, {6, 48}, {7, 56}}));
    EXPECT_EQ(state.loadSavePath, std::filesystem::current_path().string() + "/");
    EXPECT_EQ(state.helpContext, HelpContext::kCommandLine);
    EXPECT_TRUE(Showing("Quillon 2.11"));
  });
  Key(kDown);  // ends the title's hold and is dropped: the menu comes up on entry 0
  Then([&] {
    EXPECT_EQ(state.selectedEntry, 0);
    EXPECT_NE(Row(1).find("NO DOOM ENTRY TABLE LOADED"), std::string::npos);
  });
  ExitAndClosePanel();
  Run({});
}

TEST_F(QuillonStartTest, TitleHoldEndsAfterFiveSecondsWithoutAKey) {
  // The queued checks hold this variable by reference and run inside Run, so it must live until
  // the end of the test.
  double start = 0;
  Then([&] { start = machine.clock.SecondsSinceMidnight(); });
  // After 400 idle polls the title still stands, and after 200 more it is gone, so the five
  // seconds run out between the two checks.
  machine.keyboard.Idle(400);
  Then([&] {
    EXPECT_TRUE(Showing("Quillon 2.11"));
    EXPECT_FALSE(Showing("ENTRY VIEW"));
  });
  machine.keyboard.Idle(200);
  Then([&] {
    EXPECT_TRUE(Showing("ENTRY VIEW"));
    EXPECT_GT(machine.clock.SecondsSinceMidnight() - start, 5.0);
  });
  Key(kDown);  // reaches the menu this time
  Then([&] { EXPECT_EQ(state.selectedEntry, 1); });
  ExitAndClosePanel();
  Run({});
}

struct LoadCase {
  const char* label;
  std::string file;  // written as a DOOM 1.9 executable, or as a table file for ".etf"-less names
  Arguments arguments;
  FileKind kind;
};

// gtest finds this by argument type and prints the label in place of the raw bytes of the struct.
void PrintTo(const LoadCase& c, std::ostream* out) {
  *out << c.label;
}

class CommandLineLoads : public QuillonStartTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(CommandLineLoads, LoadTheNamedFileAsTypedWithoutTheTitle) {
  const LoadCase& c = GetParam();
  // The source has a name that no case loads, so only the copy or the table made from it below can
  // satisfy the run.
  const std::string exe = WriteExe("source.bin", "DOOM 1.9");
  std::filesystem::create_directories(dir.File("tables"));
  if (c.kind == FileKind::kExecutableFile) {
    support::WriteFileBytes(dir.File(c.file), support::ReadFileBytes(exe));
  } else {
    model::EntryTable table;
    support::RecordingStorageUi ui;
    // The table is read from the executable and saved again, so a table file also shows the
    // version DOOM 1.9.
    ASSERT_EQ(storage::ResultCode(storage::LoadFromExe(exe, table, ui)), 0);
    storage::SaveTableFile(dir.File(c.file), storage::ReplacePolicy::kReplaceSilently, table, ui);
  }
  // With a file named there is no title to end, so the first key already moves the selection from
  // entry 0 to 1.
  Key(kDown);  // not eaten by a title hold
  Then([&] {
    EXPECT_EQ(state.selectedEntry, 1);
    EXPECT_EQ(state.table.version.Text(), "DOOM 1.9");
    EXPECT_EQ(state.currentFile, c.arguments.front());
    EXPECT_EQ(state.currentFileKind, c.kind);
    // "FILE: " takes 6 columns, so the name ends in column 6 plus its length: 14 for DOOM.EXE.
    EXPECT_EQ(Row(25, 1, 6 + static_cast<int>(c.file.size())), "FILE: " + c.file);
  });
  ExitAndClosePanel();
  Run(c.arguments);
}

// The extension alone decides the kind, in any case of letters; a name without one, such as DOOM,
// is read as a table file.
INSTANTIATE_TEST_SUITE_P(
    Names, CommandLineLoads,
    ::testing::Values(
        LoadCase{"upper_case_exe", "DOOM.EXE", {"DOOM.EXE"}, FileKind::kExecutableFile},
        LoadCase{"lower_case_exe", "doom.exe", {"doom.exe"}, FileKind::kExecutableFile},
        LoadCase{"mixed_case_exe", "Doom.Exe", {"Doom.Exe"}, FileKind::kExecutableFile},
        LoadCase{"table_in_folder", "tables/e1.etf", {"tables/e1.etf"}, FileKind::kTableFile},
        LoadCase{"name_without_dot", "DOOM", {"DOOM"}, FileKind::kTableFile}),
    [](const auto& info) { return std::string(info.param.label); });

struct FailedLoadCase {
  const char* label;
  Arguments arguments;
  const char* message;
};

void PrintTo(const FailedLoadCase& c, std::ostream* out) {
  *out << c.label;
}

class FailedCommandLineLoads : public QuillonStartTest,
                               public ::testing::WithParamInterface<FailedLoadCase> {};

TEST_P(FailedCommandLineLoads, ShowTheReportThenTheMenuWithoutATable) {
  // Three files for the cases: a good executable, an .EXE holding no game, and an .etf holding no
  // table. Cases that name none of them exactly must fail on opening.
  WriteExe("doom.exe", "DOOM 1.9");
  support::WriteFileBytes(dir.File("SETUP.EXE"), std::string(2000, 'x'));
  support::WriteFileBytes(dir.File("notes.etf"), "just some notes");
  Then([&] {
    EXPECT_TRUE(Showing("LOAD ERROR"));
    EXPECT_TRUE(Showing(GetParam().message));
  });
  // Closes the report; the menu then comes up as it does without a file.
  Answer(kEnter);
  Then([&] {
    EXPECT_NE(Row(1).find("NO DOOM ENTRY TABLE LOADED"), std::string::npos);
    EXPECT_EQ(Row(25, 1, 24), "FILE:     LAST ENTRY: 1 ");
  });
  ExitAndClosePanel();
  Run(GetParam().arguments);
  EXPECT_EQ(state.currentFile, "");
}

// The names differ from doom.exe only slightly: capital letters, which needs a file system that
// tells case apart, a trailing blank, or the blank that joining puts into "doom .exe".
INSTANTIATE_TEST_SUITE_P(
    Names, FailedCommandLineLoads,
    ::testing::Values(
        FailedLoadCase{"missing_exe", {"missing.exe"}, "unable to open file"},
        FailedLoadCase{"names_keep_their_case", {"DOOM.EXE"}, "unable to open file"},
        FailedLoadCase{"trailing_blank_makes_a_table_file", {"doom.exe "}, "unable to open file"},
        FailedLoadCase{"two_arguments_are_one_name", {"doom", ".exe"}, "unable to open file"},
        FailedLoadCase{"not_doom",
                       {"SETUP.EXE"},
                       "not a DOOM EXE or isn't version 1.666, 1.9 or ULTIMATE DOOM 1.9"},
        FailedLoadCase{"exe_as_table_file", {"doom.exe.bak"}, "unable to open file"},
        FailedLoadCase{"not_a_table", {"notes.etf"}, "file is not a entry table"}),
    [](const auto& info) { return std::string(info.param.label); });

// The dialogs' help hook: F1 and CTRL+F1 inside every edit box show the page of the screen.
TEST_F(QuillonStartTest, HelpKeysInsideEditBoxesShowThePageOfTheirScreen) {
  WriteExe("DOOM.EXE", "DOOM 1.9");
  // Queues one help key, the check of its page and the key that closes it. The title is captured
  // by value because the parameter is gone by the time the check runs.
  auto help = [&](const std::string& keyText, const std::string& title) {
    Key(keyText);
    Then([&, title] { EXPECT_TRUE(Showing(title)) << title; });
    Answer("x");
  };
  Key(kEnter);
  help(kF1, "HELP - ENTRY EDIT");
  help(kCtrlF1, "HELP - ENTRY EDIT: CHEAT CODE CHARACTERS");
  // Leaves the edit box before the next one is opened; each box in this script is closed the same
  // way.
  Key(kEscape);
  Key(kF6);
  help(kF1, "HELP - SAVE ENTRY TABLE");
  Key(kEscape);
  Key(kF2);
  help(kF1, "HELP - SET PATH");
  Key(kEscape);
  // With every box closed, the same F1 must show the menu's own page again.
  help(kF1, "HELP - ENTRY MENU");
  ExitAndClosePanel();
  Run({"DOOM.EXE"});
}

}  // namespace
}  // namespace editor::test
