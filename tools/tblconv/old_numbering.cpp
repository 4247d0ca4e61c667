/*
 * Turns the texts of an earlier table into the current numbering by copying them in order and
 * cutting one entry in two.
 */
#include "tools/tblconv/old_numbering.h"

namespace tools::tblconv {
namespace {

constexpr std::size_t kFirstPartLength = 11;
constexpr std::size_t kSecondPartStart = 12;
constexpr std::size_t kSecondPartLength = 5;

// The check on start matters because substr throws when start lies beyond the end, as 12 does for
// a 5-byte text.
std::string Piece(const std::string& text, std::size_t start, std::size_t length) {
  return start < text.size() ? text.substr(start, length) : std::string();
}

}  // namespace

std::optional<OldNumbering> OldNumberingOf(const model::GameVersion* version) {
  if (!version) return std::nullopt;
  return OldNumbering{version->oldLastEntry, version->oldSplitEntry};
}

std::vector<std::string> SplitOldEntry(const std::vector<std::string>& oldTexts, int splitEntry) {
  std::vector<std::string> texts;
  texts.reserve(oldTexts.size() + 1);
  // With splitEntry 3, old entry 4 lands at index 5; a splitEntry outside the list splits nothing.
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
