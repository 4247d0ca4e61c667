#pragma once

#include <cstdint>
#include <string_view>

namespace model {

// The base list of descriptions runs from 0 to this number (the numbering of DOOM 1.666).
inline constexpr int kLastBaseDescription = 183;

// Where the descriptions of consecutive entries of a version come from.
enum class DescriptionSource : uint8_t {
  kBaseList,  // entry firstEntry + i has the base description firstBase + i
  kOwnText,   // the run's one entry has a text of its own
  kNumbered,  // entry firstEntry + i is text, the number i + 1, then suffix
};

// The descriptions of a version's entries from firstEntry up to the next run's first entry,
// the last run up to the version's last entry. The runs of a version start at entry 0.
struct DescriptionRun {
  int16_t firstEntry;
  DescriptionSource source;
  int16_t firstBase;        // kBaseList
  std::string_view text;    // kOwnText: the description; kNumbered: the text before the number
  std::string_view suffix;  // kNumbered
};

constexpr DescriptionRun FromBaseList(int16_t firstEntry, int16_t firstBase) {
  return {firstEntry, DescriptionSource::kBaseList, firstBase, {}, {}};
}
constexpr DescriptionRun OwnText(int16_t entry, std::string_view text) {
  return {entry, DescriptionSource::kOwnText, 0, text, {}};
}
constexpr DescriptionRun NumberedTexts(int16_t firstEntry, std::string_view text,
                                       std::string_view suffix) {
  return {firstEntry, DescriptionSource::kNumbered, 0, text, suffix};
}

// The descriptions of each version against the base list; the version's row in kGameVersions
// names them.
namespace description_runs {

inline constexpr std::string_view kBadMusicNumber = "bad music number";

inline constexpr DescriptionRun kDoom1666Descriptions[] = {
    FromBaseList(0, 0),
};

// DOOM 1.666 with one entry inserted at 103.
inline constexpr DescriptionRun kDoom19Descriptions[] = {
    FromBaseList(0, 0),
    OwnText(103, kBadMusicNumber),
    FromBaseList(104, 103),
};

// DOOM 1.9 with one entry inserted at 24 and the nine of the fourth episode at 137.
inline constexpr DescriptionRun kUltimateDoomDescriptions[] = {
    FromBaseList(0, 0),                                 // 0 to 23
    OwnText(24, "ULTIMATE DOOM episode 4 completion"),  // 24
    FromBaseList(25, 24),                               // 25 to 103
    OwnText(104, kBadMusicNumber),                      // 104
    FromBaseList(105, 103),                             // 105 to 136
    NumberedTexts(137, "LEVEL NAME (E4M", ")"),         // E4M1 to E4M9
    FromBaseList(146, 135),                             // 146 to 194
};

}  // namespace description_runs

}  // namespace model
