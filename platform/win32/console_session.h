#pragma once

#include <array>
#include <functional>
#include <mutex>

#include "platform/devices.h"
#include "platform/terminal_devices.h"
#include "platform/text_screen.h"
#include "platform/win32/console_calls.h"
#include "platform/win32/console_display.h"
#include "platform/win32/console_keyboard.h"

namespace platform {

// The PC speaker of a console program: a tone of the frequency for the time asked.
class ConsoleSpeaker : public Speaker {
 public:
  explicit ConsoleSpeaker(std::function<void(int, double)> tone) : tone_(std::move(tone)) {}
  void Tone(int hertz, double ticks) override { tone_(hertz, ticks); }

 private:
  std::function<void(int, double)> tone_;
};

// The console of a program in a Windows console, with the members of the POSIX
// TerminalSession: the text screen shown in a screen buffer of the program's own (so the
// user's buffer, with its text and cursor, is left as it was, as the alternate screen leaves
// a terminal's), the console's keyboard, clock, speaker and palette. Nothing touches the
// console until the program starts it: explicitly with Start or Present, or by reading or
// waiting for the keyboard or sounding a tone.
//
// Started, the session makes its buffer the active one with the cursor hidden, reads the
// input without line editing, echo or Ctrl+C processing (Ctrl+C is a key, as on a terminal),
// and sets the palette the program asks for in the console's colour table, where the console
// reports one. The console comes back as it was (the user's buffer active, the input mode,
// the colour table) on Shutdown, on exit(), when the session ends, and before the process is
// ended by Ctrl+C or Ctrl+Break from outside, by closing the console window, by logging off,
// by the system shutting down or by a crash. Only one session may be started at a time.
// Console input that fails (the console gone) ends the program as closing its console does,
// after the same giving back, instead of waiting for a key that cannot come.
class WinConsoleSession {
 public:
  // steadyTime gives seconds on a clock that never jumps (it times the blinking).
  WinConsoleSession(ConsoleCalls& calls, Clock& timeOfDay, std::function<double()> steadyTime);
  ~WinConsoleSession();
  WinConsoleSession(const WinConsoleSession&) = delete;
  WinConsoleSession& operator=(const WinConsoleSession&) = delete;

  Console console() { return Console{screen_, keyboard_, clock_, speaker_, palette_}; }
  TextScreen& screen() { return screen_; }

  // Takes over the console now. False where standard input or output is no console or the
  // console refuses a buffer of the program's own; the session then works on without
  // showing anything (keys still come from standard input where it is a console).
  bool Start();
  bool Showing() const { return state_ == State::kShowing; }
  // Shows the screen now, starting the session if need be.
  void Present();
  // Gives the console back now, for good; later drawing stays in memory.
  void Shutdown();

  // What ending handler runs: gives the console back without waiting for this thread.
  void GiveBack();

  // The input mode the session reads with, from the mode the console had.
  static std::uint32_t SessionInputMode(std::uint32_t original);
  // An EGA palette value (6 bits) as a COLORREF.
  static std::uint32_t ColourOfPaletteValue(int value);

 private:
  enum class State { kNotStarted, kShowing, kNoConsole, kEnded };

  void StartIfNotStarted();
  void AtWaitPoint();
  void ShowIfShowing();
  void Ring(int hertz, double ticks);
  // The console's input failed: everything given back, then the end a closed console gives.
  void EndAsConsoleClosed();
  void SetPaletteEntry(int entry, int value);
  void ApplyPalette();

  ConsoleCalls& calls_;
  std::function<double()> steadyTime_;
  State state_ = State::kNotStarted;
  TextScreen screen_;
  ConsoleDisplay display_;
  ConsoleKeyboard keyboard_;
  TerminalClock clock_;
  ConsoleSpeaker speaker_;
  TerminalPalette palette_;

  ConsoleHandle input_ = nullptr;
  ConsoleHandle usersBuffer_ = nullptr;
  ConsoleHandle ownBuffer_ = nullptr;
  std::uint32_t usersInputMode_ = 0;
  bool colourTableKnown_ = false;
  ColourTable usersColours_{};
  ColourTable shownColours_{};
  bool coloursChanged_ = false;
  // Palette values asked for, kept until the session starts; -1 for untouched entries.
  std::array<int, 16> paletteValues_;

  // Held while the console is given back, which an ending handler may do on another thread.
  std::recursive_mutex givingBack_;
  bool givenBack_ = true;
};

}  // namespace platform
