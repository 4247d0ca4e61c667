// The reader of terminal byte streams that the every-byte tests rely on.
#include "support/terminal_stream.h"

#include <gtest/gtest.h>

#include <string>

namespace quillon_stress {
namespace {

TEST(TerminalStream, TheScreenLibrarysOwnCommandsAndUtf8TextPass) {
  const std::string stream =
      "\x1b[?1049h\x1b[22;0;0t\x1b[1;25r\x1b(B\x1b[m\x1b[4l\x1b[?7h\x1b[H\x1b[2J"
      "\x1b[38;5;11m\x1b[48;5;4m\xe2\x96\x91 text \xe2\x94\x80\x1b[5b\r\n\x08\t\x07"
      "\x1b]104\x07\x1b]4;1;rgb:00/00/aa\x1b\\\x1b=\x1b>\x1b"
      "7\x1b"
      "8\x1b(0q\x0e\x0f"
      "\xc3\xa9\xf0\x9f\x98\x80";
  const auto findings = support::ForeignControls(stream);
  EXPECT_TRUE(findings.empty()) << support::Describe(findings);
}

TEST(TerminalStream, ControlsThatAFileCouldSmuggleInAreFound) {
  struct Case {
    std::string stream;
    std::size_t offset;
  };
  const Case cases[] = {
      {std::string("ab\0cd", 5), 2},  // NUL
      {"ab\x1b"
       "Zcd",
       2},                    // ESC Z asks the terminal to identify itself
      {"ab\x1b[2", 2},        // a CSI cut short
      {"ab\x1b]0;title", 2},  // an OSC without its end
      {"ab\x7f", 2},          // DEL
      {"ab\x9b"
       "2J",
       2},  // a raw C1 CSI
      {"ab\xc2\x9b"
       "2J",
       2},                    // the C1 CSI as a UTF-8 character
      {"ab\xc3(", 2},         // malformed UTF-8
      {"ab\xe0\x80\xaf", 2},  // an overlong form
      {"\x1b[m\x05", 3},      // ENQ, which makes a terminal answer
      {"\x1b[mx\x1a", 4},     // SUB
  };
  for (const Case& c : cases) {
    const auto findings = support::ForeignControls(c.stream);
    ASSERT_FALSE(findings.empty()) << testing::PrintToString(c.stream);
    EXPECT_EQ(findings[0].offset, c.offset) << testing::PrintToString(c.stream);
  }
}

}  // namespace
}  // namespace quillon_stress
