#pragma once

#include <span>
#include <string_view>

#include "editor/editor_state.h"

namespace editor {

inline constexpr int kNoColour = -1;

// One listed line of a help page. A line that sets no colour is drawn in the colour set last
// by an earlier line of the page.
struct HelpLine {
  int number;  // 0 to 16
  std::string_view text;
  int colour = kNoColour;
};

// A help page: its title and the lines that are not empty, in order of their numbers.
struct HelpPage {
  static constexpr int kLineCount = 17;

  std::string_view title;
  std::span<const HelpLine> lines;

  // The text of line 0 to 16; empty for a line that is not listed.
  std::string_view LineText(int number) const;
  // The colour line 0 to 16 is drawn in: its own, else the last one set before it, else 0.
  int LineColour(int number) const;
};

// The page ShowHelp shows: mode 0 gives the page of the screen helpContext names, mode 1 the
// cheat code characters, which exist only for the entry editor. Null when there is none.
const HelpPage* FindHelpPage(int mode, HelpContext helpContext);

// The command-line page, also for printing as plain lines when there is no terminal.
const HelpPage& CommandLineHelpPage();

// Shows the help window for the mode (see FindHelpPage) until a key is pressed, then puts
// the screen and cursor back. Without a page it returns at once and draws nothing.
void ShowHelp(EditorState& state, int mode);

}  // namespace editor
