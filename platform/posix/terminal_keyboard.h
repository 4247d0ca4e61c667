#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/devices.h"
#include "platform/key_decoder.h"

namespace platform {

// The keyboard of a terminal: reads the raw bytes of standard input itself and decodes them
// with a KeyDecoder. ReadKey and KeyWaiting take what has arrived without waiting; WaitForKey
// sleeps in ppoll until input, a signal or its time (and wakes in time to settle a lone
// Escape). The INS key flips the Insert toggle as it arrives.
class TerminalKeyboard : public Keyboard {
 public:
  // atWaitPoint runs before every rest and again after a signal cut one short (a window size
  // change): it brings the terminal up to date with the screen. atInputEnd runs once when the
  // input ends or fails (end of file, EIO: the terminal has gone); where it returns, the keys
  // read so far still come and the waits after them only sleep.
  TerminalKeyboard(std::function<void()> atWaitPoint, std::function<void()> atInputEnd, int fd = 0);

  // Decodes from now on with the terminal's key strings.
  void Configure(KeyDecoderSettings settings) { decoder_ = KeyDecoder(std::move(settings)); }
  // The terminal has been given back: from now on nothing is read.
  void Stop() { stopped_ = true; }

  std::string ReadKey() override;
  bool KeyWaiting() override;
  void WaitForKey(double seconds) override;
  bool InsertActive() override { return insert_; }

 private:
  void Gather();
  void ReadWaitingBytes();
  void TakeDecodedKeys();
  // One rest of at most `seconds` (for ever when infinite) that input or a signal ends.
  void Rest(double seconds);

  void EndInput();

  std::function<void()> atWaitPoint_;
  std::function<void()> atInputEnd_;
  int fd_;
  KeyDecoder decoder_;
  std::deque<std::string> keys_;
  bool insert_ = false;
  bool stopped_ = false;
  bool inputEnded_ = false;
};

}  // namespace platform
