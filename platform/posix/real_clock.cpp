/*
 * Gives local time of day from the wall clock and a monotonic reading for measuring spans, and
 * sleeps for fractional seconds.
 */
#include "platform/real_clock.h"

#include <cmath>
#include <ctime>

namespace platform {

double SystemClock::SecondsSinceMidnight() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + now.tv_nsec / 1e9;
}

void SystemClock::Sleep(double seconds) {
  // Written as a negated test so that NaN returns here too, before the casts to integer types
  // below.
  if (!(seconds > 0)) return;
  const double whole = std::floor(seconds);
  const timespec pause{static_cast<time_t>(whole), static_cast<long>((seconds - whole) * 1e9)};
  nanosleep(&pause, nullptr);  // a signal ends it early; the caller reads the clock again
}

double SteadySeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec + now.tv_nsec / 1e9;
}

}  // namespace platform
