#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace model {

// How a run places each entry after its first one, from the previous entry's last byte.
enum class Placement : uint8_t {
  kStride,   // last + 2: one byte between the slots
  kAligned,  // last + 2, rounded up to a multiple of 4
  kPacked,   // last + 1: back to back
};

inline constexpr int kMaxRunLength = 40;

// Consecutive entries placed by one rule from the run's first byte. The slot lengths are
// listed in entry order; the unused rest of the array is 0 and ends the list.
struct LayoutRun {
  int16_t firstEntry;
  int32_t firstByte;
  Placement placement;
  int16_t lengths[kMaxRunLength];
};

// The runs of each version, in entry order; the version's row in kGameVersions names them.
namespace layout_runs {
using enum Placement;

// A run of one entry has no placement of its own; it is written as aligned.
inline constexpr LayoutRun kDoom1666Runs[] = {
    {0, 607812, kStride, {25, 25, 25, 25, 25, 79, 79, 79, 79, 79, 79,
                          79, 79, 79, 79, 79, 79, 79, 79, 79, 79}},
    {21, 666556, kAligned, {440, 466, 492, 405, 617, 312, 494, 164, 92}},
    {30, 674328, kAligned, {11}},
    {31, 674624, kAligned, {52}},
    {32, 674692, kAligned, {51, 52, 51, 54, 61}},
    {37, 675028, kAligned, {65}},
    {38, 675108, kAligned, {71, 91}},
    {40, 675284, kAligned, {12, 11, 38, 53, 29, 11, 10}},
    {47, 676400, kAligned, {11}},
    {48, 676444, kAligned, {14, 15, 7, 8, 11, 5, 17}},
    {55, 676548, kAligned, {43, 42, 45, 39, 39, 39}},
    {61, 676892, kAligned, {20, 24, 25, 25, 12, 11, 27, 27, 24, 27, 29, 26, 21,
                            41, 20, 16, 8,  20, 24, 17, 27, 17, 27, 19, 27, 25,
                            30, 27, 34, 34, 30, 21, 28, 28, 23, 20, 26}},
    {98, 681196, kAligned, {22, 23, 20, 22, 12, 19, 20, 19, 45, 21}},
    {108, 681984, kAligned, {12, 19, 20, 21, 16, 24, 22, 23, 19, 20, 22, 14, 16, 20,
                             25, 19, 20, 25, 15, 23, 17, 19, 22, 19, 11, 9,  13}},
    {135, 682568, kAligned, {17, 19, 20, 18, 26, 23, 21, 25, 17, 24, 29, 21, 19, 25, 25, 17,
                             19, 23, 21, 17, 19, 23, 24, 19, 20, 29, 23, 27, 24, 21, 21, 16}},
    {167, 611864, kAligned, {5}},
    {168, 615488, kPacked, {9, 11, 6, 6, 5, 11, 7, 10, 10, 10, 10, 10, 10, 10, 10, 8}},
};

inline constexpr LayoutRun kDoom19Runs[] = {
    {0, 629940, kStride, {25, 25, 25, 25, 25, 79, 79, 79, 79, 79, 79,
                          79, 79, 79, 79, 79, 79, 79, 79, 79, 79}},
    {21, 689364, kAligned, {440, 466, 492, 405, 617, 312, 494, 164, 92}},
    {30, 697200, kAligned, {11}},
    {31, 697496, kAligned, {52}},
    {32, 697564, kAligned, {51, 52, 51, 54, 61}},
    {37, 697900, kAligned, {65}},
    {38, 697980, kAligned, {71, 91}},
    {40, 698156, kAligned, {12, 11, 38, 53, 29, 11, 10}},
    {47, 699272, kAligned, {11}},
    {48, 699316, kAligned, {14, 15, 7, 8, 11, 5, 17}},
    {55, 699420, kAligned, {43, 42, 45, 39, 39, 39}},
    {61, 699764, kAligned, {20, 24, 25, 25, 12, 11, 27, 27, 24, 27, 29, 26, 21,
                            41, 20, 16, 8,  20, 24, 17, 27, 17, 27, 19, 27, 25,
                            30, 27, 34, 34, 30, 21, 28, 28, 23, 20, 26}},
    // Entry 100 holds 20 characters, as in the other versions; the next run starts just after
    // its terminating zero and the alignment.
    {98, 704068, kAligned, {22, 23, 20}},
    {101, 704140, kAligned, {22, 12, 20, 19, 23, 16, 45, 21}},
    {109, 704880, kAligned, {12, 19, 20, 21, 16, 24, 22, 23, 19, 20, 22, 14, 16, 20,
                             25, 19, 20, 25, 15, 23, 17, 19, 22, 19, 11, 9,  13}},
    {136, 705464, kAligned, {17, 19, 20, 18, 26, 23, 21, 25, 17, 24, 29, 21, 19, 25, 25, 17,
                             19, 23, 21, 17, 19, 23, 24, 19, 20, 29, 23, 27, 24, 21, 21, 16}},
    {168, 633992, kAligned, {5}},
    {169, 637616, kPacked, {9, 11, 6, 6, 5, 11, 7, 10, 10, 10, 10, 10, 10, 10, 10, 8}},
};

inline constexpr LayoutRun kUltimateDoomRuns[] = {
    {0, 634552, kStride, {25, 25, 25, 25, 25, 79, 79, 79, 79, 79, 79,
                          79, 79, 79, 79, 79, 79, 79, 79, 79, 79}},
    {21, 694068, kAligned, {440, 466, 492, 503, 405, 619, 312, 494, 164, 92}},
    {31, 702580, kAligned, {11}},
    {32, 702884, kAligned, {52}},
    {33, 702952, kAligned, {51, 52, 51, 54, 61}},
    {38, 703288, kAligned, {65}},
    {39, 703368, kAligned, {71, 91}},
    {41, 703544, kAligned, {12, 11, 39, 53, 29, 11, 10}},
    {48, 704660, kAligned, {11}},
    {49, 704704, kAligned, {14, 15, 7, 8, 11, 5, 17}},
    {56, 704808, kAligned, {43, 42, 45, 39, 39, 39}},
    {62, 705152, kAligned, {20, 24, 25, 25, 12, 11, 27, 27, 24, 27, 29, 26, 21,
                            41, 20, 16, 8,  20, 24, 17, 27, 17, 27, 19, 27, 25,
                            30, 27, 34, 34, 30, 21, 28, 28, 23, 20, 26}},
    {99, 709456, kAligned, {22, 23, 20, 22, 12, 20, 19, 23, 16, 45, 21}},
    {110, 710268, kAligned, {12, 19, 20, 21, 16, 24, 22, 23, 19, 20, 22, 14,
                             16, 20, 25, 19, 20, 25, 15, 23, 17, 19, 22, 19,
                             11, 9,  13, 18, 20, 22, 17, 22, 27, 23, 20, 10}},
    {146, 711052, kAligned, {17, 19, 20, 18, 27, 20, 20, 25, 16, 24, 30, 23, 18, 25, 25, 17,
                             19, 23, 21, 19, 18, 23, 24, 19, 20, 29, 23, 26, 24, 21, 21, 16}},
    {178, 638620, kAligned, {5}},
    {179, 642244, kPacked, {9, 11, 6, 6, 5, 11, 7, 10, 10, 10, 10, 10, 10, 10, 10, 8}},
};

}  // namespace layout_runs

// The runs of every version of kGameVersions, by name.
struct VersionLayout {
  std::string_view versionName;
  std::span<const LayoutRun> runs;
};

std::span<const VersionLayout> VersionLayouts();

}  // namespace model
