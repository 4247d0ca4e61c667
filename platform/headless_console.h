#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/devices.h"

namespace platform {

// A clock that moves only when told to, or by sleeping on it: like a real sleep, that ends a
// little after the time asked for (a microsecond), so a wait for "more than" a time ends too.
class FakeClock : public Clock {
 public:
  static constexpr double kSleepOverrun = 1e-6;

  double SecondsSinceMidnight() override { return now_; }
  void Sleep(double seconds) override { now_ += (seconds > 0 ? seconds : 0) + kSleepOverrun; }
  void Set(double seconds) { now_ = seconds; }
  void Advance(double seconds) { now_ += seconds; }

 private:
  double now_ = 36000.0;
};

// Thrown when a program keeps polling after its script has run out, or waits for a key with
// no deadline when no key is left to come: a test that forgot a key fails instead of hanging.
class KeyScriptExhausted : public std::runtime_error {
 public:
  KeyScriptExhausted() : std::runtime_error("the key script ran out while the program waited") {}
};

// Thrown when a program finds no key twice in a row without waiting in between: in a terminal
// that loop would keep a processor busy instead of sleeping until a key comes.
class PolledWithoutWaiting : public std::logic_error {
 public:
  PolledWithoutWaiting()
      : std::logic_error("the program read the keyboard again without waiting for a key") {}
};

// A keyboard fed from a script. Every poll that finds no key moves the fake clock on by
// idleStep, so waits measured with the clock end in tests too; WaitForKey runs the actions due
// and returns at once, leaving the clock to the poll after it. Steps of the script are key
// texts or actions (run when the script reaches them, for example to look at the screen).
class ScriptedKeyboard : public Keyboard {
 public:
  explicit ScriptedKeyboard(FakeClock& clock) : clock_(clock) {}

  void Type(const std::string& keyText) { script_.emplace_back(keyText); }
  // Each byte of text as one ordinary key.
  void TypeText(const std::string& text);
  void TypeExtended(int scanCode) { Type(key::Extended(scanCode)); }
  // Runs when every key before it has been read, before the next poll.
  void Then(std::function<void()> action) { script_.emplace_back(std::move(action)); }
  // Lets the program poll idly this many times (the clock moving on) before the next step.
  void Idle(int polls) { script_.emplace_back(IdlePolls{polls}); }

  void SetInsert(bool on) { insert_ = on; }
  void set_idle_step(double seconds) { idleStep_ = seconds; }
  void set_idle_limit(long polls) { idleLimit_ = polls; }

  bool ScriptDone();
  // Reads of the keyboard (ReadKey, KeyWaiting) so far, and the seconds each wait for a key
  // was given (Keyboard::kNoDeadline for a wait for a key alone).
  long Polls() const { return polls_; }
  const std::vector<double>& Waits() const { return waits_; }

  std::string ReadKey() override;
  bool KeyWaiting() override;
  void WaitForKey(double seconds) override;
  bool InsertActive() override { return insert_; }

 private:
  struct IdlePolls {
    int count;
  };
  using Step = std::variant<std::string, std::function<void()>, IdlePolls>;

  // Runs actions at the head of the script and reports whether a key is next.
  bool KeyNext();
  void IdlePoll();

  FakeClock& clock_;
  std::deque<Step> script_;
  bool insert_ = false;
  double idleStep_ = 0.01;
  long idleLimit_ = 200000;
  long idlePolls_ = 0;
  long polls_ = 0;
  std::vector<double> waits_;
  bool waitedSinceIdlePoll_ = true;
};

class RecordingSpeaker : public Speaker {
 public:
  void Tone(int hertz, double ticks) override { tones.emplace_back(hertz, ticks); }
  std::vector<std::pair<int, double>> tones;
};

class RecordingPalette : public Palette {
 public:
  void SetEntry(int entry, int value) override { calls.emplace_back(entry, value); }
  std::vector<std::pair<int, int>> calls;
};

// A whole headless machine for tests.
struct HeadlessConsole {
  TextScreen screen;
  FakeClock clock;
  ScriptedKeyboard keyboard{clock};
  RecordingSpeaker speaker;
  RecordingPalette palette;

  Console console() { return Console{screen, keyboard, clock, speaker, palette}; }

  // The characters of one row, columns from..to, as text (for readable assertions).
  std::string RowText(int row, int fromColumn = 1, int toColumn = TextScreen::kColumns) const;
};

}  // namespace platform
