/*
 * Joins the constant description parts into strings for use at run time, and checks the base list
 * for gaps and overlaps when compiled.
 */
#include "model/entry_description.h"

#include "model/description_keys.h"
#include "model/game_version.h"

namespace model {
namespace {

std::string Written(const DescriptionParts& parts) {
  std::string text(parts.text);
  // A negative number means the text stands alone, so empty parts give an empty string; "LEVEL
  // NAME (E4M", 1 and ")" give "LEVEL NAME (E4M1)".
  if (parts.number >= 0) {
    text += std::to_string(parts.number);
    text += parts.suffix;
  }
  return text;
}

// The base list holds each of its numbers once.
constexpr bool BaseListIsWhole() {
  int count = 0;
  for (const base_descriptions::ListedRun& run : base_descriptions::kListedRuns) {
    count += static_cast<int>(run.texts.size());
  }
  for (const base_descriptions::NumberedRun& run : base_descriptions::kNumberedRuns) {
    count += run.count;
  }
  for (int n = 0; n <= kLastBaseDescription; ++n) {
    if (BaseDescriptionParts(n).text.empty()) return false;
  }
  // Each number from 0 to 183 was found above, so a total of 184 (109 listed, 75 numbered) rules
  // out overlapping runs.
  return count == kLastBaseDescription + 1;
}
static_assert(BaseListIsWhole());

}  // namespace

std::string BaseDescription(int number) {
  return Written(BaseDescriptionParts(number));
}

std::string EntryDescription(const GameVersion& version, int number) {
  return Written(EntryDescriptionParts(version, number));
}

std::string EntryDescription(const GameVersion* version, int number) {
  return version ? EntryDescription(*version, number) : std::string();
}

}  // namespace model
