/*
 * Declares the ConsoleCalls that act on the real console. Objects of the class have no fields of
 * their own, but the ending handler they set is shared by the whole process. The bool results are
 * false when the system call fails.
 */
#pragma once

#include "platform/win32/console_calls.h"

namespace platform {

// The console calls made with the Windows console API itself.
class WindowsConsoleCalls : public ConsoleCalls {
 public:
  ConsoleHandle StandardInput() override;
  ConsoleHandle StandardOutput() override;
  bool GetMode(ConsoleHandle handle, std::uint32_t& mode) override;
  bool SetMode(ConsoleHandle handle, std::uint32_t mode) override;
  // Null on failure; otherwise the caller has to release the buffer with CloseHandle.
  ConsoleHandle CreateScreenBuffer() override;
  bool SetActiveScreenBuffer(ConsoleHandle buffer) override;
  void CloseHandle(ConsoleHandle handle) override;
  bool GetWindow(ConsoleHandle buffer, ConsoleWindow& window) override;
  bool GetColourTable(ConsoleHandle buffer, ColourTable& table) override;
  bool SetColourTable(ConsoleHandle buffer, const ColourTable& table) override;
  bool SetCursorVisible(ConsoleHandle buffer, bool visible) override;
  bool WriteCells(ConsoleHandle buffer, const std::vector<ConsoleCell>& cells, int left, int top,
                  int columns, int rows) override;
  // True only when input is waiting; on false, failed separates an error from a timeout.
  bool WaitForInput(ConsoleHandle input, int milliseconds, bool& failed) override;
  std::vector<ConsoleInput> ReadInput(ConsoleHandle input, bool& failed) override;
  [[noreturn]] void EndAsConsoleClosed() override;
  void Beep(int hertz, int milliseconds) override;
  // Null removes the handler and restores the earlier crash filter.
  void SetEndingHandler(void (*handler)(ConsoleEnding)) override;
};

// The console's input records as the session reads them (KEY_EVENT_RECORD fields).
ConsoleKeyEvent KeyEventOfRecord(const void* keyEventRecord);

}  // namespace platform
