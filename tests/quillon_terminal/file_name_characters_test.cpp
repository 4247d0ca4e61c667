#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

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

// Waits a few seconds for a file to appear.
bool Appears(const std::string& path) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (std::filesystem::exists(path)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

// Names typed into F6 on a UTF-8 terminal are the terminal's characters: shown as typed, and
// the file on disk has the name's UTF-8 bytes.
TEST_F(QuillonFileNames, TypedIntoTheSavePromptNameTheFile) {
  WriteExe("DOOM.EXE", "DOOM 1.9");
  ASSERT_TRUE(StartOn("DOOM.EXE"));
  const std::string names[] = {
      "T\xC3\xA4"
      "bl\xC3\xA9 \xC3\xBC.etf",
      "\xD0\x96.etf"};
  for (const std::string& name : names) {
    Keys({"F6"});
    ASSERT_TRUE(Expect("SAVE ENTRY TABLE AS:"));
    Keys({"C-u"});
    Type(name);
    EXPECT_TRUE(Expect(name));
    Keys({"Enter"});
    ASSERT_TRUE(ExpectGone("SAVE ENTRY TABLE AS:"));
    EXPECT_TRUE(Appears(File(name))) << name;
  }
  // The last name is the next proposal, shown as its characters.
  Keys({"F6"});
  ASSERT_TRUE(Expect("SAVE ENTRY TABLE AS:"));
  EXPECT_TRUE(Expect("\xD0\x96.etf"));
  Keys({"Escape"});
  ASSERT_TRUE(ExpectGone("SAVE ENTRY TABLE AS:"));
  ExitQuillon();
  ExpectUserScreenBack();
  EXPECT_EQ(ReadTable(File(names[0])).texts[3], ReadExe(File("DOOM.EXE")).texts[3]);
}

}  // namespace
}  // namespace quillon_terminal
