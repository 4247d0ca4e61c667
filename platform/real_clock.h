#pragma once

#include "platform/devices.h"

namespace platform {

// The local time of day from the system clock.
class SystemClock : public Clock {
 public:
  double SecondsSinceMidnight() override;
  void Sleep(double seconds) override;
};

// Seconds on a clock that never jumps, for measuring waits.
double SteadySeconds();

}  // namespace platform
