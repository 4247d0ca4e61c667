#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>

namespace platform {

// How a character cell looks on the terminal: terminal colour numbers (-1: the terminal's own
// default colour) and video attributes; lineDrawing for the terminal's alternate character set.
struct CellLook {
  int foreground = -1;
  int background = -1;
  bool bold = false;
  bool reverse = false;
  bool blink = false;
  bool lineDrawing = false;
  bool operator==(const CellLook&) const = default;
};

// The bytes of one screen update for the terminal curses' terminfo was set up for, in the
// fewest commands it knows: it remembers where the terminal's cursor stands and how the last
// character was drawn, so a command is sent only for a change, and a move takes the shortest
// of the terminal's own ways. Take hands over the bytes gathered so far (one write).
class TerminalOutput {
 public:
  // Reads the capabilities of the current terminal; the cursor and looks start unknown.
  void SetUp();
  // After the terminal was cleared or given over to someone else: nothing is known.
  void Forget();
  // The size of the terminal, for the last column (where the cursor stops moving on).
  void SetSize(int rows, int columns) {
    rows_ = rows;
    columns_ = columns;
  }

  // Terminal rows and columns count from 0. Inline, as Put: an update calls them for every
  // cell it sends.
  void MoveTo(int row, int column) {
    if (cursorKnown_ && row == row_ && column == column_) return;
    MoveElsewhere(row, column);
  }
  void SetLook(const CellLook& look) {
    if (lookKnown_ && look == look_) return;
    ChangeLook(look);
  }
  // One character cell's bytes, drawn where the cursor stands in the current look.
  void Put(const std::string& bytes) {
    bytes_ += bytes;
    ++column_;
    // At the last column the cursor waits to wrap, differently on each terminal.
    if (column_ >= columns_) cursorKnown_ = false;
  }
  // Bytes other than cells: they leave the looks alone, and the cursor too unless movesCursor
  // (a text, a clearing command).
  void Send(const std::string& bytes, bool movesCursor = false);
  // The bytes a move would take, without moving (empty when the cursor is there already);
  // valid until the next Take.
  const std::string& MoveBytes(int row, int column) const;

  bool KnowsCursor() const { return cursorKnown_; }
  int CursorRow() const { return row_; }
  int CursorColumn() const { return column_; }
  const CellLook& Look() const { return look_; }
  bool KnowsLook() const { return lookKnown_; }
  // Whether writing this cell would scroll the terminal (its last cell, on a terminal that
  // wraps at once).
  bool ScrollsAt(int row, int column) const;

  std::string Take();

  // The commands with parameters that updates send over and over.
  enum class Command { kCursorAddress, kLeft, kRight, kColumn, kForeground, kBackground, kErase };
  // The command filled in, as TerminfoCommand gives it; each is made once and then looked up,
  // which costs far less than curses' filling in. Valid until the next Take.
  const std::string& Filled(Command command, int first, int second = 0) const;

 private:
  void MoveElsewhere(int row, int column);
  void ChangeLook(const CellLook& look);
  void ResetLook();

  std::string bytes_;
  int rows_ = 0;
  int columns_ = 0;
  bool cursorKnown_ = false;
  int row_ = 0;
  int column_ = 0;
  bool lookKnown_ = false;
  CellLook look_;
  // Capabilities.
  std::string reset_, bold_, reverse_, blink_, lineDrawingOn_, lineDrawingOff_, defaultColours_;
  std::string left1_, right1_, carriageReturn_;
  bool movesInModes_ = false;
  bool scrollsAtLastCell_ = false;
  mutable std::unordered_map<std::uint64_t, std::string> filled_;
  mutable std::array<std::deque<std::optional<std::string>>, 7> filledByNumber_;
  mutable std::deque<std::deque<std::optional<std::string>>> cursorAddresses_;
};

}  // namespace platform
