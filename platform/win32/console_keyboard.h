#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/devices.h"
#include "platform/win32/console_calls.h"
#include "platform/win32/console_key_events.h"

namespace platform {

// The keyboard of a Windows console: the key events of the console input, as DOS key texts.
// ReadKey and KeyWaiting take what has arrived without waiting; WaitForKey brings the screen
// up to date and sleeps on the console input until a record comes, its time is up or the
// display has something time-driven to show (the blink's next change). The INS key flips the
// Insert toggle as it arrives.
class ConsoleKeyboard : public Keyboard {
 public:
  struct Hooks {
    std::function<void()> beforeRead;     // before every read (it may start the console)
    std::function<void()> atWaitPoint;    // before every rest: shows the screen
    std::function<void()> windowChanged;  // a record told of a new window or buffer size
    std::function<double()> steadyTime;   // seconds on a clock that never jumps
    // When the display next changes on its own (steady clock), infinity for never.
    std::function<double(double now)> nextDisplayChange;
    // The console input failed (its console gone): no key will ever come. Where it returns,
    // reads find nothing from then on and waits only sleep.
    std::function<void()> inputFailed;
  };

  ConsoleKeyboard(ConsoleCalls& calls, Hooks hooks);

  // Reads input from now on; until then, and after Stop, reads find nothing and waits only
  // sleep.
  void Start(ConsoleHandle input) { input_ = input; }
  void Stop() { input_ = nullptr; }

  std::string ReadKey() override;
  bool KeyWaiting() override;
  void WaitForKey(double seconds) override;
  bool InsertActive() override { return insert_; }

 private:
  // Reads every record waiting now.
  void ReadWaiting();
  // One rest of at most `seconds` (for ever when infinite) that any input record ends.
  void Rest(double seconds);
  void InputFailed();

  ConsoleCalls& calls_;
  Hooks hooks_;
  ConsoleHandle input_ = nullptr;
  ConsoleKeyMapper mapper_;
  std::deque<std::string> keys_;
  bool insert_ = false;
};

}  // namespace platform
