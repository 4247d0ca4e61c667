#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace model {

// How a stored entry text reads: the visible text up to the first stop byte (0, 1 or 255);
// the cheat tail, present when that stop byte is 1 or 255, running up to and including the
// next 255 (or the end); and the fill after both.
struct EntryParts {
  std::string visibleText;
  std::string cheatTail;
  std::string fill;
};

EntryParts SplitEntryText(std::string_view text);

// The same three parts as views into text, for the callers that only look at them.
struct EntryPartViews {
  std::string_view visibleText;
  std::string_view cheatTail;
  std::string_view fill;
};
EntryPartViews SplitEntryView(std::string_view text);

// The bytes that end an entry's visible text: 0, 1 and 255.
inline constexpr std::string_view kStopBytes("\0\1\xFF", 3);
bool IsStopByte(char byte);

// The stored form of an edited text: visible text, then the tail, then bytes 0 up to
// storedLength. Nothing is cut when the two together are already longer.
std::string JoinEntryText(std::string_view visibleText, std::string_view cheatTail,
                          std::size_t storedLength);

}  // namespace model
