#include "tools/tblconv/old_numbering.h"

#include <array>

#include "model/game_version.h"

namespace tools::tblconv {
namespace {

constexpr std::array<OldNumbering, 3> kOldNumberings = {{
    {model::kDoom1666Name, 182, 52},
    {model::kDoom19Name, 183, 52},
    {model::kUltimateDoomName, 193, 53},
}};

constexpr std::size_t kFirstPartLength = 11;
constexpr std::size_t kSecondPartStart = 12;
constexpr std::size_t kSecondPartLength = 5;

std::string Piece(const std::string& text, std::size_t start, std::size_t length) {
  return start < text.size() ? text.substr(start, length) : std::string();
}

}  // namespace

std::optional<OldNumbering> OldNumberingOf(std::string_view versionText) {
  for (const OldNumbering& numbering : kOldNumberings) {
    if (numbering.versionText == versionText) return numbering;
  }
  return std::nullopt;
}

std::vector<std::string> SplitOldEntry(const std::vector<std::string>& oldTexts, int splitEntry) {
  std::vector<std::string> texts;
  texts.reserve(oldTexts.size() + 1);
  for (int n = 0; n < static_cast<int>(oldTexts.size()); ++n) {
    if (n == splitEntry) {
      texts.push_back(Piece(oldTexts[n], 0, kFirstPartLength));
      texts.push_back(Piece(oldTexts[n], kSecondPartStart, kSecondPartLength));
    } else {
      texts.push_back(oldTexts[n]);
    }
  }
  return texts;
}

}  // namespace tools::tblconv
