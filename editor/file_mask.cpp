#include "editor/file_mask.h"

#include <string_view>

namespace editor {
namespace {

char FoldCase(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Matches one part (base or extension) of a name against the same part of the mask.
bool MatchesPart(std::string_view name, std::string_view mask) {
  if (mask.empty()) return name.empty();
  const char head = mask.front();
  if (head == '*') {
    for (std::size_t skipped = 0; skipped <= name.size(); ++skipped) {
      if (MatchesPart(name.substr(skipped), mask.substr(1))) return true;
    }
    return false;
  }
  if (name.empty()) {
    // The name part has ended: only wildcards can still match its blank padding.
    return head == '?' && MatchesPart(name, mask.substr(1));
  }
  if (head != '?' && FoldCase(head) != FoldCase(name.front())) return false;
  return MatchesPart(name.substr(1), mask.substr(1));
}

struct NameParts {
  std::string_view base;
  std::string_view extension;
};

NameParts SplitAtLastDot(std::string_view text) {
  const std::size_t dot = text.rfind('.');
  if (dot == std::string_view::npos) return {text, {}};
  return {text.substr(0, dot), text.substr(dot + 1)};
}

}  // namespace

bool MatchesMask(const std::string& name, const std::string& mask) {
  const NameParts nameParts = SplitAtLastDot(name);
  const NameParts maskParts = SplitAtLastDot(mask);
  return MatchesPart(nameParts.base, maskParts.base) &&
         MatchesPart(nameParts.extension, maskParts.extension);
}

}  // namespace editor
