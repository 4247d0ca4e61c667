#include "catalog/po_date.h"

#include <cstdio>

namespace catalog {
namespace {

// The proleptic Gregorian calendar's date of a day counted from 1970-01-01 (Howard Hinnant's
// days-to-civil algorithm), so that no C library's time zone or thread safety comes into it.
void CivilOfDays(std::int64_t days, std::int64_t& year, int& month, int& day) {
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const std::int64_t dayOfEra = days - era * 146097;
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
  day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

}  // namespace

std::string PoDate(std::int64_t secondsSinceEpoch) {
  constexpr std::int64_t kDay = 86400;
  std::int64_t days = secondsSinceEpoch / kDay;
  std::int64_t seconds = secondsSinceEpoch % kDay;
  if (seconds < 0) {
    seconds += kDay;
    --days;
  }
  std::int64_t year = 0;
  int month = 0;
  int day = 0;
  CivilOfDays(days, year, month, day);
  char text[48];
  std::snprintf(text, sizeof text, "%04lld-%02d-%02d %02d:%02d+0000", static_cast<long long>(year),
                month, day, static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60));
  return text;
}

}  // namespace catalog
