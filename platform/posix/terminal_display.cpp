#include "platform/posix/terminal_display.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "model/cp437.h"
#include "platform/cp437_stand_ins.h"
#include "platform/posix/terminal_rescue.h"
#include "platform/posix/terminfo.h"
#include "platform/terminal_colours.h"

namespace platform {
namespace {

// The DOS palette registers' values at start-up, which come back when the program ends on a
// terminal that cannot reset its colours by itself.
constexpr std::array<int, 16> kStandardPalette = {0,  1,  2,  3,  4,  5,  20, 7,
                                                  56, 57, 58, 59, 60, 61, 62, 63};

// The glyph in the locale's encoding, or empty where the locale cannot show it in one cell.
std::string LocaleBytes(char32_t glyph) {
  if (glyph < 128) return std::string(1, static_cast<char>(glyph));
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  const std::size_t count = std::wcrtomb(bytes, static_cast<wchar_t>(glyph), &state);
  if (count == static_cast<std::size_t>(-1) || wcwidth(static_cast<wchar_t>(glyph)) != 1) {
    return std::string();
  }
  return std::string(bytes, count);
}

// The terminal's character for a line-drawing character of the alternate set ('q' for a
// horizontal line and so on), from its acsc pairs; 0 where it has none.
char AlternateCharacter(const std::string& pairs, char lineDrawing) {
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
    if (pairs[i] == lineDrawing) return pairs[i + 1];
  }
  return 0;
}

}  // namespace

bool TerminalDisplay::Open() {
  if (open_) return true;
  if (!isatty(STDOUT_FILENO)) return false;
  const char* terminalName = std::getenv("TERM");
  if (terminalName == nullptr || *terminalName == '\0') return false;

  std::setlocale(LC_ALL, "");
  std::setlocale(LC_NUMERIC, "C");  // numbers keep their one format whatever the language
  if (!SetUpTerminfo(terminalName, STDOUT_FILENO)) return false;
  // A terminal that cannot place the cursor shows no screen.
  if (TerminfoString("cup").empty() || tcgetattr(STDOUT_FILENO, &savedSettings_) != 0) {
    DropTerminfo();
    return false;
  }
  // Every key as it comes, nothing echoed, no signal keys: the keyboard decodes them all.
  termios raw = savedSettings_;
  raw.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON | ISTRIP | BRKINT | PARMRK);
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | ISIG | IEXTEN);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(STDOUT_FILENO, TCSADRAIN, &raw);
  open_ = true;
  output_.SetUp();
  SetUpColours();
  hasReverse_ = !TerminfoString("rev").empty();
  SetUpLooks();
  // Runs of blanks are erased where the terminal erases in the current background colour.
  erasesInColour_ =
      colourMode_ != ColourMode::kNone && TerminfoFlag("bce") && !TerminfoCommand("ech", 2).empty();
  SetUpGlyphs();
  repaintAll_ = true;
  sizeKnown_ = false;
  tooSmall_ = false;
  paletteChanged_ = false;
  std::fflush(stdout);
  std::string start;
  // enacs: terminals that shift to line drawing (SO/SI) must first be given the set to shift to.
  for (const char* name : {"smcup", "enacs", "smkx", "civis"}) {
    start += WithoutPadding(TerminfoString(name));
  }
  Write(start);
  return true;
}

void TerminalDisplay::SetUpColours() {
  colourMode_ = ColourMode::kNone;
  if (TerminfoString("setaf").empty() || TerminfoString("setab").empty()) return;
  // The colours are set one by one (no curses colour pairs), so only their number counts.
  const int colours = TerminfoNumber("colors");
  if (colours >= 16) {
    colourMode_ = ColourMode::kSixteen;
  } else if (colours >= 8) {
    colourMode_ = ColourMode::kEight;
  }
}

void TerminalDisplay::SetUpGlyphs() {
  const std::string alternatePairs = TerminfoString("acsc");
  const bool hasAlternateSet = !TerminfoString("smacs").empty();
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t glyph = model::Cp437Glyph(static_cast<std::uint8_t>(byte));
    std::string bytes = LocaleBytes(glyph);
    if (!bytes.empty()) {
      glyphs_[byte] = Glyph{bytes, false};
      continue;
    }
    const GlyphStandIn standIn = Cp437StandIn(static_cast<std::uint8_t>(byte));
    const char alternate = standIn.lineDrawing != 0 && hasAlternateSet
                               ? AlternateCharacter(alternatePairs, standIn.lineDrawing)
                               : 0;
    if (alternate != 0) {
      glyphs_[byte] = Glyph{std::string(1, alternate), true};
    } else {
      glyphs_[byte] = Glyph{std::string(1, standIn.ascii), false};
    }
  }
}

