#include "platform/posix/terminal_session.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/posix/terminal_key_strings.h"
#include "platform/posix/terminal_rescue.h"

namespace platform {
namespace {

// Lets the exit handler find the session, since exit() does not destroy automatic objects.
TerminalSession* gShowingSession = nullptr;

void ShutdownAtExit() {
  if (gShowingSession != nullptr) gShowingSession->Shutdown();
}

}  // namespace

TerminalSession::TerminalSession()
    : keyboard_([this] { AtWaitPoint(); }, [this] { EndAsHangup(); }),
      clock_(systemClock_, [this] { ShowIfShowing(); }),
      speaker_([this] { Ring(); }),
      palette_([this](int entry, int value) { SetPaletteEntry(entry, value); }) {
  // Zero is a valid palette value, so -1 marks the untouched entries.
  paletteValues_.fill(-1);
}

TerminalSession::~TerminalSession() {
  Shutdown();
}

bool TerminalSession::Start() {
  if (state_ != State::kNotStarted) return state_ == State::kShowing;
  state_ = State::kNoTerminal;
  if (gShowingSession != nullptr || !isatty(STDOUT_FILENO)) return false;
  termios original{};
  if (tcgetattr(STDOUT_FILENO, &original) != 0) return false;
  // Armed before curses changes anything, so that a signal in between still gives the
  // terminal settings back.
  ArmTerminalRescue(STDOUT_FILENO, original);
  if (!display_.Open()) {
    DisarmTerminalRescue();
    return false;
  }
  state_ = State::kShowing;
  gShowingSession = this;
  static const bool atExitRegistered = std::atexit(ShutdownAtExit) == 0;
  (void)atExitRegistered;
  keyboard_.Configure(TerminalKeySettings(original.c_cc[VERASE] == 127));
  for (int entry = 0; entry < 16; ++entry) {
    if (paletteValues_[entry] >= 0) display_.SetPaletteEntry(entry, paletteValues_[entry]);
  }
  SetTerminalRescueBytes(display_.RestoreBytes());
  // The screen is not sent yet: the program draws its first screen before it waits, and that
  // is the first frame the terminal gets, with the palette in the same write.
  return true;
}

void TerminalSession::Present() {
  if (state_ == State::kNotStarted) Start();
  if (state_ == State::kShowing) display_.Show(screen_);
}

void TerminalSession::Shutdown() {
  // The display closes while the rescue is still armed, so a signal during closing is still
  // handled. Later calls, from the destructor or at exit, find kEnded and do nothing more.
  if (state_ == State::kShowing) {
    display_.Close();
    DisarmTerminalRescue();
    gShowingSession = nullptr;
  }
  if (state_ != State::kEnded) keyboard_.Stop();
  state_ = State::kEnded;
}

void TerminalSession::AtWaitPoint() {
  if (state_ == State::kNotStarted) Start();
  if (state_ == State::kShowing) display_.Show(screen_);
}

void TerminalSession::EndAsHangup() {
  // Must come first: ending by a signal runs neither destructors nor exit handlers.
  Shutdown();
  EndAsSignalDoes(SIGHUP);
}

void TerminalSession::ShowIfShowing() {
  if (state_ == State::kShowing) display_.Show(screen_);
}

void TerminalSession::Ring() {
  if (state_ == State::kNotStarted) Start();
  if (state_ == State::kShowing) {
    display_.Bell();
    display_.Show(screen_);
  } else if (isatty(STDOUT_FILENO)) {
    // After Shutdown (the fatal-error ending beeps on the normal screen).
    const char bell = '\a';
    if (write(STDOUT_FILENO, &bell, 1) < 0) return;
  }
}

void TerminalSession::SetPaletteEntry(int entry, int value) {
  if (entry < 0 || entry > 15) return;
  // Keeps the low six bits, so 70 is stored as 6.
  paletteValues_[entry] = value & 63;
  if (state_ == State::kShowing) {
    display_.SetPaletteEntry(entry, value & 63);
    SetTerminalRescueBytes(display_.RestoreBytes());
  }
}

}  // namespace platform
