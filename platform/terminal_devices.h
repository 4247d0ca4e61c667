#pragma once

#include <functional>

#include "platform/devices.h"

namespace platform {

// The PC speaker of a terminal program: every tone is one terminal bell.
class TerminalSpeaker : public Speaker {
 public:
  explicit TerminalSpeaker(std::function<void()> ring) : ring_(std::move(ring)) {}
  void Tone(int /*hertz*/, double /*ticks*/) override { ring_(); }

 private:
  std::function<void()> ring_;
};

// The palette registers of a terminal program, passed on to whoever shows the colours.
class TerminalPalette : public Palette {
 public:
  explicit TerminalPalette(std::function<void(int, int)> set) : set_(std::move(set)) {}
  void SetEntry(int entry, int value) override { set_(entry, value); }

 private:
  std::function<void(int, int)> set_;
};

// The clock of a terminal program: reading it leaves the terminal alone (the screen is sent
// when the program waits, not while it draws); before every rest the screen is brought up to
// date, so that a program waiting on the time of day (an animation) is shown as it goes.
class TerminalClock : public Clock {
 public:
  TerminalClock(Clock& time, std::function<void()> beforeRest)
      : time_(time), beforeRest_(std::move(beforeRest)) {}
  double SecondsSinceMidnight() override { return time_.SecondsSinceMidnight(); }
  void Sleep(double seconds) override {
    beforeRest_();
    time_.Sleep(seconds);
  }

 private:
  Clock& time_;
  std::function<void()> beforeRest_;
};

}  // namespace platform
