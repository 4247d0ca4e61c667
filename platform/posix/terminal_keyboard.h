#pragma once

#include <signal.h>

#include <deque>
#include <functional>
#include <string>

#include "platform/devices.h"
#include "platform/key_decoder.h"

namespace platform {

// The keyboard of a terminal: reads the raw bytes of standard input itself and decodes them
// with a KeyDecoder. ReadKey and KeyWaiting take what has arrived without waiting; WaitForKey
// sleeps in pselect until input, a signal or its time (and wakes in time to settle a lone
// Escape). The INS key flips the Insert toggle as it arrives.
//
// A rest costs one call: the window size change signal is held back from the first rest on and
// let through only inside pselect, and the looks at the input right after a rest that ended
// with none waiting, or after a read that took all there was, take that answer instead of
// asking again. So a blinking cursor's change is one wait and one write, and a key one wait, one
// read and one write.
class TerminalKeyboard : public Keyboard {
 public:
  // atWaitPoint runs before every rest and again after a signal cut one short (a window size
  // change): it brings the terminal up to date with the screen. atInputEnd runs once when the
  // input ends or fails (end of file, EIO: the terminal has gone); where it returns, the keys
  // read so far still come and the waits after them only sleep.
  TerminalKeyboard(std::function<void()> atWaitPoint, std::function<void()> atInputEnd, int fd = 0);

  // Decodes from now on with the terminal's key strings.
  void Configure(KeyDecoderSettings settings) { decoder_ = KeyDecoder(std::move(settings)); }
  // The terminal has been given back: from now on nothing is read, and window size changes
  // are no longer held back.
  void Stop();

  std::string ReadKey() override;
  bool KeyWaiting() override;
  void WaitForKey(double seconds) override;
  bool InsertActive() override { return insert_; }

 private:
  // How a rest ended: input waiting, its time over with none, or neither known (a signal, no
  // rest at all, a failure).
  enum class RestEnd { kInput, kTimeWithoutInput, kUnknown };

  void Gather();
  // Reads what has arrived; ready when a rest has just found input waiting (no look first).
  void ReadWaitingBytes(bool ready);
  void TakeDecodedKeys();
  // One rest of at most `seconds` (for ever when infinite) that input or a signal ends.
  RestEnd Rest(double seconds);

  void EndInput();

  std::function<void()> atWaitPoint_;
  std::function<void()> atInputEnd_;
  int fd_;
  KeyDecoder decoder_;
  std::deque<std::string> keys_;
  bool insert_ = false;
  bool stopped_ = false;
  bool inputEnded_ = false;
  // The signal mask from before the window size change was held back, which pselect waits in.
  bool resizeHeld_ = false;
  sigset_t waitMask_{};
  // Until this steady time, a look at the input takes the answer of the last rest or read that
  // none waits.
  double quietUntil_ = 0;
};

}  // namespace platform
