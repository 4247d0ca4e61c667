/*
 * Turns console input records into key texts and queues them in order of arrival. ReadWaiting
 * fills the queue; ReadKey takes from its front, while KeyWaiting and WaitForKey leave the key
 * there. WaitForKey repeats read, deadline check, screen update and rest until a key is queued or
 * time is up.
 */
#include "platform/win32/console_keyboard.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

namespace platform {

ConsoleKeyboard::ConsoleKeyboard(ConsoleCalls& calls, Hooks hooks)
    : calls_(calls), hooks_(std::move(hooks)) {}

std::string ConsoleKeyboard::ReadKey() {
  // Runs before the queue is looked at, since starting the console may set input_, without which
  // ReadWaiting finds nothing.
  hooks_.beforeRead();
  if (keys_.empty()) ReadWaiting();
  if (keys_.empty()) return std::string();
  std::string keyText = std::move(keys_.front());
  keys_.pop_front();
  return keyText;
}

bool ConsoleKeyboard::KeyWaiting() {
  hooks_.beforeRead();
  if (keys_.empty()) ReadWaiting();
  return !keys_.empty();
}

void ConsoleKeyboard::WaitForKey(double seconds) {
  hooks_.beforeRead();
  // Fixed once, so a record that brings no key, such as a resize, ends a rest without lengthening
  // the whole wait.
  const double end = hooks_.steadyTime() + seconds;
  while (true) {
    ReadWaiting();
    if (!keys_.empty()) return;
    const double now = hooks_.steadyTime();
    if (!(now < end)) return;
    hooks_.atWaitPoint();
    // The blink is drawn by this program, so the rest ends in time for its next change.
    Rest(std::min(end, hooks_.nextDisplayChange(now)) - now);
  }
}

void ConsoleKeyboard::ReadWaiting() {
  if (input_ == nullptr) return;
  bool resized = false;
  bool failed = false;
  std::vector<std::string> keys;
  const std::vector<ConsoleInput> inputs = calls_.ReadInput(input_, failed);
  if (failed) return InputFailed();
  for (const ConsoleInput& input : inputs) {
    if (input.kind == ConsoleInput::Kind::kKey) {
      mapper_.Map(input.key, keys);
    } else if (input.kind == ConsoleInput::Kind::kResize) {
      resized = true;
    }
  }
  for (std::string& keyText : keys) {
    // Flipped on queueing, so InsertActive can change before ReadKey returns that key.
    if (key::IsExtended(keyText, key::kIns)) insert_ = !insert_;
    keys_.push_back(std::move(keyText));
  }
  if (resized) hooks_.windowChanged();
}

void ConsoleKeyboard::Rest(double seconds) {
  if (!(seconds > 0)) return;
  // Rounded up, so that the rest never ends before the time it was given.
  const double milliseconds = std::ceil(seconds * 1000);
  // A wait too long for an int becomes -1, no limit: 3,000,000 seconds are 3,000,000,000 ms, above
  // 2,147,483,647.
  const int wait = std::isinf(seconds) || milliseconds > std::numeric_limits<int>::max()
                       ? -1
                       : static_cast<int>(milliseconds);
  bool failed = false;
  if (input_ != nullptr) {
    calls_.WaitForInput(input_, wait, failed);
    if (failed) InputFailed();
  } else if (wait >= 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(wait));
  } else {
    // Nothing can come: only the time could end this rest, and it has none.
    while (true) std::this_thread::sleep_for(std::chrono::hours(24));
  }
}

void ConsoleKeyboard::InputFailed() {
  // Cleared before the hook runs, so that a read made during or after it returns at once.
  input_ = nullptr;
  if (hooks_.inputFailed) hooks_.inputFailed();
}

}  // namespace platform