void TerminalDisplay::Close() {
  if (!open_) return;
  PutBackColours();
  // Out of line drawing first: not every terminal's reset (sgr0) ends it.
  output_.SetLook(CellLook{});
  std::string end = output_.Take();
  if (terminalRows_ > 0) end += TerminfoCommand("cup", terminalRows_ - 1, 0);
  for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"}) {
    end += WithoutPadding(TerminfoString(name));
  }
  Write(end);
  tcsetattr(STDOUT_FILENO, TCSADRAIN, &savedSettings_);
  DropTerminfo();
  open_ = false;
}

void TerminalDisplay::PutBackColours() {
  if (!paletteChanged_) return;
  const std::string original = TerminfoString("oc");
  if (!original.empty()) {
    output_.Send(WithoutPadding(original));
  } else {
    for (int entry = 0; entry < 16; ++entry) {
      const ColourLevels levels = EgaColourLevels(kStandardPalette[entry]);
      output_.Send(
          TerminfoCommand("initc", TerminalColourOf(entry), levels.red, levels.green, levels.blue));
    }
  }
  paletteChanged_ = false;
}

std::string TerminalDisplay::RestoreBytes() const {
  if (!open_) return std::string();
  // CAN first: it ends an escape sequence that a signal may have cut in half.
  std::string bytes = "\x18";
  for (const char* name : {"rmacs", "sgr0", "cnorm", "rmkx", "rmcup"})
    bytes += WithoutPadding(TerminfoString(name));
  if (paletteChanged_) bytes += WithoutPadding(TerminfoString("oc"));
  return bytes;
}

void TerminalDisplay::Show(const TextScreen& textScreen) {
  if (!open_) return;
  if (!sizeKnown_ || TakeTerminalResize()) ApplyTerminalSize();
  if (!tooSmall_ && (repaintAll_ || textScreen.Revision() != shownRevision_)) {
    for (int row = 1; row <= TextScreen::kRows; ++row) DrawRow(textScreen, row);
    shownRevision_ = textScreen.Revision();
    repaintAll_ = false;
  }
  Write(output_.Take());
}

void TerminalDisplay::DrawRow(const TextScreen& textScreen, int row) {
  // How far the cursor may be moved on by rewriting cells that show already.
  constexpr int kLongestRewrite = 6;
  Cell* shownRow = &shown_[(row - 1) * TextScreen::kColumns];
  const Cell* screenRow = textScreen.Row(row);
  // Most rows of an update are as shown: the same bytes say so at once.
  if (!repaintAll_ && std::memcmp(shownRow, screenRow, sizeof(Cell) * TextScreen::kColumns) == 0) {
    return;
  }
  for (int column = 1; column <= TextScreen::kColumns; ++column) {
    const Cell cell = screenRow[column - 1];
    if (!repaintAll_ && shownRow[column - 1] == cell) continue;
    if (output_.ScrollsAt(row - 1, column - 1)) continue;
    // A few unchanged cells in the current look between the cursor and this one: sending them
    // again can be shorter than a move.
    if (output_.KnowsCursor() && output_.CursorRow() == row - 1 && output_.KnowsLook()) {
      const int from = output_.CursorColumn() + 1;  // in screen columns
      const int gap = column - from;
      if (gap > 0 && gap <= kLongestRewrite) {
        std::size_t rewriteBytes = 0;
        bool sameLook = true;
        for (int between = from; between < column && sameLook; ++between) {
          const Cell shown = shownRow[between - 1];
          sameLook = LookOf(shown) == output_.Look();
          rewriteBytes += GlyphOf(shown).bytes.size();
        }
        if (sameLook && rewriteBytes < output_.MoveBytes(row - 1, column - 1).size()) {
          for (int between = from; between < column; ++between) {
            output_.Put(GlyphOf(shownRow[between - 1]).bytes);
          }
        }
      }
    }
    const bool blank = erasesInColour_ && cell.character == ' ' && cell.unicode == 0;
    const int blanks = blank ? BlankRun(textScreen, row, column, shownRow) : 0;
    output_.MoveTo(row - 1, column - 1);
    output_.SetLook(LookOf(cell));
    if (blanks > 0) {
      // Erased in place: the cursor stays where the run starts.
      output_.Send(output_.Filled(TerminalOutput::Command::kErase, blanks));
      for (int erased = column; erased < column + blanks; ++erased) {
        shownRow[erased - 1] = cell;
      }
      column += blanks - 1;
      continue;
    }
    output_.Put(GlyphOf(cell).bytes);
    shownRow[column - 1] = cell;
  }
}

