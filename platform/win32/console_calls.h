#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/win32/console_key_events.h"

namespace platform {

// The calls of the Windows console API that the console session makes, one virtual function
// each, so that the session's logic (which buffer is active, what is given back when, which
// colour table is put back) runs against a recording fake on any system. The Windows backend
// implements it with the real calls and does nothing else there. Values are Windows' own.

// A console handle (a Windows HANDLE); null is no handle.
using ConsoleHandle = void*;

// One cell as WriteConsoleOutputW takes it: a UTF-16 character and the attribute word
// (foreground in bits 0 to 3, background in bits 4 to 7).
struct ConsoleCell {
  char16_t character = u' ';
  std::uint16_t attributes = 0x07;
  bool operator==(const ConsoleCell&) const = default;
};

// The visible window of a screen buffer, in buffer cells.
struct ConsoleWindow {
  int left = 0;
  int top = 0;
  int columns = 0;
  int rows = 0;
  bool operator==(const ConsoleWindow&) const = default;
};

// The console's 16 colours as COLORREF values (0x00BBGGRR), in attribute colour order.
using ColourTable = std::array<std::uint32_t, 16>;

// One input record: a key event, a change of the window or buffer size, or anything else
// (focus, menu and mouse records), which the session reads and drops.
struct ConsoleInput {
  enum class Kind { kKey, kResize, kOther };
  Kind kind = Kind::kOther;
  ConsoleKeyEvent key;
};

// Why the process is being ended from outside its own code: Ctrl+C or Ctrl+Break sent to it,
// the console window closed, the user logging off or the system shutting down, or a crash.
enum class ConsoleEnding { kCtrlC, kCtrlBreak, kClose, kLogoff, kShutdown, kCrash };

// Input modes of SetConsoleMode.
namespace console_mode {
inline constexpr std::uint32_t kProcessedInput = 0x0001, kLineInput = 0x0002;
inline constexpr std::uint32_t kEchoInput = 0x0004, kWindowInput = 0x0008;
inline constexpr std::uint32_t kMouseInput = 0x0010, kInsertMode = 0x0020;
inline constexpr std::uint32_t kQuickEditMode = 0x0040, kExtendedFlags = 0x0080;
inline constexpr std::uint32_t kVirtualTerminalInput = 0x0200;
}  // namespace console_mode

class ConsoleCalls {
 public:
  virtual ~ConsoleCalls() = default;

  // The console input handle and the screen buffer of standard output; null where the
  // standard stream is no console.
  virtual ConsoleHandle StandardInput() = 0;
  virtual ConsoleHandle StandardOutput() = 0;
  virtual bool GetMode(ConsoleHandle handle, std::uint32_t& mode) = 0;
  virtual bool SetMode(ConsoleHandle handle, std::uint32_t mode) = 0;

  // A new screen buffer (CreateConsoleScreenBuffer); null when the console refuses.
  virtual ConsoleHandle CreateScreenBuffer() = 0;
  virtual bool SetActiveScreenBuffer(ConsoleHandle buffer) = 0;
  virtual void CloseHandle(ConsoleHandle handle) = 0;
  virtual bool GetWindow(ConsoleHandle buffer, ConsoleWindow& window) = 0;
  // The colour table (GetConsoleScreenBufferInfoEx / SetConsoleScreenBufferInfoEx, which
  // leaves the buffer's size and window as they were).
  virtual bool GetColourTable(ConsoleHandle buffer, ColourTable& table) = 0;
  virtual bool SetColourTable(ConsoleHandle buffer, const ColourTable& table) = 0;
  virtual bool SetCursorVisible(ConsoleHandle buffer, bool visible) = 0;
  // Writes columns times rows cells, row by row, to the rectangle whose top left cell is
  // (left, top) of the buffer (WriteConsoleOutputW).
  virtual bool WriteCells(ConsoleHandle buffer, const std::vector<ConsoleCell>& cells, int left,
                          int top, int columns, int rows) = 0;

  // Waits up to milliseconds (negative: without a limit) until input records are waiting;
  // false when none came. failed is set where the input can no longer be waited on (the
  // console gone or the handle broken): no record will ever come.
  virtual bool WaitForInput(ConsoleHandle input, int milliseconds, bool& failed) = 0;
  // The records waiting now, without waiting for more; failed is set where they cannot be read.
  virtual std::vector<ConsoleInput> ReadInput(ConsoleHandle input, bool& failed) = 0;
  // Ends the process as the closing of its console does (the caller has given all back).
  [[noreturn]] virtual void EndAsConsoleClosed() = 0;

  virtual void Beep(int hertz, int milliseconds) = 0;

  // From now on handler runs (on whatever thread the system chooses) before the process is
  // ended from outside or by a crash; the process then ends as it would have. Null removes it.
  virtual void SetEndingHandler(void (*handler)(ConsoleEnding)) = 0;
};

}  // namespace platform
