#include "platform/win32/console_keyboard.h"

#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

namespace platform {

ConsoleKeyboard::ConsoleKeyboard(ConsoleCalls& calls, std::function<void()> atWaitPoint,
                                 std::function<void()> windowChanged)
    : calls_(calls),
      atWaitPoint_(std::move(atWaitPoint)),
      windowChanged_(std::move(windowChanged)) {}

std::string ConsoleKeyboard::ReadKey() {
  atWaitPoint_();
  if (keys_.empty()) Gather();
  if (keys_.empty()) return std::string();
  std::string keyText = std::move(keys_.front());
  keys_.pop_front();
  return keyText;
}

bool ConsoleKeyboard::KeyWaiting() {
  atWaitPoint_();
  if (keys_.empty()) Gather();
  return !keys_.empty();
}

void ConsoleKeyboard::Gather() {
  if (ReadWaiting()) return;
  const int milliseconds = static_cast<int>(std::lround(kPollWait * 1000));
  if (input_ == nullptr) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    return;
  }
  if (calls_.WaitForInput(input_, milliseconds)) ReadWaiting();
}

bool ConsoleKeyboard::ReadWaiting() {
  if (input_ == nullptr) return !keys_.empty();
  bool resized = false;
  std::vector<std::string> keys;
  for (const ConsoleInput& input : calls_.ReadInput(input_)) {
    if (input.kind == ConsoleInput::Kind::kKey) {
      mapper_.Map(input.key, keys);
    } else if (input.kind == ConsoleInput::Kind::kResize) {
      resized = true;
    }
  }
  for (std::string& keyText : keys) {
    if (key::IsExtended(keyText, key::kIns)) insert_ = !insert_;
    keys_.push_back(std::move(keyText));
  }
  if (resized) {
    windowChanged_();
    atWaitPoint_();
  }
  return !keys_.empty();
}

}  // namespace platform
