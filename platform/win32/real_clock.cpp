/*
 * Reads the local time of day, sleeps, and measures steady time from the performance counter,
 * whose frequency is fixed while the system runs and so is read once.
 */
#include "platform/real_clock.h"

#include <windows.h>

#include <cmath>

namespace platform {

double SystemClock::SecondsSinceMidnight() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  // At 01:02:03.500 this gives 3600 + 120 + 3 + 0.5 = 3723.5.
  return now.wHour * 3600.0 + now.wMinute * 60.0 + now.wSecond + now.wMilliseconds / 1000.0;
}

void SystemClock::Sleep(double seconds) {
  // Written this way round, the test turns away NaN too. Rounding up below makes 0.0004 seconds a
  // sleep of 1 ms, not 0.
  if (!(seconds > 0)) return;
  ::Sleep(static_cast<DWORD>(std::ceil(seconds * 1000.0)));
}

double SteadySeconds() {
  static const double ticksPerSecond = [] {
    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(frequency.QuadPart);
  }();
  LARGE_INTEGER now{};
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / ticksPerSecond;
}

}  // namespace platform
