#pragma once

#include <string>

#include "platform/yes_no_keys.h"

namespace tools::tblconv {

// TBLCONV's console: plain lines, and questions answered yes or no by one key.
class ConverterConsole {
 public:
  virtual ~ConverterConsole() = default;
  // Prints the line on a line of its own.
  virtual void PrintLine(const std::string& line) = 0;
  // Waits for Y or ENTER (yes) or N or ESCAPE (no), ignoring every other key. The end of the
  // input is no.
  virtual bool WaitYesNo() = 0;
};

// The answer one key text gives, as in every yes/no question; in addition a line end is
// ENTER, and the empty text, the end of the input, is no.
platform::YesNoAnswer AnswerOfKey(const std::string& keyText);

}  // namespace tools::tblconv
