#include "tools/tblconv/stream_console.h"

#include "platform/console_keys.h"

namespace tools {

void StreamConsole::PrintLine(const std::string& line) {
  out_ << line << '\n' << std::flush;
}

bool StreamConsole::WaitYesNo() {
  for (;;) {
    const int answer = AnswerOfKey(platform::ReadConsoleKey());
    if (answer >= 0) return answer == 1;
  }
}

}  // namespace tools
