/*
 * Turns one key text into an answer: the end of the input and a line end are settled here, ahead
 * of the platform's rule for the other keys.
 */
#include "tools/tblconv/converter_console.h"

namespace tools::tblconv {

platform::YesNoAnswer AnswerOfKey(const std::string& keyText) {
  if (keyText.empty()) return platform::YesNoAnswer::kNo;
  if (keyText == "\n") return platform::YesNoAnswer::kYes;
  return platform::YesNoAnswerOf(keyText);
}

}  // namespace tools::tblconv
