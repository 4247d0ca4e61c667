/*
 * Carries out the console operations of ConsoleCalls through the Windows API, turning native
 * records, rectangles and error values into the program's own types. Handles pass through as
 * ConsoleHandle and are cast back at each call. The methods keep no state in the object; what is
 * shared is one ending handler for the whole process. SetEndingHandler stores it and registers two
 * callbacks, one for control events and one for crashes, which both look it up when they run.
 */
#include "platform/win32/windows_console_calls.h"

#include <windows.h>

#include <atomic>

namespace platform {
namespace {

HANDLE Native(ConsoleHandle handle) {
  return static_cast<HANDLE>(handle);
}

// A standard handle, or null where it is missing or no console.
ConsoleHandle ConsoleOf(DWORD which) {
  HANDLE handle = GetStdHandle(which);
  DWORD mode = 0;
  // GetStdHandle gives null when the process has no such handle and INVALID_HANDLE_VALUE on an
  // error. GetConsoleMode fails for a file or a pipe, so redirected input or output ends up as
  // null too.
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode)) {
    return nullptr;
  }
  return handle;
}

// Atomic because the system runs control events on a thread of their own, while SetEndingHandler
// may be changing the pointer.
std::atomic<void (*)(ConsoleEnding)> gEndingHandler{nullptr};

BOOL WINAPI OnControlEvent(DWORD event) {
  // Loaded once, so the pointer tested is the pointer called even if the handler is removed in
  // between.
  void (*handler)(ConsoleEnding) = gEndingHandler.load();
  if (handler != nullptr) {
    switch (event) {
      case CTRL_C_EVENT:
        handler(ConsoleEnding::kCtrlC);
        break;
      case CTRL_BREAK_EVENT:
        handler(ConsoleEnding::kCtrlBreak);
        break;
      case CTRL_CLOSE_EVENT:
        handler(ConsoleEnding::kClose);
        break;
      case CTRL_LOGOFF_EVENT:
        handler(ConsoleEnding::kLogoff);
        break;
      case CTRL_SHUTDOWN_EVENT:
        handler(ConsoleEnding::kShutdown);
        break;
      default:
        break;
    }
  }
  // Not handled: the system goes on and ends the process as it would have.
  return FALSE;
}

// Tells the handler of an exception nobody caught, then lets the search go on, so the crash still
// ends the process in the usual way.
LONG WINAPI OnCrash(EXCEPTION_POINTERS* /*exception*/) {
  if (void (*handler)(ConsoleEnding) = gEndingHandler.load()) handler(ConsoleEnding::kCrash);
  return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

// The pointer must be to a KEY_EVENT_RECORD; the cast cannot check it. The untyped parameter keeps
// Windows types out of the declaration.
ConsoleKeyEvent KeyEventOfRecord(const void* keyEventRecord) {
  const KEY_EVENT_RECORD& record = *static_cast<const KEY_EVENT_RECORD*>(keyEventRecord);
  ConsoleKeyEvent event;
  event.keyDown = record.bKeyDown != 0;
  event.repeatCount = record.wRepeatCount;
  event.virtualKey = record.wVirtualKeyCode;
  event.scanCode = record.wVirtualScanCode;
  event.character = static_cast<char16_t>(record.uChar.UnicodeChar);
  event.controlState = record.dwControlKeyState;
  return event;
}

ConsoleHandle WindowsConsoleCalls::StandardInput() {
  return ConsoleOf(STD_INPUT_HANDLE);
}

ConsoleHandle WindowsConsoleCalls::StandardOutput() {
  return ConsoleOf(STD_OUTPUT_HANDLE);
}

bool WindowsConsoleCalls::GetMode(ConsoleHandle handle, std::uint32_t& mode) {
  // Read into a local first, so the caller's mode is left unchanged on failure.
  DWORD value = 0;
  if (!GetConsoleMode(Native(handle), &value)) return false;
  mode = value;
  return true;
}

bool WindowsConsoleCalls::SetMode(ConsoleHandle handle, std::uint32_t mode) {
  return SetConsoleMode(Native(handle), mode) != 0;
}

ConsoleHandle WindowsConsoleCalls::CreateScreenBuffer() {
  HANDLE buffer =
      CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, CONSOLE_TEXTMODE_BUFFER, nullptr);
  // Failure is INVALID_HANDLE_VALUE here, not null; it is translated so that callers have a single
  // value to test. A buffer that is returned stays open until CloseHandle.
  if (buffer == INVALID_HANDLE_VALUE) return nullptr;
  // As large as the user's window and no larger, so that the console shows no scroll bars
  // and the cells stay where the window shows them.
  CONSOLE_SCREEN_BUFFER_INFO users{};
  // When standard output is no console this read fails, and the buffer keeps the size the system
  // gave it.
  if (GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &users)) {
    // Both edges lie inside the window, hence the + 1: Left 0 and Right 79 make 80 columns.
    const SHORT columns = static_cast<SHORT>(users.srWindow.Right - users.srWindow.Left + 1);
    const SHORT rows = static_cast<SHORT>(users.srWindow.Bottom - users.srWindow.Top + 1);
    SetConsoleScreenBufferSize(buffer, COORD{columns, rows});
  }
  return buffer;
}

