#include "platform/posix/terminal_keyboard.h"

#include <poll.h>
#include <signal.h>
#include <sys/select.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <ctime>

#include "platform/real_clock.h"

namespace platform {

TerminalKeyboard::TerminalKeyboard(std::function<void()> atWaitPoint,
                                   std::function<void()> atInputEnd, int fd)
    : atWaitPoint_(std::move(atWaitPoint)), atInputEnd_(std::move(atInputEnd)), fd_(fd) {}

std::string TerminalKeyboard::ReadKey() {
  if (keys_.empty()) Gather();
  if (keys_.empty()) return std::string();
  std::string keyText = std::move(keys_.front());
  keys_.pop_front();
  return keyText;
}

bool TerminalKeyboard::KeyWaiting() {
  if (keys_.empty()) Gather();
  return !keys_.empty();
}

namespace {

// How long after a rest that found no input, or a read that took all there was, the looks that
// follow take that answer. The looks of one pass of a caller's loop (the key read after the
// wait, the next wait's first look) fit many times over; a key that comes within it is read by
// the next rest, which returns at once, and a caller that only looked, never resting, would
// still see it after it.
constexpr double kQuietAfterRest = 0.002;

}  // namespace

void TerminalKeyboard::Stop() {
  stopped_ = true;
  if (resizeHeld_ && !sigismember(&waitMask_, SIGWINCH)) {
    sigset_t resize;
    sigemptyset(&resize);
    sigaddset(&resize, SIGWINCH);
    sigprocmask(SIG_UNBLOCK, &resize, nullptr);
  }
  resizeHeld_ = false;
}

void TerminalKeyboard::WaitForKey(double seconds) {
  const double end = SteadySeconds() + seconds;
  Gather();
  while (keys_.empty()) {
    const double now = SteadySeconds();
    if (now >= end) return;
    // Wake in time to report a lone Escape.
    switch (Rest(std::min(end, decoder_.Deadline()) - now)) {
      case RestEnd::kInput:
        ReadWaitingBytes(true);
        break;
      case RestEnd::kTimeWithoutInput:
        quietUntil_ = SteadySeconds() + kQuietAfterRest;
        break;
      case RestEnd::kUnknown:
        ReadWaitingBytes(false);
        break;
    }
    decoder_.Tick(SteadySeconds());
    TakeDecodedKeys();
  }
}

void TerminalKeyboard::Gather() {
  ReadWaitingBytes(false);
  decoder_.Tick(SteadySeconds());
  TakeDecodedKeys();
}

void TerminalKeyboard::ReadWaitingBytes(bool ready) {
  if (stopped_ || inputEnded_) return;
  if (!ready && SteadySeconds() < quietUntil_) return;
  quietUntil_ = 0;
  char buffer[256];
  while (true) {
    if (!ready) {
      pollfd input{fd_, POLLIN, 0};
      if (poll(&input, 1, 0) <= 0) return;
      // A closed descriptor cannot be read, nor waited on: its input has ended too.
      if (input.revents & POLLNVAL) return EndInput();
      if (!(input.revents & (POLLIN | POLLHUP | POLLERR))) return;
    }
    const ssize_t count = read(fd_, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return EndInput();
    const double now = SteadySeconds();
    decoder_.Feed(std::string_view(buffer, static_cast<std::size_t>(count)), now);
    // A read short of the buffer took all there was: the looks right after it need not ask
    // again, so the screen update the key causes goes out first; the next rest finds what
    // comes later.
    if (static_cast<std::size_t>(count) < sizeof buffer) {
      quietUntil_ = now + kQuietAfterRest;
      return;
    }
    ready = false;
  }
}

void TerminalKeyboard::EndInput() {
  inputEnded_ = true;  // from now on polls only wait
  if (atInputEnd_) atInputEnd_();
}

void TerminalKeyboard::TakeDecodedKeys() {
  while (decoder_.HasKey()) {
    std::string keyText = decoder_.TakeKey();
    if (key::IsExtended(keyText, key::kIns)) insert_ = !insert_;
    keys_.push_back(std::move(keyText));
  }
}

TerminalKeyboard::RestEnd TerminalKeyboard::Rest(double seconds) {
  if (!(seconds > 0)) return RestEnd::kUnknown;
  // A window size change is held back from the first rest on, and let through only inside
  // pselect (POSIX, unlike ppoll): one that comes while the screen is brought up to date or
  // between rests still ends the next rest at once and is drawn then. Held for good, it costs
  // no call a rest.
  if (!resizeHeld_ && !stopped_) {
    sigset_t resize;
    sigemptyset(&resize);
    sigaddset(&resize, SIGWINCH);
    resizeHeld_ = sigprocmask(SIG_BLOCK, &resize, &waitMask_) == 0;
  }
  atWaitPoint_();
  fd_set input;
  FD_ZERO(&input);
  // With no input left, only the time or a signal ends the rest.
  const bool watchInput = !stopped_ && !inputEnded_;
  if (watchInput) FD_SET(fd_, &input);
  const int count = watchInput ? fd_ + 1 : 0;
  const sigset_t* mask = resizeHeld_ ? &waitMask_ : nullptr;
  int ready;
  if (std::isinf(seconds)) {
    ready = pselect(count, &input, nullptr, nullptr, nullptr, mask);
  } else {
    const double whole = std::floor(seconds);
    const timespec timeout{static_cast<time_t>(whole), static_cast<long>((seconds - whole) * 1e9)};
    ready = pselect(count, &input, nullptr, nullptr, &timeout, mask);
  }
  if (!watchInput || ready < 0) return RestEnd::kUnknown;
  return ready > 0 ? RestEnd::kInput : RestEnd::kTimeWithoutInput;
}

}  // namespace platform
