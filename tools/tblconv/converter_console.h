#pragma once

#include <string>

namespace tools {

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

// The answer one key text gives: 1 yes, 0 no, -1 no answer (the wait goes on). A line end is
// ENTER; the empty text, the end of the input, is no.
int AnswerOfKey(const std::string& keyText);

}  // namespace tools
