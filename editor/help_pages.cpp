/*
 * Holds the editor's help pages as constant tables and draws one of them in a window over the
 * current screen. ShowHelp asks FindHelpPage for the page that fits the mode and
 * state.helpContext, saves the area under the window, prints the lines by number, waits for a key
 * and puts the area back. Screen pages are found by position in kContextPages, while the cheat
 * character page is built from model::CheatKeys the first time it is asked for. Pages hold views
 * and spans, not copies, so the texts and arrays behind them have to last as long as the program
 * runs.
 */
#include "editor/help_pages.h"

#include <array>
#include <string>
#include <vector>

#include "model/cheat_key_set.h"
#include "platform/text_colours.h"
#include "screen/dialogs.h"
#include "screen/drawing.h"
#include "screen/text_rules.h"

namespace editor {
namespace {

using platform::kLightBlue, platform::kLightGreen, platform::kLightRed, platform::kYellow,
    platform::kWhite;

constexpr std::array<HelpLine, 17> kEntryMenuLines{{
    {0, "F2 - Change LOAD/SAVE pathname", kYellow},
    {1, "F3 - Load from EXE", kLightRed},
    {2, "F4 - Save to EXE"},
    {3, "F5 - Load from Entry Table File", kLightBlue},
    {4, "F6 - Save to Entry Table File"},
    {5, "G - Goto entry by number", kLightGreen},
    {6, "C - Copy entry data to clipboard"},
    {7, "P - Paste clipboard data to entry"},
    {8, "S - Save to current file", kYellow},
    {9, "ENTER - Edit entry"},
    {10, "ESCAPE - Exit QUILLON", kLightRed},
    {11, "Use UP/DOWN, PGUP/PGDN and HOME/END to move through the list", kWhite},
    {12, "F - Find a text in the descriptions and texts (again: the next one)", kLightGreen},
    {13, "F7/F8 - Import / export a DeHackEd patch (.DEH/.BEX)", kLightBlue},
    {14, "W - Choose the WAD whose font measures texts in game pixels", kYellow},
    {15, "T - Next port to measure for: vanilla, chocolate, crispy, woof, dsda"},
    {16, "M - Choose the character map entry texts are shown and typed through"},
}};

// Number 3 is not listed, which leaves a blank row before the last line.
constexpr std::array<HelpLine, 4> kFileBrowserLines{{
    {0, "F2 - Change path", kYellow},
    {1, "ENTER - Load/Save selected file", kLightGreen},
    {2, "ESCAPE - Abort", kLightRed},
    {4, "Use UP/DOWN, PGUP/PGDN and HOME/END to move through the list", kWhite},
}};

constexpr std::array<HelpLine, 14> kEntryEditLines{{
    {0, "CTRL+ENTER - Insert CR (carriage return: ASCII 10)", kYellow},
    {1, "ENTER - Save changes and return", kLightGreen},
    {2, "ESCAPE - Abort changes and return", kLightRed},
    {3, "CTRL+BACKSPACE - Delete all text", kYellow},
    {4, "CTRL+F1 - Display cheat code character list", kYellow},
    {5, "ALT+### (## = keypad only) - Add a character by it's ascii value."},
    {6, "  This can be used to add characters representing keyboard keys for"},
    {7, "  cheat codes, a list of numbers representing these characters can"},
    {8, "  be seen by pressing CTRL+F1 while in EDIT mode"},
    {10, "Use UP/DOWN LEFT/RIGHT, PGUP/PGDN and HOME/END to move around the edit box", kWhite},
    {12, "Below the box, left: the bytes used and the room (a cheat's keys);", kYellow},
    {13, "  right, with a WAD: the port (T in the menu), the line's width in"},
    {14, "  game pixels and its limit, red when cut or the game stops there;"},
    {15, "  characters in red are missing from the WAD's font"},
}};

constexpr std::array<HelpLine, 2> kSetPathLines{{
    {0, "ENTER - Save changes to pathname and continue", kLightGreen},
    {1, "ESCAPE - Abort changes and continue", kLightRed},
}};

constexpr std::array<HelpLine, 2> kSaveTableLines{{
    {0, "ENTER - Save to Entry Table", kLightGreen},
    {1, "ESCAPE - Abort", kLightRed},
}};

constexpr std::array<HelpLine, 2> kSavePatchLines{{
    {0, "ENTER - Save the DeHackEd patch", kLightGreen},
    {1, "ESCAPE - Abort", kLightRed},
}};

// This page is also printed as plain text by RunWithoutTerminal, where the unlisted numbers 1 to 3
// and 6 come out as blank lines.
constexpr std::array<HelpLine, 5> kCommandLineLines{{
    {0, "USE: QUILLON [DOOM EXE filename]", kLightGreen},
    {4, "Enter the DOOM EXE filename that you want to load when", kYellow},
    {5, "Quillon starts, at the command line"},
    {7, "--charmap NAME|FILE - Show and type entry texts through a character", kLightBlue},
    {8, "  map: cp437 (the default), ascii, ru-keyboard or a mapping file"},
}};

// In the order of the help contexts' numbers.
// The page F1 shows on each screen, in the order of HelpContext's values, which index it.
struct ContextPage {
  // Read just by the compile-time check below; the lookup itself goes by position.
  HelpContext context;
  // Its span points into one of the arrays above, which have static storage.
  HelpPage page;
};

// A new HelpContext value needs its row at the position equal to that value. A value past the last
// row has no page, and FindHelpPage answers null for it.
constexpr std::array<ContextPage, 7> kContextPages{{
    {HelpContext::kEntryMenu, {"HELP - ENTRY MENU", kEntryMenuLines}},
    {HelpContext::kFileBrowser, {"HELP - FILE BROWSER", kFileBrowserLines}},
    {HelpContext::kEntryEditor, {"HELP - ENTRY EDIT", kEntryEditLines}},
    {HelpContext::kPathPrompt, {"HELP - SET PATH", kSetPathLines}},
    {HelpContext::kSaveAsPrompt, {"HELP - SAVE ENTRY TABLE", kSaveTableLines}},
    {HelpContext::kCommandLine, {"HELP - COMMAND LINE", kCommandLineLines}},
    {HelpContext::kSavePatchPrompt, {"HELP - SAVE PATCH", kSavePatchLines}},
}};

// Compares each row's context with its index, so that swapping two rows stops the build instead of
// showing the wrong page.
constexpr bool EachRowHoldsItsContext() {
  for (std::size_t i = 0; i < kContextPages.size(); ++i) {
    if (static_cast<std::size_t>(kContextPages[i].context) != i) return false;
  }
  return true;
}
static_assert(EachRowHoldsItsContext(), "kContextPages lists the pages in HelpContext's order");

// Fills up with blanks on the right; a text already as long as width stays whole and pushes the
// columns after it to the right.
std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

// A heading, then a row for each cheat key: its name, the code typed for it and, as the last
// character, that code itself, which prints as the key's glyph.
const HelpPage& CheatCharacterPage() {
  // Two blanks and a name padded to 10 make 12 columns, and three blanks and a value padded to 8
  // make 11, which puts the bars under those of the heading. The strings are static because the
  // page's lines are views into them.
  static const std::vector<std::string> rows = [] {
    std::vector<std::string> built;
    for (const model::CheatKey& key : model::CheatKeys()) {
      built.push_back("  " + Padded(std::string(key.name), 10) + "|   " +
                      Padded(std::to_string(key.typed), 8) + "|   " + static_cast<char>(key.typed));
    }
    return built;
  }();
  static const std::vector<HelpLine> lines = [] {
    std::vector<HelpLine> built{{0, "    KEY     |   VALUE   |  CHAR", kYellow},
                                {1, "============|===========|========"}};
    // The reference matters: each line keeps a view of row, which has to be the string inside rows
    // and not a copy that ends with the loop pass.
    for (const std::string& row : rows) {
      built.push_back({static_cast<int>(built.size()), row});
    }
    return built;
  }();
  static const HelpPage page{"HELP - ENTRY EDIT: CHEAT CODE CHARACTERS", lines};
  return page;
}

// The help window and where its lines go.
constexpr int kSlot = 1;
// Saving, drawing and restoring must all use these same corners, or part of the window would stay
// on the screen.
constexpr int kLeft = 3, kTop = 3, kRight = 78, kBottom = 23;
constexpr platform::TextColour kFrameColour = platform::kDarkGray, kBackground = platform::kBlack,
                               kTitleColour = platform::kWhite;
constexpr int kTextLeft = 7, kTextRight = 74, kFirstTextRow = 5;
// Both edge columns count: 74 - 7 + 1 = 68.
constexpr int kRowWidth = kTextRight - kTextLeft + 1;

// A line too long for its row continues on the next row when that row's own line is empty,
// broken at the last blank that fits so no word is split; otherwise it is cut at the edge.
void PrintHelpLine(screen::Drawing& drawing, const HelpPage& page, int number,
                   platform::TextColour colour) {
  const std::string text(page.LineText(number));
  // Besides skipping blank lines, this keeps a continued line intact: when ShowHelp comes to the
  // empty number after it, nothing is printed over the second row.
  if (text.empty()) return;
  const int row = kFirstTextRow + number;
  const bool nextRowFree = number + 1 < HelpPage::kLineCount && page.LineText(number + 1).empty();
  if (static_cast<int>(text.size()) <= kRowWidth || !nextRowFree) {
    drawing.PrintArea(text, kTextLeft, row, kTextRight, row, colour, kBackground);
    return;
  }
  const screen::RowBreak split = screen::BreakRow(text, kRowWidth);
  drawing.PrintArea(text.substr(0, split.rowEnd), kTextLeft, row, kTextRight, row, colour,
                    kBackground);
  drawing.PrintArea(text.substr(split.restStart), kTextLeft, row + 1, kTextRight, row + 1, colour,
                    kBackground);
}

}  // namespace

// An unlisted number gives an empty view, which callers take as a blank row.
std::string_view HelpPage::LineText(int number) const {
  for (const HelpLine& line : lines) {
    if (line.number == number) return line.text;
  }
  return {};
}

// Walks the lines in ascending order and keeps the last colour set up to number, so an unlisted
// number also gets the colour of the lines before it.
platform::TextColour HelpPage::LineColour(int number) const {
  platform::TextColour colour = platform::kBlack;
  for (const HelpLine& line : lines) {
    if (line.number > number) break;
    if (line.colour) colour = *line.colour;
  }
  return colour;
}

// The mode decides first. The context is checked at both ends before it is used as an index, and
// the cheat characters asked for on another screen give null.
const HelpPage* FindHelpPage(screen::HelpMode mode, HelpContext helpContext) {
  const int page = static_cast<int>(helpContext);
  if (mode == screen::HelpMode::kScreenPage && page >= 0 &&
      page < static_cast<int>(kContextPages.size())) {
    return &kContextPages[static_cast<std::size_t>(page)].page;
  }
  if (mode == screen::HelpMode::kCheatCharacters && helpContext == HelpContext::kEntryEditor)
    return &CheatCharacterPage();
  return nullptr;
}

const HelpPage& CommandLineHelpPage() {
  // Indexing without a search relies on the order that the static_assert above checks.
  return kContextPages[static_cast<std::size_t>(HelpContext::kCommandLine)].page;
}

void ShowHelp(EditorState& state, screen::HelpMode mode) {
  const HelpPage* page = FindHelpPage(mode, state.helpContext);
  if (page == nullptr) return;
  screen::Drawing& drawing = state.drawing;
  // Has to come before the window is drawn, since RestoreRegion brings back what was stored under
  // this slot.
  drawing.SaveRegion(kSlot, kLeft, kTop, kRight, kBottom);
  drawing.DrawWindow(kLeft, kTop, kRight, kBottom, kFrameColour, kBackground, ' ',
                     drawing.FrameCharacters());
  drawing.PrintTitle(std::string(page->title), kLeft, kRight, kTop, kTitleColour, kBackground);
  for (int number = 0; number < HelpPage::kLineCount; ++number) {
    PrintHelpLine(drawing, *page, number, page->LineColour(number));
  }
  state.dialogs.WaitKey();
  drawing.RestoreRegion(kSlot, kLeft, kTop, kRight, kBottom);
}

}  // namespace editor
