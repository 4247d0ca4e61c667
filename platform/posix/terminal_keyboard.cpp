#include "platform/posix/terminal_keyboard.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>

#include "platform/real_clock.h"

namespace platform {

TerminalKeyboard::TerminalKeyboard(std::function<void()> atWaitPoint, int fd)
    : atWaitPoint_(std::move(atWaitPoint)), fd_(fd) {}

std::string TerminalKeyboard::ReadKey() {
  atWaitPoint_();
  if (keys_.empty()) Gather();
  if (keys_.empty()) return std::string();
  std::string keyText = std::move(keys_.front());
  keys_.pop_front();
  return keyText;
}

bool TerminalKeyboard::KeyWaiting() {
  atWaitPoint_();
  if (keys_.empty()) Gather();
  return !keys_.empty();
}

void TerminalKeyboard::Gather() {
  const double end = SteadySeconds() + kPollWait;
  while (true) {
    ReadWaitingBytes();
    decoder_.Tick(SteadySeconds());
    TakeDecodedKeys();
    if (!keys_.empty()) return;
    const double now = SteadySeconds();
    if (now >= end) return;
    // Wake in time to report a lone Escape.
    const double until = std::min(end, decoder_.Deadline());
    if (!WaitForInput(until - now)) atWaitPoint_();
  }
}

void TerminalKeyboard::ReadWaitingBytes() {
  if (stopped_ || inputEnded_) return;
  char buffer[256];
  while (true) {
    pollfd input{fd_, POLLIN, 0};
    if (poll(&input, 1, 0) <= 0 || !(input.revents & (POLLIN | POLLHUP))) return;
    const ssize_t count = read(fd_, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      inputEnded_ = true;  // end of input: from now on polls only wait
      return;
    }
    decoder_.Feed(std::string_view(buffer, static_cast<std::size_t>(count)), SteadySeconds());
  }
}

void TerminalKeyboard::TakeDecodedKeys() {
  while (decoder_.HasKey()) {
    std::string keyText = decoder_.TakeKey();
    if (key::IsExtended(keyText, key::kIns)) insert_ = !insert_;
    keys_.push_back(std::move(keyText));
  }
}

bool TerminalKeyboard::WaitForInput(double seconds) {
  if (seconds <= 0) return true;
  if (stopped_ || inputEnded_) {
    timespec pause{0, static_cast<long>(seconds * 1e9)};
    return nanosleep(&pause, nullptr) == 0;
  }
  pollfd input{fd_, POLLIN, 0};
  const int milliseconds = std::max(1, static_cast<int>(seconds * 1000 + 0.5));
  return !(poll(&input, 1, milliseconds) < 0 && errno == EINTR);
}

}  // namespace platform
