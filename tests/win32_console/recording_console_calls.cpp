/*
 * Acts as a Windows console in memory: calls that would change the console's state are logged as
 * text and applied to a small model of buffers, input mode and colours that tests read back.
 * Handles are slot addresses, with the input in slot 0, the user's buffer in slot 1 and created
 * buffers after them. Switches set by a test make single calls fail, and queued input is handed
 * out by the wait and read calls. Ending the process is replaced by an exception.
 */
#include "recording_console_calls.h"

#include <cstdio>
#include <stdexcept>

namespace support {

using platform::ConsoleCell;
using platform::ConsoleHandle;

namespace {

// Writes lower-case digits, so 0x1F7 becomes "0x1f7", the form the tests compare with. Zero comes
// out as plain "0", without a prefix.
std::string Hex(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%#x", static_cast<unsigned>(value));
  return text;
}

}  // namespace

RecordingConsoleCalls::RecordingConsoleCalls() : input_(HandleOf(0)), users_(HandleOf(1)) {
  // Looking the handle up creates its entry, and calls on a buffer without an entry are refused.
  buffers_[users_];
  activeBuffer = users_;
  // The classic console's default colours.
  colourTable = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
}

std::string RecordingConsoleCalls::NameOf(ConsoleHandle handle) const {
  if (handle == nullptr) return "null";
  if (handle == input_) return "input";
  if (handle == users_) return "users";
  // Slot 2 is the first created buffer, "own1", hence i - 1. The name depends on the address
  // alone, so a closed buffer keeps it.
  for (int i = 2; i < 16; ++i) {
    if (handle == &handleSlots_[i]) return "own" + std::to_string(i - 1);
  }
  return "unknown";
}

std::vector<std::string> RecordingConsoleCalls::CallsNamed(const std::string& call) const {
  std::vector<std::string> lines;
  for (const std::string& line : log) {
    // Comparing the bracket as well keeps a name from matching a longer one that starts the same
    // way.
    if (line.compare(0, call.size() + 1, call + "(") == 0) lines.push_back(line);
  }
  return lines;
}

// A cell that was not written, or a buffer that is not known, gives a default cell. Closed buffers
// can still be read, as their entries stay.
ConsoleCell RecordingConsoleCalls::CellAt(ConsoleHandle buffer, int column, int row) const {
  const auto found = buffers_.find(buffer);
  if (found == buffers_.end()) return ConsoleCell{};
  const auto cell = found->second.cells.find({column, row});
  return cell == found->second.cells.end() ? ConsoleCell{} : cell->second;
}

std::u16string RecordingConsoleCalls::RowText(ConsoleHandle buffer, int row, int from,
                                              int to) const {
  std::u16string text;
  // Both ends are included: 0 to 31 gives 32 characters.
  for (int column = from; column <= to; ++column) text += CellAt(buffer, column, row).character;
  return text;
}

bool RecordingConsoleCalls::CursorVisible(ConsoleHandle buffer) const {
  const auto found = buffers_.find(buffer);
  return found != buffers_.end() && found->second.cursorVisible;
}

// False for a closed buffer and for handles that are no buffer, such as the input or null.
bool RecordingConsoleCalls::IsOpen(ConsoleHandle buffer) const {
  const auto found = buffers_.find(buffer);
  return found != buffers_.end() && found->second.open;
}

ConsoleHandle RecordingConsoleCalls::StandardInput() {
  return inputIsConsole ? input_ : nullptr;
}

// Gives a handle even when the output is no console, as with output sent to a file; GetMode is
// where the difference shows.
ConsoleHandle RecordingConsoleCalls::StandardOutput() {
  return users_;
}

bool RecordingConsoleCalls::GetMode(ConsoleHandle handle, std::uint32_t& mode) {
  if (handle == input_ && inputIsConsole) {
    mode = inputMode;
    return true;
  }
  if (handle == users_ && outputIsConsole) {
    mode = 0x3;
    return true;
  }
  return false;
}

bool RecordingConsoleCalls::SetMode(ConsoleHandle handle, std::uint32_t mode) {
  // Logged before the check, so a refused attempt shows up in the log too.
  log.push_back("SetMode(" + NameOf(handle) + ", " + Hex(mode) + ")");
  if (handle != input_ || !inputIsConsole) return false;
  inputMode = mode;
  return true;
}

ConsoleHandle RecordingConsoleCalls::CreateScreenBuffer() {
  // Slots 2 to 15 allow 14 buffers, the range that NameOf searches.
  if (createFails || created_ >= 14) {
    log.push_back("CreateScreenBuffer() failed");
    return nullptr;
  }
  // The count does not go down on a close, so a handle and its name are not given out twice.
  ConsoleHandle buffer = HandleOf(2 + created_++);
  buffers_[buffer];
  log.push_back("CreateScreenBuffer() = " + NameOf(buffer));
  return buffer;
}

bool RecordingConsoleCalls::SetActiveScreenBuffer(ConsoleHandle buffer) {
  log.push_back("SetActiveScreenBuffer(" + NameOf(buffer) + ")");
  // A refused switch leaves the active buffer as it was.
  if (activateFails || !IsOpen(buffer)) return false;
  activeBuffer = buffer;
  return true;
}

void RecordingConsoleCalls::CloseHandle(ConsoleHandle handle) {
  log.push_back("CloseHandle(" + NameOf(handle) + ")");
  const auto found = buffers_.find(handle);
  // The entry is marked and not erased, so tests can still look at its cells while further calls
  // on it fail.
  if (found != buffers_.end()) found->second.open = false;
  // Closing the active buffer makes the console show the one before, as Windows does.
  if (handle == activeBuffer) activeBuffer = users_;
}

bool RecordingConsoleCalls::GetWindow(ConsoleHandle buffer, platform::ConsoleWindow& shown) {
  if (!IsOpen(buffer)) return false;
  shown = window;
  return true;
}

bool RecordingConsoleCalls::GetColourTable(ConsoleHandle buffer, platform::ColourTable& table) {
  // On failure the caller's table is left untouched.
  if (!IsOpen(buffer) || !colourTableReadable) return false;
  table = colourTable;
  return true;
}

bool RecordingConsoleCalls::SetColourTable(ConsoleHandle buffer,
                                           const platform::ColourTable& table) {
  std::string line = "SetColourTable(" + NameOf(buffer);
  // The whole table goes into the line, so calls with different colours leave different texts.
  for (std::uint32_t colour : table) line += ", " + Hex(colour);
  log.push_back(line + ")");
  if (!IsOpen(buffer)) return false;
  colourTable = table;  // one table for the whole console, as conhost keeps it
  return true;
}

bool RecordingConsoleCalls::SetCursorVisible(ConsoleHandle buffer, bool visible) {
  log.push_back("SetCursorVisible(" + NameOf(buffer) + ", " + (visible ? "true" : "false") + ")");
  if (!IsOpen(buffer)) return false;
  buffers_[buffer].cursorVisible = visible;
  return true;
}

bool RecordingConsoleCalls::WriteCells(ConsoleHandle buffer, const std::vector<ConsoleCell>& cells,
                                       int left, int top, int columns, int rows) {
  log.push_back("WriteCells(" + NameOf(buffer) + ", " + std::to_string(left) + ", " +
                std::to_string(top) + ", " + std::to_string(columns) + ", " + std::to_string(rows) +
                ")");
  // Counts refused writes as well.
  ++cellWrites;
  // The cells must fill the area exactly: 80 by 25 needs 2000. The cast makes the product
  // unsigned, like the size it is compared with.
  if (!IsOpen(buffer) || cells.size() != static_cast<std::size_t>(columns) * rows) return false;
  Buffer& written = buffers_[buffer];
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // Cells come row by row: with 80 columns, row 24 and column 79 are at index 24 * 80 + 79 =
      // 1999.
      written.cells[{left + column, top + row}] = cells[row * columns + column];
    }
  }
  return true;
}