int TerminalDisplay::BlankRun(const TextScreen& textScreen, int row, int column,
                              const Cell* shownRow) const {
  // Fewer changed blanks cost less sent as blanks than as the erase and the move after it.
  constexpr int kFewestErased = 8;
  const Cell* screenRow = textScreen.Row(row);
  const Cell first = screenRow[column - 1];
  // Erased cells take the background colour only: no reverse video.
  const CellLook look = LookOf(first);
  if (look.reverse || look.lineDrawing) return 0;
  int changed = 0;
  int end = column;  // just after the last changed blank of the run
  for (int at = column; at <= TextScreen::kColumns && screenRow[at - 1] == first; ++at) {
    if (repaintAll_ || !(shownRow[at - 1] == first)) {
      ++changed;
      end = at + 1;
    }
  }
  return changed >= kFewestErased ? end - column : 0;
}

const TerminalDisplay::Glyph& TerminalDisplay::OtherGlyphOf(Cell cell) const {
  // A character code page 437 lacks (from a file name) shows as itself where the locale can
  // show it in one cell, otherwise as the cell's stand-in byte.
  std::string bytes = LocaleBytes(cell.unicode);
  if (bytes.empty()) return glyphs_[cell.character];
  otherGlyph_ = Glyph{std::move(bytes), false};
  return otherGlyph_;
}

void TerminalDisplay::SetUpLooks() {
  for (int attribute = 0; attribute < 256; ++attribute) {
    const AttributeParts parts = PartsOf(static_cast<std::uint8_t>(attribute));
    const int foreground = parts.foreground;
    const int background = parts.background;
    CellLook& look = looks_[attribute];
    look = CellLook{};
    look.blink = parts.blink;
    switch (colourMode_) {
      case ColourMode::kSixteen:
        look.foreground = TerminalColourOf(foreground);
        look.background = TerminalColourOf(background);
        break;
      case ColourMode::kEight:
        // Light grey on black is the terminal's own default pair.
        if ((foreground & 7) != 7 || background != 0) {
          look.foreground = TerminalColourOf(foreground & 7);
          look.background = TerminalColourOf(background);
        }
        look.bold = (foreground & 8) != 0;
        break;
      case ColourMode::kNone: {
        const MonochromeVideo video = MonochromeVideoOf(foreground, background, hasReverse_);
        look.reverse = video.reverse;
        look.bold = video.bold;
        break;
      }
    }
  }
}

void TerminalDisplay::ApplyTerminalSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    terminalRows_ = size.ws_row;
    terminalColumns_ = size.ws_col;
  } else {
    terminalRows_ = TerminfoNumber("lines");
    terminalColumns_ = TerminfoNumber("cols");
  }
  sizeKnown_ = true;
  output_.SetSize(terminalRows_, terminalColumns_);
  output_.SetLook(CellLook{});
  output_.Send(WithoutPadding(TerminfoString("clear")), true);
  tooSmall_ = terminalRows_ < TextScreen::kRows || terminalColumns_ < TextScreen::kColumns;
  if (tooSmall_) {
    DrawNotice();
  } else {
    repaintAll_ = true;
  }
}

void TerminalDisplay::DrawNotice() {
  output_.SetLook(CellLook{});
  for (int line = 0; line < static_cast<int>(kSmallTerminalNotice.size()) && line < terminalRows_;
       ++line) {
    output_.MoveTo(line, 0);
    const std::string text(kSmallTerminalNotice[line]);
    output_.Send(text.substr(0, static_cast<std::size_t>(std::max(terminalColumns_, 0))), true);
  }
}

void TerminalDisplay::Bell() {
  if (!open_) return;
  const std::string bell = TerminfoString("bel");
  output_.Send(bell.empty() ? std::string("\a") : WithoutPadding(bell));
}

void TerminalDisplay::SetPaletteEntry(int entry, int value) {
  if (!open_ || colourMode_ == ColourMode::kNone) return;
  if (!TerminfoFlag("ccc") || TerminfoString("initc").empty()) return;
  if (entry < 0 || entry > 15 || (entry > 7 && colourMode_ != ColourMode::kSixteen)) return;
  const int colour = TerminalColourOf(entry);
  if (colour >= TerminfoNumber("colors")) return;
  const ColourLevels levels = EgaColourLevels(value & 63);
  // Held with the next update, so that every entry set at start goes in the first frame's write.
  output_.Send(TerminfoCommand("initc", colour, levels.red, levels.green, levels.blue));
  paletteChanged_ = true;
}

void TerminalDisplay::Write(const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t count = write(STDOUT_FILENO, bytes.data() + sent, bytes.size() - sent);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return;  // the terminal is gone: nothing more to show
    sent += static_cast<std::size_t>(count);
  }
}

}  // namespace platform
