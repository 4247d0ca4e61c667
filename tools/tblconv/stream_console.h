#pragma once

#include <ostream>

#include "tools/tblconv/converter_console.h"

namespace tools::tblconv {

// TBLCONV's console on the process: lines to out, answer keys from standard input (one key
// without echo on a terminal, one character at a time elsewhere).
class StreamConsole : public ConverterConsole {
 public:
  explicit StreamConsole(std::ostream& out) : out_(out) {}
  void PrintLine(const std::string& line) override;
  bool WaitYesNo() override;

 private:
  std::ostream& out_;
};

}  // namespace tools::tblconv
