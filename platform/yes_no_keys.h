#pragma once

#include <string>

namespace platform {

// What a key says to a yes/no question.
enum class YesNoAnswer { kYes, kNo, kNone };

// Y, y and ENTER are yes; N, n and ESCAPE are no; any other key text, the empty one (no key
// waiting) too, is no answer and the question waits on.
YesNoAnswer YesNoAnswerOf(const std::string& keyText);

}  // namespace platform
