#include "editor/file_mask.h"

#include <string_view>

#include "platform/path_parts.h"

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

// The extension without its dot: the part a mask's extension matches.
std::string_view BareExtension(const platform::PathParts& parts) {
  return std::string_view(parts.extension).substr(parts.extension.empty() ? 0 : 1);
}

}  // namespace

bool MatchesMask(const std::string& name, const std::string& mask) {
  const platform::PathParts nameParts = platform::SplitPath(name);
  const platform::PathParts maskParts = platform::SplitPath(mask);
  return MatchesPart(nameParts.base, maskParts.base) &&
         MatchesPart(BareExtension(nameParts), BareExtension(maskParts));
}

bool MatchesAnyMask(const std::string& name, const std::string& masks) {
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = masks.find(';', start);
    if (MatchesMask(name, masks.substr(start, end - start))) return true;
    if (end == std::string::npos) return false;
    start = end + 1;
  }
}

}  // namespace editor
