#include "platform/posix/terminal_display.h"

#include <curses.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <climits>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "platform/cp437.h"
#include "platform/posix/terminal_rescue.h"
#include "platform/posix/terminfo.h"
#include "platform/terminal_colours.h"

namespace platform {
namespace {

// The capability without its padding ("$<5>"), as a plain write sends it.
std::string Unpadded(const std::string& text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '$' && i + 1 < text.size() && text[i + 1] == '<') {
      const std::size_t end = text.find('>', i);
      if (end != std::string::npos) {
        i = end;
        continue;
      }
    }
    plain.push_back(text[i]);
  }
  return plain;
}

bool LocaleCanShow(char32_t glyph) {
  if (glyph < 128) return true;
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  if (std::wcrtomb(bytes, static_cast<wchar_t>(glyph), &state) == static_cast<std::size_t>(-1)) {
    return false;
  }
  return wcwidth(static_cast<wchar_t>(glyph)) == 1;
}

}  // namespace

bool TerminalDisplay::Open() {
  if (screen_ != nullptr) return true;
  if (!isatty(STDOUT_FILENO)) return false;
  const char* terminalName = std::getenv("TERM");
  if (terminalName == nullptr || *terminalName == '\0') return false;

  std::setlocale(LC_ALL, "");
  std::setlocale(LC_NUMERIC, "C");  // numbers keep their one format whatever the language
  SCREEN* terminal = newterm(nullptr, stdout, stdin);
  if (terminal == nullptr) return false;
  screen_ = terminal;
  set_term(terminal);
  if (TerminfoString("cup").empty()) {  // a terminal that cannot place the cursor shows no screen
    endwin();
    delscreen(terminal);
    screen_ = nullptr;
    return false;
  }
  raw();
  noecho();
  nonl();
  meta(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  typeahead(-1);  // input is read elsewhere; waiting input must not hold back the output
  keypad(stdscr, TRUE);
  leaveok(stdscr, TRUE);
  curs_set(0);
  SetUpColours();
  hasReverse_ = !TerminfoString("rev").empty();
  SetUpGlyphs();
  repaintAll_ = true;
  sizeKnown_ = false;
  tooSmall_ = false;
  paletteChanged_ = false;
  levelsSaved_ = false;
  return true;
}

void TerminalDisplay::SetUpColours() {
  colourMode_ = ColourMode::kNone;
  if (!has_colors() || start_color() == ERR) return;
  if (COLORS >= 16 && COLOR_PAIRS >= 129) {
    colourMode_ = ColourMode::kSixteen;
    for (int background = 0; background < 8; ++background) {
      for (int foreground = 0; foreground < 16; ++foreground) {
        init_pair(static_cast<short>(1 + foreground + 16 * background),
                  static_cast<short>(TerminalColourOf(foreground)),
                  static_cast<short>(TerminalColourOf(background)));
      }
    }
  } else if (COLORS >= 8 && COLOR_PAIRS >= 64) {
    // 64 pairs but pair 0 is fixed: light grey on black, the commonest, uses pair 0 and black
    // on black takes its number.
    colourMode_ = ColourMode::kEight;
    for (int background = 0; background < 8; ++background) {
      for (int foreground = 0; foreground < 8; ++foreground) {
        const int pair = foreground + 8 * background;
        if (pair == 7) continue;
        init_pair(static_cast<short>(pair == 0 ? 7 : pair),
                  static_cast<short>(TerminalColourOf(foreground)),
                  static_cast<short>(TerminalColourOf(background)));
      }
    }
  }
}

void TerminalDisplay::SetUpGlyphs() {
  const bool utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t glyph = Cp437Glyph(static_cast<std::uint8_t>(byte));
    if ((utf8 && wcwidth(static_cast<wchar_t>(glyph)) == 1) || LocaleCanShow(glyph)) {
      glyphs_[byte] = Glyph{static_cast<wchar_t>(glyph), 0};
      continue;
    }
    const GlyphStandIn standIn = Cp437StandIn(static_cast<std::uint8_t>(byte));
    if (standIn.lineDrawing != 0) {
      glyphs_[byte] = Glyph{static_cast<wchar_t>(standIn.lineDrawing), A_ALTCHARSET};
    } else {
      glyphs_[byte] = Glyph{static_cast<wchar_t>(standIn.ascii), 0};
    }
  }
}

void TerminalDisplay::Close() {
  if (screen_ == nullptr) return;
  PutBackColours();
  curs_set(1);
  endwin();
  delscreen(static_cast<SCREEN*>(screen_));
  screen_ = nullptr;
  std::fflush(stdout);
}

