/*
 * Turns requests to move the cursor, change the look and write cells into terminfo strings
 * gathered in bytes_, leaving out what the terminal is already known to have. SetUp needs a
 * current terminfo entry, since it and Filled read their strings from there. After Forget, the
 * next move is addressed absolutely and the next change of look begins with a reset. Take hands
 * over the bytes but keeps the remembered cursor and look, so bytes that are taken and not written
 * call for a Forget.
 */
#include "platform/posix/terminal_output.h"

#include "platform/posix/terminfo.h"

namespace platform {
namespace {

// Each command's terminfo name, in the order of TerminalOutput::Command.
constexpr const char* kCommandNames[] = {"cup", "cub", "cuf", "hpa", "setaf", "setab", "ech"};

}  // namespace

const std::string& TerminalOutput::Filled(Command command, int first, int second) const {
  const char* const name = kCommandNames[static_cast<int>(command)];
  // The commands are kept by their numbers, straight (deques, whose growth moves none handed
  // out): the cursor's address by row and then column, the others by their one number.
  constexpr int kLargestKept = 1024;
  if (first >= 0 && first < kLargestKept) {
    std::deque<std::optional<std::string>>* kept = nullptr;
    int at = first;
    if (command != Command::kCursorAddress) {
      kept = &filledByNumber_[static_cast<int>(command)];
    } else if (second >= 0 && second < kLargestKept) {
      if (cursorAddresses_.size() <= static_cast<std::size_t>(first)) {
        cursorAddresses_.resize(first + 1);
      }
      kept = &cursorAddresses_[first];
      at = second;
    }
    if (kept != nullptr) {
      if (kept->size() <= static_cast<std::size_t>(at)) kept->resize(at + 1);
      std::optional<std::string>& filled = (*kept)[at];
      // An empty result is kept too: the optional tells a command not made yet from one the
      // terminal lacks.
      if (!filled) filled = TerminfoCommand(name, first, second);
      return *filled;
    }
  }
  const std::uint64_t key = (static_cast<std::uint64_t>(command) << 48) |
                            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(first)) << 24) |
                            static_cast<std::uint32_t>(second & 0xFFFFFF);
  const auto found = filled_.find(key);
  if (found != filled_.end()) return found->second;
  // Growth of an unordered_map moves no element, so references returned earlier stay valid.
  return filled_.emplace(key, TerminfoCommand(name, first, second)).first->second;
}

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
  // Commands filled in from an earlier entry may not suit this terminal.
  filled_.clear();
  for (auto& kept : filledByNumber_) kept.clear();
  cursorAddresses_.clear();
  Forget();
}

void TerminalOutput::Forget() {
  // The old position and look stay in their fields, so they mean something only while these flags
  // are set.
  cursorKnown_ = false;
  lookKnown_ = false;
}

const std::string& TerminalOutput::MoveBytes(int row, int column) const {
  static const std::string kNone;
  if (cursorKnown_ && row == row_ && column == column_) return kNone;
  const std::string* best = &Filled(Command::kCursorAddress, row, column);
  const auto consider = [&best](const std::string& candidate) {
    // An empty string means the terminal lacks the command, so it never wins; on equal length the
    // earlier candidate stays.
    if (!candidate.empty() && (best->empty() || candidate.size() < best->size())) best = &candidate;
  };
  // These ways are relative to the cursor or keep its row, so they need a known cursor in the same
  // row. From column 12 to 7, for example, kLeft is filled in with 5.
  if (cursorKnown_ && row == row_) {
    if (column == column_ - 1) consider(left1_);
    if (column == column_ + 1) consider(right1_);
    if (column < column_) consider(Filled(Command::kLeft, column_ - column));
    if (column > column_) consider(Filled(Command::kRight, column - column_));
    if (column == 0) consider(carriageReturn_);
    consider(Filled(Command::kColumn, column));
  }
  return *best;
}

// The reset here also drops the colours and leaves look_ at its defaults, so a look wanted at the
// new place must be set after the move.
void TerminalOutput::MoveElsewhere(int row, int column) {
  // Where moving in bold or reverse video is not safe, the modes go first.
  if (!movesInModes_ && lookKnown_ && (look_.bold || look_.reverse || look_.blink)) ResetLook();
  bytes_ += MoveBytes(row, column);
  cursorKnown_ = true;
  row_ = row;
  column_ = column;
}

void TerminalOutput::ResetLook() {
  // Line drawing is ended by its own command, whatever the reset string does about it.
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

void TerminalOutput::ChangeLook(const CellLook& look) {
  // Bold, reverse and blink are turned off only by the full reset, so going from bold and reverse
  // to bold alone sends the reset and then bold again.
  const bool modeOff = !lookKnown_ || (look_.bold && !look.bold) ||
                       (look_.reverse && !look.reverse) || (look_.blink && !look.blink);
  if (modeOff) ResetLook();
  if (look.bold && !look_.bold) bytes_ += bold_;
  if (look.reverse && !look_.reverse) bytes_ += reverse_;
  if (look.blink && !look_.blink) bytes_ += blink_;
  if (look.foreground != look_.foreground || look.background != look_.background) {
    if ((look.foreground < 0 && look_.foreground >= 0) ||
        (look.background < 0 && look_.background >= 0)) {
      // This puts back both colours at once, so both are noted as default and the one still wanted
      // is sent again: from 7 on 4 to 7 on default, it is followed by foreground 7.
      bytes_ += defaultColours_;
      look_.foreground = -1;
      look_.background = -1;
    }
    if (look.foreground >= 0 && look.foreground != look_.foreground) {
      bytes_ += Filled(Command::kForeground, look.foreground);
    }
    if (look.background >= 0 && look.background != look_.background) {
      bytes_ += Filled(Command::kBackground, look.background);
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

void TerminalOutput::Send(const std::string& bytes, bool movesCursor) {
  bytes_ += bytes;
  if (movesCursor) cursorKnown_ = false;
}

std::string TerminalOutput::Take() {
  // Bounded, between updates only (the commands handed out stay valid through one): a
  // screen's moves and colours come to a few hundred.
  constexpr std::size_t kMostKept = 1024;
  // Only this map needs a limit, as the deques take no number above 1023.
  if (filled_.size() > kMostKept) filled_.clear();
  // A copy, so that the gathering keeps its room for the next update.
  std::string taken(bytes_);
  bytes_.clear();
  return taken;
}

}  // namespace platform
