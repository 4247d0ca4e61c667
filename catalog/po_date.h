#pragma once

#include <cstdint>
#include <string>

namespace catalog {

// A date as a PO header gives it ("2024-05-01 13:07+0000"), in UTC, from seconds since
// 1970-01-01 00:00 UTC (negative ones before it).
std::string PoDate(std::int64_t secondsSinceEpoch);

}  // namespace catalog
