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

void TerminalKeyboard::WaitForKey(double seconds) {
  const double end = SteadySeconds() + seconds;
  while (true) {
    Gather();
    if (!keys_.empty()) return;
    const double now = SteadySeconds();
    if (now >= end) return;
    // Wake in time to report a lone Escape.
    Rest(std::min(end, decoder_.Deadline()) - now);
  }
}

void TerminalKeyboard::Gather() {
  ReadWaitingBytes();
  decoder_.Tick(SteadySeconds());
  TakeDecodedKeys();
}

void TerminalKeyboard::ReadWaitingBytes() {
  if (stopped_ || inputEnded_) return;
  char buffer[256];
  while (true) {
    pollfd input{fd_, POLLIN, 0};
    if (poll(&input, 1, 0) <= 0) return;
    // A closed descriptor cannot be read, nor waited on: its input has ended too.
    if (input.revents & POLLNVAL) return EndInput();
    if (!(input.revents & (POLLIN | POLLHUP | POLLERR))) return;
    const ssize_t count = read(fd_, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return EndInput();
    decoder_.Feed(std::string_view(buffer, static_cast<std::size_t>(count)), SteadySeconds());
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

void TerminalKeyboard::Rest(double seconds) {
  if (!(seconds > 0)) return;
  // A window size change is held back while the screen is brought up to date, and let through
  // only inside pselect (POSIX, unlike ppoll): one that comes in between still ends the rest
  // and is drawn at once.
  sigset_t resize, open;
  sigemptyset(&resize);
  sigaddset(&resize, SIGWINCH);
  sigprocmask(SIG_BLOCK, &resize, &open);
  atWaitPoint_();
  fd_set input;
  FD_ZERO(&input);
  // With no input left, only the time or a signal ends the rest.
  const bool watchInput = !stopped_ && !inputEnded_;
  if (watchInput) FD_SET(fd_, &input);
  const int count = watchInput ? fd_ + 1 : 0;
  if (std::isinf(seconds)) {
    pselect(count, &input, nullptr, nullptr, nullptr, &open);
  } else {
    const double whole = std::floor(seconds);
    const timespec timeout{static_cast<time_t>(whole), static_cast<long>((seconds - whole) * 1e9)};
    pselect(count, &input, nullptr, nullptr, &timeout, &open);
  }
  sigprocmask(SIG_SETMASK, &open, nullptr);
}

}  // namespace platform
