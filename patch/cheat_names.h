#pragma once

#include <string_view>

namespace patch {

// The name a patch's Cheat block gives one of our cheat entries.
struct CheatName {
  std::string_view description;  // the entry description, as model::EntryDescription gives it
  std::string_view patchName;    // as the ports spell it; they compare it ignoring case
  bool takesDigits;              // the cheat reads digits after its sequence
  int portLength;                // the length of the sequence a port holds for it (DOOM's own):
                                 // a longer value is cut there
};

// The entry of that description; null for a description no Cheat block names.
const CheatName* CheatNameForDescription(std::string_view description);

// The entry a Cheat block line of that name sets, compared ignoring case; null for a name
// the ports do not know.
const CheatName* CheatNameForPatchName(std::string_view patchName);

}  // namespace patch
