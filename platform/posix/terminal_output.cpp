/*
 * Gathers one screen update in a single string, adding a command only where the wanted cursor or
 * look differs from the remembered one. SetUp comes first, because the other methods append the
 * capability strings it reads. A cell is then drawn by MoveTo, SetLook and Put in turn. Take
 * empties the string but keeps the remembered state, so the bytes must reach the terminal in order
 * or that state no longer matches it.
 */
#include "platform/posix/terminal_output.h"

#include "platform/posix/terminfo.h"

namespace platform {

void TerminalOutput::SetUp() {
  reset_ = WithoutPadding(TerminfoString("sgr0"));
  bold_ = WithoutPadding(TerminfoString("bold"));
  reverse_ = WithoutPadding(TerminfoString("rev"));
  blink_ = WithoutPadding(TerminfoString("blink"));
  lineDrawingOn_ = WithoutPadding(TerminfoString("smacs"));
  lineDrawingOff_ = WithoutPadding(TerminfoString("rmacs"));
  defaultColours_ = WithoutPadding(TerminfoString("op"));
  left1_ = WithoutPadding(TerminfoString("cub1"));
  right1_ = WithoutPadding(TerminfoString("cuf1"));
  carriageReturn_ = WithoutPadding(TerminfoString("cr"));
  movesInModes_ = TerminfoFlag("msgr");
  scrollsAtLastCell_ = TerminfoFlag("am") && !TerminfoFlag("xenl");
  Forget();
}

// The old values stay but are not consulted: the next move falls back to cup and the next SetLook
// begins with a full reset.
void TerminalOutput::Forget() {
  cursorKnown_ = false;
  lookKnown_ = false;
}

std::string TerminalOutput::MoveBytes(int row, int column) const {
  if (cursorKnown_ && row == row_ && column == column_) return std::string();
  std::string best = TerminfoCommand("cup", row, column);
  // An absent capability is an empty string, which would otherwise win as the shortest. On a tie
  // the earlier candidate stays.
  const auto consider = [&best](const std::string& candidate) {
    if (!candidate.empty() && (best.empty() || candidate.size() < best.size())) best = candidate;
  };
  // These moves start from the present column, or keep the row, so they need a known cursor on the
  // target row.
  if (cursorKnown_ && row == row_) {
    if (column == column_ - 1) consider(left1_);
    if (column == column_ + 1) consider(right1_);
    if (column < column_) consider(TerminfoCommand("cub", column_ - column));
    if (column > column_) consider(TerminfoCommand("cuf", column - column_));
    if (column == 0) consider(carriageReturn_);
    consider(TerminfoCommand("hpa", column));
  }
  return best;
}

void TerminalOutput::MoveTo(int row, int column) {
  if (cursorKnown_ && row == row_ && column == column_) return;
  // Where moving in bold or reverse video is not safe, the modes go first.
  if (!movesInModes_ && lookKnown_ && (look_.bold || look_.reverse || look_.blink)) ResetLook();
  // Must precede the assignments below, since MoveBytes measures from the old position.
  bytes_ += MoveBytes(row, column);
  cursorKnown_ = true;
  row_ = row;
  column_ = column;
}

void TerminalOutput::ResetLook() {
  if ((!lookKnown_ || look_.lineDrawing) && !lineDrawingOff_.empty()) bytes_ += lineDrawingOff_;
  bytes_ += reset_;
  if (!defaultColours_.empty() && (!lookKnown_ || look_.foreground >= 0 || look_.background >= 0)) {
    // Not every terminal's reset gives the colours back.
    if (reset_.find("[m") == std::string::npos && reset_.find("[0m") == std::string::npos) {
      bytes_ += defaultColours_;
    }
  }
  look_ = CellLook{};
  lookKnown_ = true;
}

void TerminalOutput::SetLook(const CellLook& look) {
  if (lookKnown_ && look == look_) return;
  const bool modeOff = !lookKnown_ || (look_.bold && !look.bold) ||
                       (look_.reverse && !look.reverse) || (look_.blink && !look.blink);
  // Modes are only ever switched off together. Going from bold and reverse to reverse alone sends
  // the reset and then reverse_ again, because ResetLook leaves look_ at its defaults.
  if (modeOff) ResetLook();
  if (look.bold && !look_.bold) bytes_ += bold_;
  if (look.reverse && !look_.reverse) bytes_ += reverse_;
  if (look.blink && !look_.blink) bytes_ += blink_;
  if (look.foreground != look_.foreground || look.background != look_.background) {
    // The default colours come back as a pair, so both are recorded as -1. Going from 4 on 1 to -1
    // on 1 sends defaultColours_ and then setab 1 again.
    if ((look.foreground < 0 && look_.foreground >= 0) ||
        (look.background < 0 && look_.background >= 0)) {
      bytes_ += defaultColours_;
      look_.foreground = -1;
      look_.background = -1;
    }
    if (look.foreground >= 0 && look.foreground != look_.foreground) {
      bytes_ += TerminfoCommand("setaf", look.foreground);
    }
    if (look.background >= 0 && look.background != look_.background) {
      bytes_ += TerminfoCommand("setab", look.background);
    }
  }
  if (look.lineDrawing != look_.lineDrawing) {
    bytes_ += look.lineDrawing ? lineDrawingOn_ : lineDrawingOff_;
  }
  look_ = look;
}

bool TerminalOutput::ScrollsAt(int row, int column) const {
  return scrollsAtLastCell_ && row == rows_ - 1 && column == columns_ - 1;
}

void TerminalOutput::Put(const std::string& bytes) {
  bytes_ += bytes;
  // One cell is one column, however many bytes it takes.
  ++column_;
  // At the last column the cursor waits to wrap, differently on each terminal.
  if (column_ >= columns_) cursorKnown_ = false;
}

void TerminalOutput::Send(const std::string& bytes, bool movesCursor) {
  bytes_ += bytes;
  if (movesCursor) cursorKnown_ = false;
}

std::string TerminalOutput::Take() {
  std::string taken;
  taken.swap(bytes_);
  return taken;
}

}  // namespace platform
