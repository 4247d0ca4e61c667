#include "model/entry_text.h"

#include <algorithm>

namespace model {

bool IsStopByte(char byte) {
  return byte == kStopBytes[0] || byte == kStopBytes[1] || byte == kStopBytes[2];
}

EntryPartViews SplitEntryView(std::string_view text) {
  // One library search for each stop byte, which is quicker than a test of every byte.
  std::size_t stop = text.size();
  for (std::size_t i = 0; i < kStopBytes.size(); ++i) {
    stop = std::min(stop, text.substr(0, stop).find(kStopBytes[i]));
  }
  if (stop == text.size()) return {text, {}, {}};
  std::size_t tailEnd = stop;  // one past the tail
  if (text[stop] != '\0') {
    tailEnd = std::min(text.find('\xFF', stop), text.size());
    if (tailEnd < text.size()) ++tailEnd;  // the terminator belongs to the tail
  }
  return {text.substr(0, stop), text.substr(stop, tailEnd - stop), text.substr(tailEnd)};
}

EntryParts SplitEntryText(std::string_view text) {
  const EntryPartViews parts = SplitEntryView(text);
  return {std::string(parts.visibleText), std::string(parts.cheatTail), std::string(parts.fill)};
}

std::string JoinEntryText(std::string_view visibleText, std::string_view cheatTail,
                          std::size_t storedLength) {
  std::string joined;
  joined.reserve(storedLength);
  joined.append(visibleText);
  joined.append(cheatTail);
  if (joined.size() < storedLength) joined.append(storedLength - joined.size(), '\0');
  return joined;
}

}  // namespace model