bool WindowsConsoleCalls::SetActiveScreenBuffer(ConsoleHandle buffer) {
  return SetConsoleActiveScreenBuffer(Native(buffer)) != 0;
}

void WindowsConsoleCalls::CloseHandle(ConsoleHandle handle) {
  ::CloseHandle(Native(handle));
}

bool WindowsConsoleCalls::GetWindow(ConsoleHandle buffer, ConsoleWindow& window) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(Native(buffer), &info)) return false;
  // The window's place in the buffer, which is not 0, 0 once the user's console has scrolled.
  window.left = info.srWindow.Left;
  window.top = info.srWindow.Top;
  window.columns = info.srWindow.Right - info.srWindow.Left + 1;
  window.rows = info.srWindow.Bottom - info.srWindow.Top + 1;
  return true;
}

bool WindowsConsoleCalls::GetColourTable(ConsoleHandle buffer, ColourTable& table) {
  CONSOLE_SCREEN_BUFFER_INFOEX info{};
  // The system checks this size to know the structure, and the call fails without it.
  info.cbSize = sizeof info;
  if (!GetConsoleScreenBufferInfoEx(Native(buffer), &info)) return false;
  for (int i = 0; i < 16; ++i) table[i] = info.ColorTable[i];
  return true;
}

bool WindowsConsoleCalls::SetColourTable(ConsoleHandle buffer, const ColourTable& table) {
  CONSOLE_SCREEN_BUFFER_INFOEX info{};
  info.cbSize = sizeof info;
  // The write below sets everything in the structure, size, cursor and window included, so the
  // present values are read first and only the colours replaced.
  if (!GetConsoleScreenBufferInfoEx(Native(buffer), &info)) return false;
  for (int i = 0; i < 16; ++i) info.ColorTable[i] = table[i];
  // The call takes the window's right and bottom edges as lying past the window, while the
  // read gives them inside it: without this the window would shrink by a cell each time.
  ++info.srWindow.Right;
  ++info.srWindow.Bottom;
  return SetConsoleScreenBufferInfoEx(Native(buffer), &info) != 0;
}

bool WindowsConsoleCalls::SetCursorVisible(ConsoleHandle buffer, bool visible) {
  CONSOLE_CURSOR_INFO cursor{};
  // The structure also holds the cursor's height, which reading it first preserves.
  if (!GetConsoleCursorInfo(Native(buffer), &cursor)) return false;
  cursor.bVisible = visible ? TRUE : FALSE;
  return SetConsoleCursorInfo(Native(buffer), &cursor) != 0;
}

