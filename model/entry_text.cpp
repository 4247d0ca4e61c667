#include "model/entry_text.h"

namespace model {

bool IsStopByte(char byte) {
  const auto value = static_cast<unsigned char>(byte);
  return value == 0 || value == 1 || value == 255;
}

EntryParts SplitEntryText(std::string_view text) {
  EntryParts parts;
  std::size_t stop = 0;
  while (stop < text.size() && !IsStopByte(text[stop])) ++stop;
  parts.visibleText = std::string(text.substr(0, stop));
  if (stop == text.size()) return parts;
  std::size_t tailEnd = stop;  // one past the tail
  if (static_cast<unsigned char>(text[stop]) != 0) {
    while (tailEnd < text.size() && static_cast<unsigned char>(text[tailEnd]) != 255) {
      ++tailEnd;
    }
    if (tailEnd < text.size()) ++tailEnd;  // the terminator belongs to the tail
  }
  parts.cheatTail = std::string(text.substr(stop, tailEnd - stop));
  parts.fill = std::string(text.substr(tailEnd));
  return parts;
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
