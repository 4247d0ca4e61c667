#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "model/game_version.h"
#include "support/etf_image.h"
#include "support/file_bytes.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace conv_test {

// The earlier numbering of a version as the tests know it: last entry and split entry.
struct OldLayout {
  std::string_view versionName;
  int oldLastEntry;
  int splitEntry;
};
inline constexpr OldLayout kOldLayouts[] = {
    {model::kDoom1666Name, 182, 52},
    {model::kDoom19Name, 183, 52},
    {model::kUltimateDoomName, 193, 53},
};
inline void PrintTo(const OldLayout& layout, std::ostream* out) {
  *out << layout.versionName << " (last " << layout.oldLastEntry << ", split " << layout.splitEntry
       << ")";
}

// The entry the earlier numbering held whole: an 11-byte text, a zero byte, a 5-byte text.
inline const std::string kMarkedSpot = "Spot marked";
inline const std::string kMarkNumber = "#%d !";
inline const std::string kJoinedEntry = kMarkedSpot + std::string(1, '\0') + kMarkNumber;

// Old texts for every entry of the layout: each one its own, with bytes 0, 1 and 255 in some
// and a few empty, and kJoinedEntry at the split entry.
std::vector<std::string> OldTexts(const OldLayout& layout);

// The first cheat entry the earlier numbering had (one below the version's).
int16_t OldFirstCheatEntry(const OldLayout& layout);

support::ProgramResult RunTblconv(const std::vector<std::string>& arguments,
                                  const std::string& workingDirectory,
                                  const std::string& input = "");

inline const std::string kHelpLines =
    "TBLCONV - Quillon entry table file converter for 2.0 to 2.1\n"
    "\n"
    "syntax: TBLCONV [filename]\n"
    "\n"
    "Converter will save the original file as .OLD\n";
inline const std::string kConvertedLines =
    "LOADING FROM ETF...\nSAVING TO ETF...\nconversion complete\n";

}  // namespace conv_test