bool WindowsConsoleCalls::WriteCells(ConsoleHandle buffer, const std::vector<ConsoleCell>& cells,
                                     int left, int top, int columns, int rows) {
  // Too few cells would make the system read past the array. The product is taken in size_t so
  // that it cannot overflow int; an 80 by 25 area needs 2000 cells.
  if (columns <= 0 || rows <= 0 ||
      cells.size() < static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {
    return false;
  }
  // The cells are taken row by row from the top left corner, columns to a row.
  std::vector<CHAR_INFO> native(cells.size());
  for (std::size_t i = 0; i < cells.size(); ++i) {
    native[i].Char.UnicodeChar = static_cast<WCHAR>(cells[i].character);
    native[i].Attributes = cells[i].attributes;
  }
  // The right and bottom edges belong to the region: left 10 with 5 columns ends at 14.
  SMALL_RECT region{static_cast<SHORT>(left), static_cast<SHORT>(top),
                    static_cast<SHORT>(left + columns - 1), static_cast<SHORT>(top + rows - 1)};
  return WriteConsoleOutputW(Native(buffer), native.data(),
                             COORD{static_cast<SHORT>(columns), static_cast<SHORT>(rows)},
                             COORD{0, 0}, &region) != 0;
}

bool WindowsConsoleCalls::WaitForInput(ConsoleHandle input, int milliseconds, bool& failed) {
  // Any negative time waits without end; 0 only looks whether input is there.
  const DWORD wait = milliseconds < 0 ? INFINITE : static_cast<DWORD>(milliseconds);
  const DWORD result = WaitForSingleObject(Native(input), wait);
  // False comes back for a timeout as well as for an error, and failed is what tells them apart.
  failed = result == WAIT_FAILED;
  return result == WAIT_OBJECT_0;
}

std::vector<ConsoleInput> WindowsConsoleCalls::ReadInput(ConsoleHandle input, bool& failed) {
  std::vector<ConsoleInput> inputs;
  DWORD waiting = 0;
  failed = false;
  if (!GetNumberOfConsoleInputEvents(Native(input), &waiting)) {
    failed = true;
    return inputs;
  }
  // ReadConsoleInputW blocks until there is a record, so an empty queue has to return here. That
  // is no failure: failed stays false.
  if (waiting == 0) return inputs;
  std::vector<INPUT_RECORD> records(waiting);
  DWORD got = 0;
  if (!ReadConsoleInputW(Native(input), records.data(), waiting, &got)) {
    failed = true;
    return inputs;
  }
  // The read may deliver fewer records than were asked for, so got sets the limit.
  for (DWORD i = 0; i < got; ++i) {
    ConsoleInput one;
    if (records[i].EventType == KEY_EVENT) {
      one.kind = ConsoleInput::Kind::kKey;
      one.key = KeyEventOfRecord(&records[i].Event.KeyEvent);
    } else if (records[i].EventType == WINDOW_BUFFER_SIZE_EVENT) {
      one.kind = ConsoleInput::Kind::kResize;
    }
    // Records of other kinds, such as mouse or focus events, go in as a default ConsoleInput,
    // which keeps one entry for each record read.
    inputs.push_back(one);
  }
  return inputs;
}

void WindowsConsoleCalls::Beep(int hertz, int milliseconds) {
  // The speaker's range; Beep refuses other frequencies.
  if (hertz < 37 || hertz > 32767 || milliseconds <= 0) return;
  ::Beep(static_cast<DWORD>(hertz), static_cast<DWORD>(milliseconds));
}

void WindowsConsoleCalls::EndAsConsoleClosed() {
  // The status with which the system ends a process whose console window was closed.
  ExitProcess(STATUS_CONTROL_C_EXIT);
}

void WindowsConsoleCalls::SetEndingHandler(void (*handler)(ConsoleEnding)) {
  // Stored before the callbacks are registered, so an event that comes at once finds the handler.
  // On removal the null is in place first, and a late event then passes through unhandled.
  gEndingHandler.store(handler);
  // Static, so that the filter replaced when a handler is set is still known when a later call
  // with null puts it back.
  static LPTOP_LEVEL_EXCEPTION_FILTER earlierFilter = nullptr;
  if (handler != nullptr) {
    SetConsoleCtrlHandler(&OnControlEvent, TRUE);
    earlierFilter = SetUnhandledExceptionFilter(&OnCrash);
  } else {
    SetConsoleCtrlHandler(&OnControlEvent, FALSE);
    SetUnhandledExceptionFilter(earlierFilter);
    earlierFilter = nullptr;
  }
}

}  // namespace platform
