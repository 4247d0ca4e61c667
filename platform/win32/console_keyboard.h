#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/devices.h"
#include "platform/win32/console_calls.h"
#include "platform/win32/console_key_events.h"

namespace platform {

// The keyboard of a Windows console: the key events of the console input, as DOS key texts.
// ReadKey and KeyWaiting wait up to kPollWait for input before they report none, so that
// polling loops rest the processor. The INS key flips the Insert toggle as it arrives.
class ConsoleKeyboard : public Keyboard {
 public:
  static constexpr double kPollWait = 0.01;

  // atWaitPoint runs at the start of every poll and after a change of the window size, which
  // windowChanged is told of first.
  ConsoleKeyboard(ConsoleCalls& calls, std::function<void()> atWaitPoint,
                  std::function<void()> windowChanged);

  // Reads input from now on; until then, and after Stop, polls only wait.
  void Start(ConsoleHandle input) { input_ = input; }
  void Stop() { input_ = nullptr; }

  std::string ReadKey() override;
  bool KeyWaiting() override;
  bool InsertActive() override { return insert_; }

 private:
  void Gather();
  // Reads every waiting record; true when keys are waiting afterwards.
  bool ReadWaiting();

  ConsoleCalls& calls_;
  std::function<void()> atWaitPoint_;
  std::function<void()> windowChanged_;
  ConsoleHandle input_ = nullptr;
  ConsoleKeyMapper mapper_;
  std::deque<std::string> keys_;
  bool insert_ = false;
};

}  // namespace platform
