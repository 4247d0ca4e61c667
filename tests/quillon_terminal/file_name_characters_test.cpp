#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/quillon_tmux.h"

namespace quillon_terminal {
namespace {

using QuillonFileNames = support::QuillonTmux;

// In a UTF-8 terminal, names show as its characters on the last row and in the browser: a
// letter of code page 437, a letter it lacks, and a byte that is no UTF-8 (Latin-1 "é", shown
// as its code page 437 glyph, "Θ").
TEST_F(QuillonFileNames, ShowAsTheTerminalsCharacters) {
  WriteExe("\xC3\x84.EXE", "DOOM 1.9");
  std::filesystem::copy_file(File("\xC3\x84.EXE"), File("\xD0\x96\xD1\x83\xD0\xBA.EXE"));
  std::filesystem::copy_file(File("\xC3\x84.EXE"), File("\xE9t\xE9.EXE"));
  ASSERT_TRUE(StartOn("\xC3\x84.EXE"));
  EXPECT_TRUE(Expect("FILE: \xC3\x84.EXE    LAST ENTRY: "));
  Keys({"F3"});
  ASSERT_TRUE(Expect("LOAD FROM EXE"));
  EXPECT_TRUE(Expect("\xE2\x94\x82 \xC3\x84.EXE "));
  EXPECT_TRUE(Expect("\xE2\x94\x82 \xD0\x96\xD1\x83\xD0\xBA.EXE "));
  EXPECT_TRUE(Expect("\xE2\x94\x82 \xCE\x98t\xCE\x98.EXE "));
  // A window over the list gives the names back as they were.
  Keys({"F1"});
  ASSERT_TRUE(AnswerWhenShown("HELP - FILE BROWSER", "Escape"));
  ASSERT_TRUE(ExpectGone("HELP - FILE BROWSER"));
  EXPECT_TRUE(Expect("\xE2\x94\x82 \xD0\x96\xD1\x83\xD0\xBA.EXE "));
  Keys({"Escape"});
  ASSERT_TRUE(ExpectGone("LOAD FROM EXE"));
  ExitQuillon();
  ExpectUserScreenBack();
}

}  // namespace
}  // namespace quillon_terminal
