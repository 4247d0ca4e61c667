/*
 * Shows the files of a folder that match a mask in a scrolling window and gives back the chosen
 * row's text, or the aborted answer. The rows are listed first, then a key loop changes the top
 * row and the highlight and paints the whole window again from them. The rows, their last index,
 * the top and the highlight belong together, so a new listing sets them all anew. The screen under
 * the window is saved before the first drawing and put back on either way out.
 */
#include "editor/file_browser.h"

#include <algorithm>

#include "editor/file_mask.h"
#include "editor/help_pages.h"
#include "editor/set_path_command.h"
#include "platform/devices.h"
#include "platform/directory_listing.h"
#include "platform/display_text.h"
#include "platform/path_parts.h"
#include "platform/text_colours.h"
#include "screen/aborted_answer.h"
#include "screen/drawing.h"

namespace editor {
namespace {

constexpr int kMostFilesShown = 512;
constexpr const char* kNoFiles = "no files";

// What the browser window shows.
struct BrowserView {
  static constexpr int kSpan = 20;  // one less than the 21 list rows

  std::string title;
  FileList files;
  // The index of the last row, not a count. A listing has at least one row, a placeholder if need
  // be, so sel always has a row to point at.
  int last = 0;
  int top = 0;  // index on the first list row
  int sel = 0;  // highlighted index
};

constexpr int kSlot = 3;
constexpr int kLeft = 10, kTop = 2, kRight = 34, kBottom = 24;
constexpr platform::TextColour kFrameColour = platform::kLightBlue, kBackground = platform::kBlue,
                               kTitleColour = platform::kYellow;
constexpr int kNameLeft = 12, kNameRight = 32, kFirstListRow = 3, kLastListRow = 23;
constexpr platform::TextColour kNameColour = platform::kYellow, kHighlightColour = platform::kWhite,
                               kHighlightBackground = platform::kRed;
// A page is all 21 rows from kFirstListRow to kLastListRow; kSpan must change with those two.
constexpr int kPage = BrowserView::kSpan + 1;

// The browser's moving keys, by what they do to top and sel.
void MoveUp(BrowserView& view) {
  view.sel = std::max(view.sel - 1, 0);
  // Leaving the window at the top turns a whole page: from top 21, sel 20 gives top 0 and the
  // highlight lands on the last list row.
  if (view.sel < view.top) view.top = std::max(view.top - kPage, 0);
}

void MoveDown(BrowserView& view) {
  view.sel = std::min(view.sel + 1, view.last);
  if (view.sel > view.top + BrowserView::kSpan) {
    view.top += kPage;
    // Keeps the last page full: with last 30, stepping to 21 makes top 21, then 10. It stays above
    // 0, as last is at least sel, which is beyond top + kSpan.
    if (view.top + BrowserView::kSpan > view.last) view.top = view.last - BrowserView::kSpan;
  }
}

void MoveHome(BrowserView& view) {
  view.top = 0;
  view.sel = 0;
}

void MoveEnd(BrowserView& view) {
  view.top = std::max(view.last - BrowserView::kSpan, 0);
  view.sel = view.last;
}

void PageUp(BrowserView& view) {
  view.top = std::max(view.top - kPage, 0);
  view.sel = std::max(view.sel - kPage, 0);
}

void PageDown(BrowserView& view) {
  view.top += kPage;
  view.sel += kPage;
  // With last 5 this makes top -15, so the test against 0 must come after it.
  if (view.top + BrowserView::kSpan > view.last) view.top = view.last - BrowserView::kSpan;
  if (view.sel > view.last) view.sel = view.last;
  if (view.top < 0) view.top = 0;
}

// Moves for the extended keys that only change the view; false for any other key.
bool Navigate(BrowserView& view, int scanCode) {
  namespace key = platform::key;
  switch (scanCode) {
    case key::kUp:
      MoveUp(view);
      return true;
    case key::kDown:
      MoveDown(view);
      return true;
    case key::kHome:
      MoveHome(view);
      return true;
    case key::kEnd:
      MoveEnd(view);
      return true;
    case key::kPgUp:
      PageUp(view);
      return true;
    case key::kPgDn:
      PageDown(view);
      return true;
    default:
      return false;
  }
}

}  // namespace

int ScanFiles(screen::Dialogs& dialogs, const std::string& pattern, FileList& files) {
  // An empty folder is the working directory.
  const platform::PathParts split = platform::SplitPath(pattern);
  // The name part may hold several masks, as in "*.TXT;*.MAP", and a name matching one of them is
  // enough.
  const std::string mask = split.Name();
  files.clear();
  for (std::string& name : platform::RegularFileNames(split.folder)) {
    if (!MatchesAnyMask(name, mask)) continue;
    // Tested before adding, so exactly 512 matches bring no message; one more does, and the first
    // 512 stay listed.
    if (static_cast<int>(files.size()) == kMostFilesShown) {
      dialogs.MessageBox("BROWSE ERROR", "not enough memory to display all files!");
      break;
    }
    files.push_back(std::move(name));
  }
  if (files.empty()) files.emplace_back(kNoFiles);
  return static_cast<int>(files.size()) - 1;
}

// Made a folder path because the browser puts the mask, and its callers the chosen name, straight
// after it.
std::string StartingLoadSavePath() {
  return platform::AsFolder(platform::CurrentWorkingDirectory());
}

namespace {

// The 21 list rows from top; only the cells of the highlighted name itself are highlighted.
// A name longer than a row is shown cut.
void DrawFileList(screen::Drawing& drawing, const FileList& files, int top, int sel, int last) {
  int index = top;
  for (int row = kFirstListRow; row <= kLastListRow && index <= last; ++row, ++index) {
    if (index < 0 || index >= static_cast<int>(files.size())) continue;
    const bool highlighted = index == sel;
    drawing.PrintDisplayText(platform::DisplayFileName(files[index]), kNameLeft, row, kNameRight,
                             highlighted ? kHighlightColour : kNameColour,
                             highlighted ? kHighlightBackground : kBackground);
  }
}

// The whole window: frame, title and list.
void DrawBrowser(screen::Drawing& drawing, const BrowserView& view) {
  // The window is drawn afresh with blanks inside, so a short name leaves no remains of a longer
  // one.
  drawing.DrawWindow(kLeft, kTop, kRight, kBottom, kFrameColour, kBackground, ' ',
                     drawing.FrameCharacters());
  drawing.PrintTitle(view.title, kLeft, kRight, kTop, kTitleColour, kBackground);
  DrawFileList(drawing, view.files, view.top, view.sel, view.last);
}

// The rows of listedFirst, then the files that match; the index of the last row.
int ListRows(screen::Dialogs& dialogs, const std::string& pattern, const FileList& listedFirst,
             FileList& rows) {
  ScanFiles(dialogs, pattern, rows);
  if (listedFirst.empty()) return static_cast<int>(rows.size()) - 1;
  // The placeholder goes when listedFirst has rows to show; otherwise it would stand below them as
  // if it were a file.
  if (rows.size() == 1 && rows.front() == kNoFiles) rows.clear();
  rows.insert(rows.begin(), listedFirst.begin(), listedFirst.end());
  return static_cast<int>(rows.size()) - 1;
}

}  // namespace

std::string FileBrowser(EditorState& state, const std::string& title, std::string& path,
                        const std::string& mask, const FileList& listedFirst) {
  namespace key = platform::key;
  BrowserView view;
  view.title = title;
  view.last = ListRows(state.dialogs, path + mask, listedFirst, view.files);
  state.drawing.SaveRegion(kSlot, kLeft, kTop, kRight, kBottom);
  DrawBrowser(state.drawing, view);

  std::string result;
  for (;;) {
    // Set on every pass, since a command run from this loop may have set a context of its own.
    state.helpContext = HelpContext::kFileBrowser;
    platform::Keyboard& keyboard = state.console.keyboard;
    keyboard.WaitForKey(platform::Keyboard::kNoDeadline);
    const std::string keyText = keyboard.ReadKey();
    if (key::IsCharacter(keyText, key::kEscape)) {
      result = screen::AbortedAnswer();
      break;
    }
    if (key::IsCharacter(keyText, key::kEnter)) {
      // The placeholder is no file, so ENTER on it keeps the browser open.
      if (view.files[view.sel] == kNoFiles) continue;
      result = view.files[view.sel];
      break;
    }
    if (!key::IsExtended(keyText)) continue;
    const int scanCode = key::ScanCodeOf(keyText);
    if (Navigate(view, scanCode)) {
      DrawBrowser(state.drawing, view);
    } else if (scanCode == key::kF1) {
      ShowHelp(state, screen::HelpMode::kScreenPage);
    } else if (scanCode == key::kCtrlF1) {
      ShowHelp(state, screen::HelpMode::kCheatCharacters);
    } else if (scanCode == key::kF2) {
      SetPathCommand(state, path);
      // path is the caller's own string, so the list is read from whatever it holds after the
      // command, and the highlight starts again at the first row.
      view.last = ListRows(state.dialogs, path + mask, listedFirst, view.files);
      view.top = 0;
      view.sel = 0;
      DrawBrowser(state.drawing, view);
    }
  }
  state.drawing.RestoreRegion(kSlot, kLeft, kTop, kRight, kBottom);
  return result;
}

}  // namespace editor
