#pragma once

#include <array>

#include "platform/devices.h"
#include "platform/posix/terminal_display.h"
#include "platform/posix/terminal_keyboard.h"
#include "platform/real_clock.h"
#include "platform/terminal_devices.h"
#include "platform/text_screen.h"

namespace platform {

// The console of a program that runs in a terminal: the text screen, shown on the terminal,
// with its keyboard, clock, bell and palette. Nothing touches the terminal until the program
// starts it: explicitly with Start or Present, or by waiting for a key or sounding a tone.
// A program that ends without doing either leaves the terminal exactly as it was.
//
// The screen is sent to the terminal whenever the program waits for a key, sounds a tone or
// (once started) sleeps on the clock, so what waits for the user is always on show.
//
// The terminal comes back as it was (normal screen, cursor, settings, colours) when the session
// ends, on Shutdown, on exit(), and on SIGTERM, SIGHUP, SIGINT, SIGQUIT and crash signals. Only
// one session may be started at a time.
//
// The end of the keyboard's input, or an error reading it (the terminal gone, as when a program
// without a controlling terminal loses its window), ends the program as SIGHUP does: the
// terminal given back where it still exists, nothing saved or asked, the status of SIGHUP.
class TerminalSession {
 public:
  TerminalSession();
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  Console console() { return Console{screen_, keyboard_, clock_, speaker_, palette_}; }
  TextScreen& screen() { return screen_; }

  // Switches the terminal to full screen now; the screen follows at the next wait point or
  // Present, so the first frame is the program's first screen. False where standard output is
  // no terminal; the session then works on without showing anything (keys still come from
  // standard input).
  bool Start();
  // True while the terminal shows the screen.
  bool Showing() const { return state_ == State::kShowing; }
  // Sends the screen to the terminal now, starting it if need be.
  void Present();
  // Gives the terminal back now, for good: the normal screen returns and later drawing stays
  // in memory. The fatal-error ending calls this and then prints its message normally.
  void Shutdown();

 private:
  enum class State { kNotStarted, kShowing, kNoTerminal, kEnded };

  // Starts the terminal if need be, then shows the screen.
  void AtWaitPoint();
  // Shows the screen where the terminal has been started already (sleeping on the clock alone
  // must not start it).
  void ShowIfShowing();
  void Ring();
  [[noreturn]] void EndAsHangup();
  void SetPaletteEntry(int entry, int value);

  State state_ = State::kNotStarted;
  TextScreen screen_;
  TerminalDisplay display_;
  TerminalKeyboard keyboard_;
  SystemClock systemClock_;
  TerminalClock clock_;
  TerminalSpeaker speaker_;
  TerminalPalette palette_;
  // Palette values asked for, kept until the terminal starts; -1 for untouched entries.
  std::array<int, 16> paletteValues_;
};

}  // namespace platform
