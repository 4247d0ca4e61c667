#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "editor/editor_state.h"
#include "platform/text_colours.h"
#include "screen/help_mode.h"

namespace editor {

// One listed line of a help page. A line that sets no colour is drawn in the colour set last
// by an earlier line of the page.
struct HelpLine {
  int number;  // 0 to 16
  std::string_view text;
  std::optional<platform::TextColour> colour = std::nullopt;
};

// A help page: its title and the lines that are not empty, in order of their numbers.
struct HelpPage {
  static constexpr int kLineCount = 17;

  std::string_view title;
  std::span<const HelpLine> lines;

  // The text of line 0 to 16; empty for a line that is not listed.
  std::string_view LineText(int number) const;
  // The colour line 0 to 16 is drawn in: its own, else the last one set before it, else black.
  platform::TextColour LineColour(int number) const;
};

// The page ShowHelp shows: the page of the screen helpContext names, or the cheat code
// characters, which exist only for the entry editor. Null when there is none.
const HelpPage* FindHelpPage(screen::HelpMode mode, HelpContext helpContext);

// The command-line page, also for printing as plain lines when there is no terminal.
const HelpPage& CommandLineHelpPage();

// Shows the help window for the mode (see FindHelpPage) until a key is pressed, then puts
// the screen and cursor back. Without a page it returns at once and draws nothing.
void ShowHelp(EditorState& state, screen::HelpMode mode);

}  // namespace editor
