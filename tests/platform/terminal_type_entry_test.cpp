// A terminal type's terminfo entry, read for the check at start and kept for the display.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/posix/terminfo.h"
#include "platform/terminal_type.h"

namespace platform {
namespace {

// The check of the terminal type at start reads the entry that the display then takes as it
// is: setting up the same type again keeps the entry read, unread again. A terminal set up
// for another type stays the current one through the check.
TEST(TerminalTypeEntry, TheTerminalTypesEntryIsReadOnceForTheCheckAndTheDisplay) {
  const char* const saved = std::getenv("TERM");
  const std::string savedType = saved == nullptr ? "" : saved;
  struct Case {
    const char* terminalType;
    bool canPlace;
  };
  for (const Case& check :
       {Case{"xterm-256color", true}, Case{"ansi", true}, Case{"dumb", false}}) {
    setenv("TERM", check.terminalType, 1);
    EXPECT_EQ(TerminalTypeCanPlaceCursor(), check.canPlace) << check.terminalType;
    ASSERT_TRUE(TerminfoIsSetUpFor(check.terminalType, STDOUT_FILENO)) << check.terminalType;
    const void* const read = CurrentTerminfoEntry();
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(SetUpTerminfo(check.terminalType, STDOUT_FILENO));
    EXPECT_EQ(CurrentTerminfoEntry(), read) << check.terminalType;
    DropTerminfo();
    EXPECT_EQ(CurrentTerminfoEntry(), nullptr);
    EXPECT_FALSE(TerminfoIsSetUpFor(check.terminalType, STDOUT_FILENO));
  }
  ASSERT_TRUE(SetUpTerminfo("ansi", STDOUT_FILENO));
  const void* const display = CurrentTerminfoEntry();
  setenv("TERM", "xterm-256color", 1);
  EXPECT_TRUE(TerminalTypeCanPlaceCursor());
  EXPECT_EQ(CurrentTerminfoEntry(), display);
  EXPECT_TRUE(TerminfoIsSetUpFor("ansi", STDOUT_FILENO));
  setenv("TERM", "dumb", 1);
  EXPECT_FALSE(TerminalTypeCanPlaceCursor());
  EXPECT_EQ(CurrentTerminfoEntry(), display);
  if (saved == nullptr) {
    unsetenv("TERM");
  } else {
    setenv("TERM", savedType.c_str(), 1);
  }
  DropTerminfo();
}

}  // namespace
}  // namespace platform