bool RecordingConsoleCalls::WaitForInput(ConsoleHandle input, int milliseconds, bool& failed) {
  // Noted first, so that onWait and the tests can count the current wait.
  waits.push_back(milliseconds);
  // Once a failure is switched on, 300 more waits are let through and the next one throws, so code
  // that keeps waiting fails its test and does not hang it.
  if ((waitFails || readFails) && ++waitsAfterFailure_ > 300) {
    throw std::runtime_error("still waiting on a console input that failed");
  }
  failed = waitFails;
  if (failed) return false;
  // Runs just when nothing is queued. It may queue input itself, which the line below then reports
  // as arrived.
  if (pendingInput.empty() && onWait) onWait(milliseconds);
  return input == input_ && !pendingInput.empty();
}

std::vector<platform::ConsoleInput> RecordingConsoleCalls::ReadInput(ConsoleHandle input,
                                                                     bool& failed) {
  std::vector<platform::ConsoleInput> records;
  failed = readFails;
  // A failed read leaves the queue as it is; a good one takes everything at once.
  if (failed || input != input_) return records;
  records.assign(pendingInput.begin(), pendingInput.end());
  pendingInput.clear();
  return records;
}

void RecordingConsoleCalls::EndAsConsoleClosed() {
  log.push_back("EndAsConsoleClosed()");
  // The caller expects no return from this call, and throwing keeps that while the test goes on.
  throw support::EndedAsConsoleClosed{};
}

void RecordingConsoleCalls::Beep(int hertz, int milliseconds) {
  beeps.emplace_back(hertz, milliseconds);
}

void RecordingConsoleCalls::SetEndingHandler(void (*handler)(platform::ConsoleEnding)) {
  log.push_back(std::string("SetEndingHandler(") + (handler ? "handler" : "null") + ")");
  // Kept where tests can reach it, so they can play the part of Windows and call it.
  endingHandler = handler;
}

}  // namespace support
