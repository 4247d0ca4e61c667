#pragma once

#include "platform/devices.h"
#include "platform/real_clock.h"
#include "platform/text_screen.h"
#include "platform/win32/console_session.h"
#include "platform/win32/windows_console_calls.h"

namespace platform {

// The console of a program that draws a full screen, in a Windows console: the session of
// console_session.h over the real console calls and the system clock. The members are those
// of the POSIX TerminalSession, so the programs are the same on both systems.
class TerminalSession {
 public:
  TerminalSession() : session_(calls_, systemClock_, &SteadySeconds) {}
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  Console console() { return session_.console(); }
  TextScreen& screen() { return session_.screen(); }
  bool Start() { return session_.Start(); }
  bool Showing() const { return session_.Showing(); }
  void Present() { session_.Present(); }
  void Shutdown() { session_.Shutdown(); }

 private:
  WindowsConsoleCalls calls_;
  SystemClock systemClock_;
  WinConsoleSession session_;
};

}  // namespace platform
