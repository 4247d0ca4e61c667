#include "platform/console_keys.h"

#include <windows.h>

#include <vector>

#include "platform/win32/console_calls.h"
#include "platform/win32/console_key_events.h"
#include "platform/win32/windows_console_calls.h"

namespace platform {
namespace {

bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

HANDLE gRawInput = nullptr;
DWORD gSavedMode = 0;

// Ctrl+C and Ctrl+Break still end the program during the wait, with the input mode put back
// first: the console keeps a mode after the program that set it has gone.
BOOL WINAPI PutModeBack(DWORD /*event*/) {
  if (gRawInput != nullptr) SetConsoleMode(gRawInput, gSavedMode);
  return FALSE;
}

// Line input and echo are off while it lives; Ctrl+C processing stays on.
class RawConsoleInput {
 public:
  explicit RawConsoleInput(HANDLE input) : input_(input) {
    if (!GetConsoleMode(input_, &savedMode_)) return;
    saved_ = true;
    gSavedMode = savedMode_;
    gRawInput = input_;
    SetConsoleCtrlHandler(&PutModeBack, TRUE);
    SetConsoleMode(input_, (savedMode_ | ENABLE_PROCESSED_INPUT | ENABLE_EXTENDED_FLAGS) &
                               ~static_cast<DWORD>(ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT |
                                                   ENABLE_VIRTUAL_TERMINAL_INPUT));
  }
  ~RawConsoleInput() {
    if (!saved_) return;
    SetConsoleMode(input_, savedMode_);
    SetConsoleCtrlHandler(&PutModeBack, FALSE);
    gRawInput = nullptr;
  }
  RawConsoleInput(const RawConsoleInput&) = delete;
  RawConsoleInput& operator=(const RawConsoleInput&) = delete;

 private:
  HANDLE input_;
  DWORD savedMode_ = 0;
  bool saved_ = false;
};

std::string ReadKeyOfConsole(HANDLE input) {
  RawConsoleInput raw(input);
  ConsoleKeyMapper mapper;
  std::vector<std::string> keys;
  for (;;) {
    INPUT_RECORD record{};
    DWORD got = 0;
    if (!ReadConsoleInputW(input, &record, 1, &got)) return {};
    if (got == 0 || record.EventType != KEY_EVENT) continue;
    mapper.Map(KeyEventOfRecord(&record.Event.KeyEvent), keys);
    if (!keys.empty()) return keys.front();
  }
}

}  // namespace

bool StandardStreamsAreTerminals() {
  return IsConsole(GetStdHandle(STD_INPUT_HANDLE)) && IsConsole(GetStdHandle(STD_OUTPUT_HANDLE));
}

std::string ReadConsoleKey() {
  HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  if (IsConsole(input)) return ReadKeyOfConsole(input);
  char byte = 0;
  DWORD got = 0;
  if (input == nullptr || input == INVALID_HANDLE_VALUE ||
      !ReadFile(input, &byte, 1, &got, nullptr) || got != 1) {
    return {};
  }
  return std::string(1, byte);
}

}  // namespace platform
