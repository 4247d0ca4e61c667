/*
 * Implements the converter's console on an output stream and the process's key input, reading on
 * past keys that are neither yes nor no.
 */
#include "tools/tblconv/stream_console.h"

#include "platform/console_keys.h"

namespace tools::tblconv {

void StreamConsole::PrintLine(const std::string& line) {
  // Flushed so that a question is out before WaitYesNo blocks for its key.
  out_ << line << '\n' << std::flush;
}

bool StreamConsole::WaitYesNo() {
  for (;;) {
    const platform::YesNoAnswer answer = AnswerOfKey(platform::ReadConsoleKey());
    if (answer != platform::YesNoAnswer::kNone) return answer == platform::YesNoAnswer::kYes;
  }
}

}  // namespace tools::tblconv