void TerminalDisplay::PutBackColours() {
  if (!paletteChanged_) return;
  const std::string original = TerminfoString("oc");
  if (!original.empty()) {
    putp(original.c_str());
  } else if (levelsSaved_) {
    for (int colour = 0; colour < 16 && colour < COLORS; ++colour) {
      init_color(static_cast<short>(colour), savedLevels_[colour][0], savedLevels_[colour][1],
                 savedLevels_[colour][2]);
    }
  }
  paletteChanged_ = false;
}

std::string TerminalDisplay::RestoreBytes() const {
  if (screen_ == nullptr) return std::string();
  // CAN first: it ends an escape sequence that a signal may have cut in half.
  std::string bytes = "\x18";
  for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"})
    bytes += Unpadded(TerminfoString(name));
  if (paletteChanged_) bytes += Unpadded(TerminfoString("oc"));
  return bytes;
}

void TerminalDisplay::Show(const TextScreen& textScreen) {
  if (screen_ == nullptr) return;
  if (!sizeKnown_ || TakeTerminalResize()) ApplyTerminalSize();
  if (tooSmall_) return;
  if (!repaintAll_ && textScreen.Revision() == shownRevision_) return;
  bool changed = false;
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int column = 1; column <= TextScreen::kColumns; ++column) {
      const Cell cell = textScreen.At(column, row);
      Cell& shown = shown_[(row - 1) * TextScreen::kColumns + (column - 1)];
      if (!repaintAll_ && shown == cell) continue;
      DrawCell(column, row, cell);
      shown = cell;
      changed = true;
    }
  }
  shownRevision_ = textScreen.Revision();
  repaintAll_ = false;
  if (changed) refresh();
}

void TerminalDisplay::ApplyTerminalSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resize_term(size.ws_row, size.ws_col);
  }
  sizeKnown_ = true;
  erase();
  clearok(curscr, TRUE);
  tooSmall_ = LINES < TextScreen::kRows || COLS < TextScreen::kColumns;
  if (tooSmall_) {
    DrawNotice();
    refresh();
  } else {
    repaintAll_ = true;
  }
}

void TerminalDisplay::DrawNotice() {
  attrset(A_NORMAL);
  for (int line = 0; line < static_cast<int>(kSmallTerminalNotice.size()) && line < LINES; ++line) {
    mvaddnstr(line, 0, kSmallTerminalNotice[line], COLS);
  }
}

void TerminalDisplay::DrawCell(int column, int row, Cell cell) {
  const int foreground = cell.attribute & 15;
  const int background = (cell.attribute >> 4) & 7;
  const Glyph& glyph = glyphs_[cell.character];
  attr_t attributes = glyph.extraAttributes;
  short pair = 0;
  switch (colourMode_) {
    case ColourMode::kSixteen:
      pair = static_cast<short>(1 + foreground + 16 * background);
      break;
    case ColourMode::kEight: {
      const int index = (foreground & 7) + 8 * background;
      pair = static_cast<short>(index == 7 ? 0 : index == 0 ? 7 : index);
      if (foreground & 8) attributes |= A_BOLD;
      break;
    }
    case ColourMode::kNone: {
      const MonochromeVideo video = MonochromeVideoOf(foreground, background, hasReverse_);
      if (video.reverse) attributes |= A_REVERSE;
      if (video.bold) attributes |= A_BOLD;
      break;
    }
  }
  if (cell.attribute & 0x80) attributes |= A_BLINK;
  const wchar_t text[2] = {glyph.character, L'\0'};
  cchar_t drawn;
  setcchar(&drawn, text, attributes, pair, nullptr);
  mvadd_wch(row - 1, column - 1, &drawn);
}

void TerminalDisplay::Bell() {
  if (screen_ == nullptr) return;
  beep();
}

void TerminalDisplay::SetPaletteEntry(int entry, int value) {
  if (screen_ == nullptr || colourMode_ == ColourMode::kNone || !can_change_color()) return;
  if (entry < 0 || entry > 15 || (entry > 7 && colourMode_ != ColourMode::kSixteen)) return;
  const int colour = TerminalColourOf(entry);
  if (colour >= COLORS) return;
  if (!levelsSaved_) {
    for (int c = 0; c < 16 && c < COLORS; ++c) {
      color_content(static_cast<short>(c), &savedLevels_[c][0], &savedLevels_[c][1],
                    &savedLevels_[c][2]);
    }
    levelsSaved_ = true;
  }
  const ColourLevels levels = EgaColourLevels(value & 63);
  init_color(static_cast<short>(colour), static_cast<short>(levels.red),
             static_cast<short>(levels.green), static_cast<short>(levels.blue));
  paletteChanged_ = true;
  refresh();
}

}  // namespace platform
