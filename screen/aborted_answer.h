#pragma once

#include <string>

#include "platform/devices.h"

namespace screen {

// What the edit box, the line prompt and the file browser give back when the user leaves with
// ESCAPE: the one-character text 27. The code 27 cannot be typed into a box, so only an
// answer that is nothing but that character reads as aborted.
inline std::string AbortedAnswer() {
  return std::string(1, platform::key::kEscape);
}

inline bool IsAborted(const std::string& answer) {
  return platform::key::IsCharacter(answer, platform::key::kEscape);
}

}  // namespace screen
