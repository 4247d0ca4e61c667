/*
 * Runs the file browser on a headless machine and checks what it draws, returns and leaves behind.
 * A browser test fills a temporary directory, queues keys and callbacks on the keyboard script and
 * then calls FileBrowser, which works through them; so the script has to be complete before the
 * call and has to end with a key that closes the browser. The callbacks save what the screen or
 * the state holds while the window is open, and the expectations after the call judge it. Expected
 * gives the names in directory order and ReadList finds them on the screen. A few tests call
 * ScanFiles and StartingLoadSavePath directly.
 */
#include "editor/file_browser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "browser/editor_fixture.h"
#include "editor/file_mask.h"
#include "platform/directory_listing.h"
#include "support/character_locale.h"
#include "support/working_directory.h"

namespace editor {
namespace {

using namespace editor::testing;

// The list is 21 rows (3 to 23) of 21 cells (12 to 32), so a page is 21 names and a longer name is
// cut at 21 characters.
constexpr int kFirstRow = 3, kLastRow = 23, kNameLeft = 12, kNameRight = 32;
const std::uint8_t kNameAttr = MakeAttribute(14, 1);
const std::uint8_t kHighlightAttr = MakeAttribute(15, 4);
const std::uint8_t kFillAttr = MakeAttribute(9, 1);

// The names the browser should list, in directory order.
FileList Expected(const BrowserFolder& dir, const std::string& mask) {
  FileList names;
  // Takes the order from the directory listing instead of sorting, so tests can compare by index,
  // as in files[1], whatever order the file system gives.
  for (const std::string& name : platform::RegularFileNames(dir.Slashed())) {
    if (MatchesMask(name, mask)) names.push_back(name);
  }
  return names;
}

// What the list rows show, read back from the screen.
struct ShownList {
  // Both are zero-based indexes into the file list, not screen rows; -1 means that no name or no
  // highlight was found.
  int top = -1;
  int sel = -1;
};

// Reads top and sel off the screen and checks every list row against files: row r shows
// files[top + r - 3] in the name colours, only the highlighted name's own cells in white on
// red, and rows past the last name stay blank.
ShownList ReadList(const EditorFixture& f, const FileList& files) {
  ShownList shown;
  const std::string first = f.Row(kFirstRow, kNameLeft, kNameRight);
  // Finds top by comparing the first row with every name, cut and padded to 21 cells as the
  // browser shows it. Names have to differ within their first 21 characters, since the last match
  // wins.
  for (std::size_t i = 0; i < files.size(); ++i) {
    std::string padded = files[i].substr(0, 21);
    padded.resize(21, ' ');
    if (padded == first) shown.top = static_cast<int>(i);
  }
  // Without a known top no row can be matched to a name, so the row checks are left out. An empty
  // file list ends here too.
  if (shown.top < 0) {
    ADD_FAILURE() << "first row shows an unknown name: " << first;
    return shown;
  }
  for (int row = kFirstRow; row <= kLastRow; ++row) {
    // With top 79, row 3 shows name 79 and row 23 shows name 99.
    const int index = shown.top + row - kFirstRow;
    // Past the end of the list the name is empty: the row must then be blank, and it cannot count
    // as highlighted.
    std::string name = index < static_cast<int>(files.size()) ? files[index].substr(0, 21) : "";
    std::string padded = name;
    padded.resize(21, ' ');
    EXPECT_EQ(f.Row(row, kNameLeft, kNameRight), padded) << "row " << row;
    // The first cell alone decides whether the row is highlighted; the column loop below then
    // holds the rest of the name to the same colour.
    const bool highlighted = !name.empty() && f.Attr(kNameLeft, row) == kHighlightAttr;
    if (highlighted) {
      // sel is still -1 unless an earlier row was highlighted, so this catches two highlights at
      // once.
      EXPECT_EQ(shown.sel, -1) << "second highlight on row " << row;
      shown.sel = index;
    }
    // Goes one column past the list on either side (offsets -1 and 21), so a highlight that spills
    // over the edge fails. Cells after a short name must have the fill colour as well.
    for (int column = 11; column <= 33; ++column) {
      const int offset = column - kNameLeft;
      const bool nameCell = offset >= 0 && offset < static_cast<int>(name.size());
      const std::uint8_t expected =
          !nameCell ? kFillAttr : (highlighted ? kHighlightAttr : kNameAttr);
      EXPECT_EQ(f.Attr(column, row), expected) << "column " << column << " row " << row;
    }
  }
  return shown;
}

// One browser run over a directory of fileCount "*.exe" files (and some others), with keys
// typed before the list is read back.
struct PagingCase {
  // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
  // or underscores.
  const char* label;
  int fileCount;
  std::vector<std::string> keys;
  int top;
  int sel;
};

class BrowserPaging : public ::testing::TestWithParam<PagingCase> {};

// Gives times copies of keyText followed by the keys in then. Calls nest: Repeat(kDown, 21,
// Repeat(kUp, 12)) is 21 downs and then 12 ups.
std::vector<std::string> Repeat(const std::string& keyText, int times,
                                std::vector<std::string> then = {}) {
  std::vector<std::string> keys(times, keyText);
  keys.insert(keys.end(), then.begin(), then.end());
  return keys;
}

// The directory also holds five .txt files, which must neither show nor count. The .EXE names have
// to match the lower-case mask "*.exe".
TEST_P(BrowserPaging, MovesByWholePages) {
  const PagingCase& c = GetParam();
  BrowserFolder dir;
  dir.AddFiles(c.fileCount, "F", ".EXE");
  dir.AddFiles(5, "other", ".txt");
  const FileList files = Expected(dir, "*.exe");
  ASSERT_EQ(static_cast<int>(files.size()), c.fileCount);

  EditorFixture f;
  ShownList shown;
  f.TypeAll(c.keys);
  // Queued after the case's keys and before ESCAPE, so the list is read when those keys have taken
  // effect and the window is still open.
  f.machine.keyboard.Then([&] { shown = ReadList(f, files); });
  f.machine.keyboard.Type(kEscape);
  std::string path = dir.Slashed();
  EXPECT_EQ(FileBrowser(f.state, "LOAD FROM EXE", path, "*.exe"), kEscape);
  EXPECT_EQ(shown.top, c.top);
  EXPECT_EQ(shown.sel, c.sel);
}

// Leaving the page moves top by 21, held between 0 and the file count less 21, or 0 for a shorter
// list. With 31 files, 21 downs select 21; top would be 21 but stops at 31 - 21 = 10. Twelve ups
// then select 9, above that page, and top goes back to 0. With 100 files, five PgDn select 21, 42,
// 63, 84 and 99, with top ending at 79; PgUp from the end gives 99 - 21 = 78 and 79 - 21 = 58.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrowserPaging,
    ::testing::Values(PagingCase{"Start", 31, {}, 0, 0},
                      PagingCase{"UpAtTheTopStays", 31, {kUp}, 0, 0},
                      PagingCase{"OnePageEnd", 21, {kEnd}, 0, 20},
                      PagingCase{"OnePageDownAtTheEndStays", 21, {kEnd, kDown}, 0, 20},
                      PagingCase{"OnePagePgDn", 21, {kPgDn}, 0, 20},
                      PagingCase{"DownOffThePage", 31, Repeat(kDown, 21), 10, 21},
                      PagingCase{"UpOffThePage", 31, Repeat(kDown, 21, Repeat(kUp, 12)), 0, 9},
                      PagingCase{"ShortListPgDn", 10, {kDown, kDown, kDown, kPgDn}, 0, 9},
                      PagingCase{"ShortListEnd", 10, {kEnd}, 0, 9},
                      PagingCase{"PgDn", 100, Repeat(kDown, 5, {kPgDn}), 21, 26},
                      PagingCase{"PgDnToTheEnd", 100, Repeat(kPgDn, 5), 79, 99},
                      PagingCase{"End", 100, {kEnd}, 79, 99},
                      PagingCase{"EndThenHome", 100, {kEnd, kHome}, 0, 0},
                      PagingCase{"PgUp", 100, Repeat(kDown, 9, {kPgDn, kPgUp}), 0, 9},
                      PagingCase{"PgUpFromTheEnd", 100, {kEnd, kPgUp}, 58, 78},
                      PagingCase{"DownAcrossTheLastPage", 100, Repeat(kDown, 21 * 4), 79, 84}),
    [](const auto& info) { return std::string(info.param.label); });

// Follows one choice from opening to return. The screen, the cursor column and the path must be as
// before, while the help context stays at the browser's own value.
TEST(FileBrowser, EnterGivesTheNameAndTheScreenComesBack) {
  BrowserFolder dir;
  dir.AddFiles(3, "game", ".exe");
  const FileList files = Expected(dir, "*.exe");
  EditorFixture f;
  // The fixture's screen is patterned, not blank, so a cell that is not put back shows up in the
  // comparison.
  const Screenshot before = Shot(f.machine.screen);
  const int cursorColumn = f.machine.screen.CursorColumn();
  std::string title;
  HelpContext context{-1};
  f.machine.keyboard.Then([&] {
    // Columns 10 to 34 are the 25 cells of the top frame row; (25 - 13) / 2 = 6 frame cells come
    // before the title.
    title = f.Row(2, 10, 34);
    context = f.state.helpContext;
  });
  f.TypeAll({kDown, kEnter});
  std::string path = dir.Slashed();
  // Starts from another context, so the checks below prove that the browser sets its own and does
  // not put the caller's back.
  f.state.helpContext = HelpContext::kEntryMenu;
  EXPECT_EQ(FileBrowser(f.state, "LOAD FROM EXE", path, "*.exe"), files[1]);
  EXPECT_EQ(path, dir.Slashed());
  // "LOAD FROM EXE" is 13 characters: it starts at column 16 on the top frame row.
  EXPECT_EQ(title.substr(0, 7), std::string("\xDA\xC4\xC4\xC4\xC4\xC4") + "L");
  EXPECT_EQ(context, HelpContext::kFileBrowser);
  EXPECT_EQ(f.state.helpContext, HelpContext::kFileBrowser);
  EXPECT_EQ(Shot(f.machine.screen), before);
  EXPECT_EQ(f.machine.screen.CursorColumn(), cursorColumn);
  // Holds when the script has been used up, so no queued key was left unread.
  EXPECT_TRUE(f.machine.keyboard.ScriptDone());
}

// In a UTF-8 locale the names show as the terminal's characters, one cell each: a letter of
// code page 437 as its byte, any other as itself (behind its stand-in byte), a byte that does
// not decode as its own glyph. Help over the list gives the same cells back, and ENTER gives
// the name's own bytes.
TEST(FileBrowser, NamesShowAsTheTerminalsCharacters) {
  const support::CharacterLocale utf8("C.UTF-8");
  // A system without this locale fails the test here, before any name is checked under the wrong
  // encoding.
  ASSERT_TRUE(utf8.set());
  struct Shown {
    std::string name;
    std::vector<Cell> cells;  // characters and code points; attributes are not compared
  };
  // C3 84 decodes to U+00C4, which code page 437 has as 142. The three Cyrillic letters are not in
  // that code page, so their cells hold '?' and the code point. E9 followed by "t" or "." is not
  // valid UTF-8, so the byte stands for itself with code point 0.
  const std::vector<Shown> names = {
      {"\xC3\x84.exe", {{142}, {'.'}, {'e'}, {'x'}, {'e'}}},
      {"\xD0\x96\xD1\x83\xD0\xBA.exe",
       {{'?', 0, 0x416}, {'?', 0, 0x443}, {'?', 0, 0x43A}, {'.'}, {'e'}, {'x'}, {'e'}}},
      {"\xE9t\xE9.exe", {{0xE9}, {'t'}, {0xE9}, {'.'}, {'e'}, {'x'}, {'e'}}},
  };
  BrowserFolder dir;
  for (const Shown& shown : names) dir.AddFile(shown.name);
  const FileList files = Expected(dir, "*.exe");
  ASSERT_EQ(files.size(), names.size());
  EditorFixture f;
  const auto checkRows = [&](const char* when) {
    for (int index = 0; index < static_cast<int>(files.size()); ++index) {
      const int row = kFirstRow + index;
      const Shown* shown = nullptr;
      // The directory order is not known beforehand, so the row's expected cells are looked up by
      // the file's name.
      for (const Shown& candidate : names) {
        if (candidate.name == files[index]) shown = &candidate;
      }
      ASSERT_NE(shown, nullptr);
      // Checks the full width of 21 cells: after the name's last character there must be spaces
      // with code point 0, with nothing left of a wider character.
      for (int i = 0; i < 21; ++i) {
        const Cell cell = f.machine.screen.At(kNameLeft + i, row);
        const bool inName = i < static_cast<int>(shown->cells.size());
        EXPECT_EQ(cell.character, inName ? shown->cells[i].character : ' ')
            << when << ", row " << row << ", cell " << i;
        EXPECT_EQ(cell.unicode, inName ? shown->cells[i].unicode : 0)
            << when << ", row " << row << ", cell " << i;
      }
    }
  };
  f.machine.keyboard.Then([&] { checkRows("listed"); });
  f.TypeAll({kF1, "a", "b"});  // the help window drops one key, then waits for another
  f.machine.keyboard.Then([&] { checkRows("after the help"); });
  f.TypeAll({kDown, kEnter});
  std::string path = dir.Slashed();
  EXPECT_EQ(FileBrowser(f.state, "LOAD FROM EXE", path, "*.exe"), files[1]);
  EXPECT_TRUE(f.machine.keyboard.ScriptDone());
}

// The directory is empty, which does not matter here: the title is read before the first key.
// Column 15 is the last frame cell and 16 the title's first, so the two colours are compared at
// their border.
TEST(FileBrowser, TitleColours) {
  BrowserFolder dir;
  EditorFixture f;
  std::uint8_t titleAttr = 0, frameAttr = 0;
  std::string titleText;
  f.machine.keyboard.Then([&] {
    titleText = f.Row(2, 16, 28);
    titleAttr = f.Attr(16, 2);
    frameAttr = f.Attr(15, 2);
  });
  f.machine.keyboard.Type(kEscape);
  std::string path = dir.Slashed();
  FileBrowser(f.state, "LOAD FROM EXE", path, "*.exe");
  EXPECT_EQ(titleText, "LOAD FROM EXE");
  EXPECT_EQ(titleAttr, MakeAttribute(14, 1));
  EXPECT_EQ(frameAttr, kFillAttr);
}

// A directory without a matching file and one that does not exist must look the same to the user:
// "no files" in the highlight colours.
TEST(FileBrowser, NoFilesIgnoresEnterAndEscapeAborts) {
  BrowserFolder dir;
  dir.AddFile("readme.txt");
  for (const std::string& path : {dir.Slashed(), dir.Slashed() + "absent/"}) {
    EditorFixture f;
    std::string rowAfterEnter;
    std::uint8_t attr = 0;
    // ENTER comes before the callback, so reading "no files" afterwards shows that the browser is
    // still open. ESCAPE then ends it.
    f.machine.keyboard.Type(kEnter);
    f.machine.keyboard.Then([&] {
      rowAfterEnter = f.Row(3, 12, 19);
      attr = f.Attr(12, 3);
    });
    f.machine.keyboard.Type(kEscape);
    std::string pathInOut = path;
    const std::string result = FileBrowser(f.state, "LOAD FROM ENTRY TABLE", pathInOut, "*.etf");
    // Spells out the byte, code 27, that a caller gets instead of a file name.
    EXPECT_EQ(result, std::string(1, '\x1B')) << path;
    EXPECT_EQ(rowAfterEnter, "no files") << path;
    EXPECT_EQ(attr, kHighlightAttr);
    EXPECT_TRUE(f.machine.keyboard.ScriptDone());
  }
}

// The name has 32 characters: the row shows the first 21, "a-rather-long-file-na", while ENTER
// must return all 32.
TEST(FileBrowser, LongNameIsShownCutAndGivenWhole) {
  BrowserFolder dir;
  const std::string longName = "a-rather-long-file-name-here.exe";
  dir.AddFile(longName);
  EditorFixture f;
  ShownList shown;
  const FileList files = Expected(dir, "*.exe");
  f.machine.keyboard.Then([&] { shown = ReadList(f, files); });
  f.machine.keyboard.Type(kEnter);
  std::string path = dir.Slashed();
  EXPECT_EQ(FileBrowser(f.state, "SAVE TO EXE", path, "*.exe"), longName);
  EXPECT_EQ(shown.sel, 0);
}

// With 512 files the last name has index 511 and the last page starts at 512 - 21 = 491. The error
// message sounds a tone, so an empty tone list shows that it did not come up.
TEST(FileBrowser, ExactlyTheLimitIsShownWithoutMessage) {
  BrowserFolder dir;
  dir.AddFiles(512, "m", ".exe");
  const FileList files = Expected(dir, "*.exe");
  EditorFixture f;
  ShownList shown;
  f.machine.keyboard.Type(kEnd);
  f.machine.keyboard.Then([&] { shown = ReadList(f, files); });
  f.machine.keyboard.Type(kEscape);
  std::string path = dir.Slashed();
  FileBrowser(f.state, "LOAD FROM EXE", path, "*.exe");
  EXPECT_EQ(shown.top, 491);
  EXPECT_EQ(shown.sel, 511);
  EXPECT_TRUE(f.machine.speaker.tones.empty());
}

TEST(FileBrowser, PastTheLimitTheMessageComesOnceOverTheCallersScreen) {
  BrowserFolder dir;
  dir.AddFiles(520, "m", ".exe");
  const FileList all = Expected(dir, "*.exe");
  // The names past the limit are dropped from the end of the directory order, so the first 512 are
  // what the browser must list.
  const FileList firstShown(all.begin(), all.begin() + 512);
  EditorFixture f;
  const Screenshot before = Shot(f.machine.screen);
  std::string messageTitle, messageText;
  Cell browserCorner;
  ShownList shown;
  // Runs while the message box waits for its keys, before the browser has listed anything.
  f.machine.keyboard.Then([&] {
    messageTitle = f.Row(8, 2, 79);
    messageText = f.Row(10, 6, 75);
    browserCorner = f.machine.screen.At(10, 2);
  });
  f.TypeAll({"x", "y"});  // the message box drops one key, then waits for another
  f.machine.keyboard.Type(kEnd);
  f.machine.keyboard.Then([&] { shown = ReadList(f, firstShown); });
  f.machine.keyboard.Type(kEscape);
  std::string path = dir.Slashed();
  FileBrowser(f.state, "LOAD FROM EXE", path, "*.exe");
  EXPECT_NE(messageTitle.find("BROWSE ERROR"), std::string::npos) << messageTitle;
  EXPECT_EQ(messageText.substr(0, 39), "not enough memory to display all files!");
  // Screen positions count from 1 and the screenshot holds rows of 80 cells, so column 10 of row 2
  // is cell 80 + 9 = 89. That cell, the corner of the browser's frame, must still hold the
  // caller's pattern: the message comes before the window is drawn.
  EXPECT_EQ(browserCorner, before[(2 - 1) * 80 + (10 - 1)]);
  // One tone means one message, although the list is drawn again after the End key.
  EXPECT_EQ(f.machine.speaker.tones.size(), 1u);
  EXPECT_EQ(shown.top, 491);
  EXPECT_EQ(shown.sel, 511);
  EXPECT_TRUE(f.machine.keyboard.ScriptDone());
}

// One file past the limit is enough for the message. ScanFiles returns the index of the last name,
// 511, not the count of 512.
TEST(FileBrowser, ScanStopsAtTheLimit) {
  BrowserFolder dir;
  dir.AddFiles(513, "m", ".exe");
  EditorFixture f;
  f.TypeAll({"x", "y"});
  FileList files;
  EXPECT_EQ(ScanFiles(f.dialogs, dir.Slashed() + "*.exe", files), 511);
  EXPECT_EQ(files.size(), 512u);
  EXPECT_EQ(f.machine.speaker.tones.size(), 1u);
}

// The upper-case mask must find the lower-case name, and the result is the bare name without a
// directory. A single match gives the last index 0.
TEST(FileBrowser, ScanOfAPatternWithoutDirectoryUsesTheWorkingDirectory) {
  BrowserFolder dir;
  dir.AddFile("here.etf");
  dir.AddFile("there.exe");
  EditorFixture f;
  FileList files;
  int last = 0;
  {
    // The inner block ends the life of the change before the results are checked.
    support::WorkingDirectoryChange change(dir.path());
    last = ScanFiles(f.dialogs, "*.ETF", files);
  }
  EXPECT_EQ(last, 0);
  EXPECT_EQ(files, FileList{"here.etf"});
}

TEST(FileBrowser, StartingLoadSavePathIsTheWorkingDirectoryWithASlash) {
  BrowserFolder dir;
  // The working directory is reported with symbolic links resolved, so the expected path has to be
  // resolved too; a temporary directory may lie behind a link.
  const std::filesystem::path real = std::filesystem::canonical(dir.path());
  std::string inside, root;
  {
    support::WorkingDirectoryChange change(real);
    inside = StartingLoadSavePath();
  }
  {
    // The root already ends in a slash and must not get a second one.
    support::WorkingDirectoryChange change("/");
    root = StartingLoadSavePath();
  }
  EXPECT_EQ(inside, real.string() + "/");
  EXPECT_EQ(root, "/");
}

TEST(FileBrowser, F2ShowsTheNewDirectoryFromItsFirstName) {
  BrowserFolder first, second;
  first.AddFiles(4, "one", ".exe");
  second.AddFiles(6, "two", ".exe");
  const FileList secondFiles = Expected(second, "*.exe");
  EditorFixture f;
  std::string promptTitle;
  HelpContext contextInPrompt{-1}, contextAfter{-1};
  ShownList shown;
  // Moves the selection to the third name first, so that a selection of 0 after the change shows
  // it was reset and not merely left alone.
  f.TypeAll({kDown, kDown, kF2});
  f.machine.keyboard.Then([&] {
    promptTitle = f.Row(9, 20, 60);
    contextInPrompt = f.state.helpContext;
  });
  // Clears the path that the prompt proposes; the typed path would otherwise be added to its end.
  f.machine.keyboard.Type(kCtrlBackspace);
  f.machine.keyboard.TypeText(second.path());  // without the final "/"
  f.machine.keyboard.Type(kEnter);
  f.machine.keyboard.Then([&] {
    shown = ReadList(f, secondFiles);
    contextAfter = f.state.helpContext;
  });
  // Proves that the keys work on the new list: one step down from its first name, ENTER must give
  // its second.
  f.machine.keyboard.Type(kDown);
  f.machine.keyboard.Type(kEnter);
  std::string path = first.Slashed();
  EXPECT_EQ(FileBrowser(f.state, "LOAD FROM EXE", path, "*.exe"), secondFiles[1]);
  // The path is also an output: the caller gets the new directory, with the slash that was not
  // typed.
  EXPECT_EQ(path, second.Slashed());
  EXPECT_NE(promptTitle.find("ENTER PATHNAME:"), std::string::npos) << promptTitle;
  EXPECT_EQ(contextInPrompt, HelpContext::kPathPrompt);
  EXPECT_EQ(contextAfter, HelpContext::kFileBrowser);
  EXPECT_EQ(shown.top, 0);
  EXPECT_EQ(shown.sel, 0);
}

TEST(FileBrowser, F2AbortedStillRescansTheSameDirectory) {
  BrowserFolder dir;
  dir.AddFiles(4, "one", ".exe");
  EditorFixture f;
  ShownList shown;
  f.TypeAll({kDown, kDown});
  // Adds a fifth file while the browser is open. It can show up only if the directory is scanned
  // again.
  f.machine.keyboard.Then([&] { dir.AddFile("added.exe"); });
  // This ESCAPE closes the prompt alone; the browser goes on and needs the second one below.
  f.TypeAll({kF2, kEscape});
  // Expected has to be called inside the callback, since the new file does not exist while the
  // script is being queued.
  f.machine.keyboard.Then([&] { shown = ReadList(f, Expected(dir, "*.exe")); });
  f.machine.keyboard.Type(kEscape);
  std::string path = dir.Slashed();
  EXPECT_EQ(FileBrowser(f.state, "LOAD FROM EXE", path, "*.exe"), kEscape);
  EXPECT_EQ(path, dir.Slashed());
  EXPECT_EQ(Expected(dir, "*.exe").size(), 5u);
  EXPECT_EQ(shown.sel, 0);
}

TEST(FileBrowser, F1ShowsTheBrowserPageAndRestoresTheWindow) {
  BrowserFolder dir;
  dir.AddFiles(30, "one", ".exe");
  EditorFixture f;
  Screenshot beforeHelp, afterHelp;
  std::vector<std::string> helpRows;
  // Moves off the first name, so restoring the window must bring back a highlight that is not at
  // its starting place.
  f.machine.keyboard.Type(kDown);
  f.machine.keyboard.Then([&] { beforeHelp = Shot(f.machine.screen); });
  f.machine.keyboard.Type(kF1);
  f.machine.keyboard.Then([&] {
    // Rows 3 to 9, columns 7 to 74, give seven strings of 68 cells; helpRows[0] is screen row 3.
    for (int row = 3; row <= 9; ++row) helpRows.push_back(f.Row(row, 7, 74));
  });
  f.TypeAll({"a", "b"});  // the help window drops one key, then waits for another
  f.machine.keyboard.Then([&] { afterHelp = Shot(f.machine.screen); });
  f.machine.keyboard.Type(kEscape);
  std::string path = dir.Slashed();
  FileBrowser(f.state, "LOAD FROM EXE", path, "*.exe");
  // Stops before the vector is indexed if the callback did not run.
  ASSERT_EQ(helpRows.size(), 7u);
  EXPECT_NE(helpRows[0].find("HELP - FILE BROWSER"), std::string::npos);
  EXPECT_EQ(helpRows[2].substr(0, 16), "F2 - Change path");
  EXPECT_EQ(helpRows[3].substr(0, 31), "ENTER - Load/Save selected file");
  EXPECT_EQ(helpRows[4].substr(0, 14), "ESCAPE - Abort");
  EXPECT_EQ(helpRows[5], std::string(68, ' '));
  EXPECT_EQ(helpRows[6].substr(0, 12), "Use UP/DOWN,");
  EXPECT_EQ(afterHelp, beforeHelp);
  EXPECT_TRUE(f.machine.keyboard.ScriptDone());
}

// The Down typed right after Ctrl-F1 must still move the selection to 1. A help window would have
// dropped that key.
TEST(FileBrowser, CtrlF1DrawsNothingAndTakesNoKey) {
  BrowserFolder dir;
  dir.AddFiles(30, "one", ".exe");
  const FileList files = Expected(dir, "*.exe");
  EditorFixture f;
  Screenshot before, after;
  ShownList shown;
  f.machine.keyboard.Then([&] { before = Shot(f.machine.screen); });
  f.machine.keyboard.Type(kCtrlF1);
  f.machine.keyboard.Then([&] { after = Shot(f.machine.screen); });
  f.machine.keyboard.Type(kDown);
  f.machine.keyboard.Then([&] { shown = ReadList(f, files); });
  f.machine.keyboard.Type(kEscape);
  std::string path = dir.Slashed();
  FileBrowser(f.state, "LOAD FROM EXE", path, "*.exe");
  EXPECT_EQ(after, before);
  EXPECT_EQ(shown.sel, 1);
}

TEST(FileBrowser, OtherKeysAreIgnored) {
  BrowserFolder dir;
  dir.AddFiles(3, "one", ".exe");
  const FileList files = Expected(dir, "*.exe");
  EditorFixture f;
  ShownList shown;
  // A letter, an extended key and a backspace follow the Down; the selection has to stay at 1 and
  // the browser open.
  f.TypeAll({kDown, "q", platform::key::Extended(platform::key::kLeft), "\x08"});
  f.machine.keyboard.Then([&] { shown = ReadList(f, files); });
  f.machine.keyboard.Type(kEnter);
  std::string path = dir.Slashed();
  EXPECT_EQ(FileBrowser(f.state, "LOAD FROM EXE", path, "*.exe"), files[1]);
  EXPECT_EQ(shown.sel, 1);
}

}  // namespace
}  // namespace editor
