#include "editor/character_sets.h"

#include <array>

namespace editor {
namespace {

constexpr int kEndOfList = -1;

// Ranges are written out so the list reads the same as the set; -1 ends it.
constexpr std::array kCheatCodes{
    8,   9,   10,  32,  39,  42,  43,  46,  47,  48,  49,  50,  51,  52,  53,  54,  55,  56,
    57,  59,  65,  66,  67,  68,  69,  70,  71,  72,  73,  74,  75,  76,  77,  78,  79,  80,
    81,  82,  83,  84,  85,  86,  87,  88,  89,  90,  91,  92,  93,  96,  97,  98,  99,  100,
    101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118,
    119, 120, 121, 122, 156, 169, 183, 198, 199, 200, 202, 204, 206, 207, 208, 209, 210, kEndOfList,
};

std::string BuildCheatCharacters() {
  std::string set;
  for (int code : kCheatCodes) {
    if (code == kEndOfList) break;
    set.push_back(static_cast<char>(code));
  }
  return set;
}

std::string BuildTextCharacters() {
  std::string set{'\0', '\n'};
  for (int code = 32; code <= 126; ++code) set.push_back(static_cast<char>(code));
  return set;
}

}  // namespace

const std::string& CheatCharacters() {
  static const std::string set = BuildCheatCharacters();
  return set;
}

const std::string& TextCharacters() {
  static const std::string set = BuildTextCharacters();
  return set;
}

const std::string& DigitCharacters() {
  static const std::string set = "0123456789";
  return set;
}

}  // namespace editor
