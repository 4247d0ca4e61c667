#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/devices.h"
#include "platform/key_decoder.h"

namespace platform {

// The keyboard of a terminal: reads the raw bytes of standard input itself and decodes them
// with a KeyDecoder. ReadKey and KeyWaiting wait up to kPollWait for input before they report
// none, so that polling loops rest the processor. The INS key flips the Insert toggle as it
// arrives.
class TerminalKeyboard : public Keyboard {
 public:
  static constexpr double kPollWait = 0.01;

  // atWaitPoint runs at the start of every poll and whenever a wait is interrupted (a window
  // size change): it brings the terminal up to date with the screen.
  explicit TerminalKeyboard(std::function<void()> atWaitPoint, int fd = 0);

  // Decodes from now on with the terminal's key strings.
  void Configure(KeyDecoderSettings settings) { decoder_ = KeyDecoder(std::move(settings)); }
  // The terminal has been given back: from now on nothing is read.
  void Stop() { stopped_ = true; }

  std::string ReadKey() override;
  bool KeyWaiting() override;
  bool InsertActive() override { return insert_; }

 private:
  void Gather();
  void ReadWaitingBytes();
  void TakeDecodedKeys();
  // Waits up to `seconds` for input; false when the wait was cut short by a signal.
  bool WaitForInput(double seconds);

  std::function<void()> atWaitPoint_;
  int fd_;
  KeyDecoder decoder_;
  std::deque<std::string> keys_;
  bool insert_ = false;
  bool stopped_ = false;
  bool inputEnded_ = false;
};

}  // namespace platform
