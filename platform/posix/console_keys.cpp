/*
 * Reads one key from standard input, blocking until it comes. On a terminal, line input and echo
 * are switched off for the length of the call, and bytes go through a KeyDecoder until it holds a
 * key. Other input, such as a pipe, is taken one raw byte at a time. An empty string means that
 * the input ended or failed.
 */
#include "platform/console_keys.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>

#include "platform/key_decoder.h"
#include "platform/posix/terminal_rescue.h"
#include "platform/real_clock.h"

namespace platform {
namespace {

constexpr int kInput = 0;
constexpr int kOutput = 1;

// Echo and line input are off while it lives; Ctrl+C still ends the program, with the
// terminal given back first.
class UnbufferedTerminal {
 public:
  UnbufferedTerminal() {
    if (tcgetattr(kInput, &savedSettings_) != 0) return;
    // Armed before the settings change, so the terminal is never in raw mode without a rescue in
    // place.
    ArmTerminalRescue(kInput, savedSettings_);
    settingsSaved_ = true;
    termios raw = savedSettings_;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    // Without ICRNL, Enter arrives as byte 13, distinct from Ctrl+J's 10; without IXON, Ctrl+S and
    // Ctrl+Q arrive as bytes.
    raw.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IXON);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(kInput, TCSANOW, &raw);
  }
  ~UnbufferedTerminal() {
    if (!settingsSaved_) return;
    tcsetattr(kInput, TCSANOW, &savedSettings_);
    DisarmTerminalRescue();
  }
  UnbufferedTerminal(const UnbufferedTerminal&) = delete;
  UnbufferedTerminal& operator=(const UnbufferedTerminal&) = delete;

 private:
  termios savedSettings_{};
  bool settingsSaved_ = false;
};

// Waits up to seconds (forever when negative) for input; false when none came.
bool InputArrives(double seconds) {
  pollfd input{kInput, POLLIN, 0};
  // Rounded up: 0.0004 s becomes 1 ms, where 0 would make the caller spin until its deadline.
  const int milliseconds = seconds < 0 ? -1 : static_cast<int>(std::ceil(seconds * 1000.0));
  int ready;
  do {
    ready = poll(&input, 1, milliseconds);
  } while (ready < 0 && errno == EINTR);
  return ready > 0;
}

// Up to count bytes; 0 at the end of the input.
ssize_t ReadInput(char* bytes, std::size_t count) {
  ssize_t got;
  do {
    got = read(kInput, bytes, count);
  } while (got < 0 && errno == EINTR);
  return got;
}

std::string ReadTerminalKey() {
  UnbufferedTerminal unbuffered;
  KeyDecoder decoder;
  for (;;) {
    if (decoder.HasKey()) return decoder.TakeKey();
    const double deadline = decoder.Deadline();
    // The clamp matters: a deadline already past would give a negative wait, which means forever.
    const double wait = std::isinf(deadline) ? -1.0 : std::max(0.0, deadline - SteadySeconds());
    if (!InputArrives(wait)) {
      decoder.Tick(SteadySeconds());
      continue;
    }
    char bytes[64];
    const ssize_t got = ReadInput(bytes, sizeof bytes);
    if (got <= 0) return {};
    decoder.Feed(std::string_view(bytes, static_cast<std::size_t>(got)), SteadySeconds());
  }
}

}  // namespace

bool StandardStreamsAreTerminals() {
  return isatty(kInput) == 1 && isatty(kOutput) == 1;
}

std::string ReadConsoleKey() {
  if (isatty(kInput) == 1) return ReadTerminalKey();
  char byte;
  if (ReadInput(&byte, 1) != 1) return {};
  return std::string(1, byte);
}

}  // namespace platform
