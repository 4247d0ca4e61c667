#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/win32/console_calls.h"

namespace support {

// A console for the session's logic: it keeps what the real console would keep (the active
// buffer, the input mode, the colour table, each buffer's cells and cursor) and records every
// call that changes anything, in order, as one readable line each, naming the handles
// "input", "users" (standard output's buffer) and "own1", "own2", ... (created buffers).
// What EndAsConsoleClosed throws instead of ending the process.
struct EndedAsConsoleClosed {};

class RecordingConsoleCalls : public platform::ConsoleCalls {
 public:
  RecordingConsoleCalls();

  // What the console is like before the session starts.
  bool inputIsConsole = true;
  bool outputIsConsole = true;
  bool createFails = false;
  bool activateFails = false;
  bool colourTableReadable = true;
  std::uint32_t inputMode = 0x01F7;  // what a fresh console has
  platform::ColourTable colourTable{};
  platform::ConsoleWindow window{0, 0, 80, 25};
  std::deque<platform::ConsoleInput> pendingInput;
  // From the next wait or read on, the console input fails (the console gone); a program that
  // goes on waiting all the same is stopped after a few hundred waits (a runtime_error).
  bool waitFails = false;
  bool readFails = false;

  // What happened.
  std::vector<std::string> log;
  platform::ConsoleHandle activeBuffer = nullptr;
  void (*endingHandler)(platform::ConsoleEnding) = nullptr;
  std::vector<std::pair<int, int>> beeps;  // hertz, milliseconds
  // The milliseconds of every wait for input (-1 for no limit); onWait runs in each wait that
  // finds no input waiting (a test moves its clock there) and may queue input.
  std::vector<int> waits;
  std::function<void(int milliseconds)> onWait;
  int cellWrites = 0;

  platform::ConsoleHandle Users() const { return users_; }
  platform::ConsoleHandle Input() const { return input_; }
  std::string NameOf(platform::ConsoleHandle handle) const;
  // The lines of the log that name a call, in order ("SetActiveScreenBuffer(users)", ...).
  std::vector<std::string> CallsNamed(const std::string& call) const;
  // A cell of a buffer as last written; blank with attribute 0x07 where nothing was.
  platform::ConsoleCell CellAt(platform::ConsoleHandle buffer, int column, int row) const;
  // The characters of a row of a buffer, columns from..to (0-based, inclusive), as UTF-16.
  std::u16string RowText(platform::ConsoleHandle buffer, int row, int from, int to) const;
  bool CursorVisible(platform::ConsoleHandle buffer) const;
  bool IsOpen(platform::ConsoleHandle buffer) const;
  // The colour table as it is now.
  const platform::ColourTable& Colours() const { return colourTable; }

  platform::ConsoleHandle StandardInput() override;
  platform::ConsoleHandle StandardOutput() override;
  bool GetMode(platform::ConsoleHandle handle, std::uint32_t& mode) override;
  bool SetMode(platform::ConsoleHandle handle, std::uint32_t mode) override;
  platform::ConsoleHandle CreateScreenBuffer() override;
  bool SetActiveScreenBuffer(platform::ConsoleHandle buffer) override;
  void CloseHandle(platform::ConsoleHandle handle) override;
  bool GetWindow(platform::ConsoleHandle buffer, platform::ConsoleWindow& window) override;
  bool GetColourTable(platform::ConsoleHandle buffer, platform::ColourTable& table) override;
  bool SetColourTable(platform::ConsoleHandle buffer, const platform::ColourTable& table) override;
  bool SetCursorVisible(platform::ConsoleHandle buffer, bool visible) override;
  bool WriteCells(platform::ConsoleHandle buffer, const std::vector<platform::ConsoleCell>& cells,
                  int left, int top, int columns, int rows) override;
  bool WaitForInput(platform::ConsoleHandle input, int milliseconds, bool& failed) override;
  std::vector<platform::ConsoleInput> ReadInput(platform::ConsoleHandle input,
                                                bool& failed) override;
  // Throws EndedAsConsoleClosed, for the test to catch where the process would end.
  [[noreturn]] void EndAsConsoleClosed() override;
  void Beep(int hertz, int milliseconds) override;
  void SetEndingHandler(void (*handler)(platform::ConsoleEnding)) override;

 private:
  struct Buffer {
    std::map<std::pair<int, int>, platform::ConsoleCell> cells;  // (column, row)
    bool cursorVisible = true;
    bool open = true;
  };
  // Handles are addresses inside this object, so they are unique and never null.
  platform::ConsoleHandle HandleOf(int index) { return &handleSlots_[index]; }
  int waitsAfterFailure_ = 0;

  char handleSlots_[16] = {};
  platform::ConsoleHandle input_;
  platform::ConsoleHandle users_;
  int created_ = 0;
  std::map<platform::ConsoleHandle, Buffer> buffers_;
};

}  // namespace support
