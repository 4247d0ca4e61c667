#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "model/game_version.h"
#include "support/etf_image.h"
#include "support/file_bytes.h"
#include "support/tmux.h"
#include "tools/mkdoomexe/synthetic_exe.h"

namespace patch_terminal_test {
namespace {

std::string ReadIfThere(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// TBLPATCH started from a shell in a real terminal (tmux), so that the shell's screen before
// and after the program can be seen. The shell line prints "PATCH-EXIT=<status>" afterwards.
class PatchTerminalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!support::TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
    tmux_ = std::make_unique<support::TmuxSession>(100, 30);
    ASSERT_TRUE(tmux_->Start("PS1='$ ' exec /bin/sh")) << "tmux did not start";
    tmux_->SendText("cd " + tmux_->dir().path() + " && printf 'SHELL%s\\n' -READY");
    tmux_->SendKeys({"Enter"});
    ASSERT_TRUE(tmux_->WaitForText("SHELL-READY")) << tmux_->Capture();
  }

  void RunPatch(const std::string& arguments) {
    tmux_->RecordOutput(File("output.log"));
    tmux_->SendText(std::string(QUILL_BIN_DIR) + "/tblpatch " + arguments +
                    "; echo \"PATCH-EXIT=$?\"");
    tmux_->SendKeys({"Enter"});
  }

  // Waits until the box shows its title, then a little longer: the box drops one key before
  // it waits, and a key typed in that moment would be taken for an early one.
  bool WaitForBox(const std::string& title) {
    const bool shown = tmux_->WaitForText(title);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return shown;
  }

  // The program has ended with the status and the shell's screen is back as it was.
  void ExpectEnded(int exitStatus) {
    ASSERT_TRUE(tmux_->WaitForText("PATCH-EXIT=" + std::to_string(exitStatus))) << tmux_->Capture();
    const std::string pane = tmux_->Capture();
    EXPECT_NE(pane.find("SHELL-READY"), std::string::npos) << pane;
    EXPECT_EQ(pane.find("\xE2\x94\x8C"), std::string::npos) << "a frame is left: " << pane;
    EXPECT_EQ(tmux_->Format("#{alternate_on}"), "0");
    EXPECT_EQ(tmux_->Format("#{cursor_flag}"), "1");
  }

  std::string File(const std::string& name) const { return tmux_->dir().File(name); }
  std::vector<std::string> Rows() const { return tmux_->Lines(); }

  std::unique_ptr<support::TmuxSession> tmux_;
};

// The text of a pane row from a column on, as far as the given length.
std::string RowPart(const std::vector<std::string>& rows, int row, int column, int length) {
  const std::vector<std::string> cells = support::CellsOf(rows.at(row - 1));
  std::string text;
  for (int c = column; c < column + length && c <= static_cast<int>(cells.size()); ++c) {
    text += cells[c - 1];
  }
  return text;
}

TEST_F(PatchTerminalTest, HelpBoxShowsItsLinesAndAKeyClosesIt) {
  RunPatch("/?");
  ASSERT_TRUE(WaitForBox("HELP!")) << tmux_->Capture();
  const std::vector<std::string> rows = Rows();
  // The title centred on the top frame row, the text from column 6 of row 10, one line per ";".
  EXPECT_EQ(RowPart(rows, 8, 38, 5), "HELP!");
  EXPECT_EQ(RowPart(rows, 8, 2, 1), "\xE2\x94\x8C");
  EXPECT_EQ(RowPart(rows, 17, 79, 1), "\xE2\x94\x98");
  EXPECT_EQ(RowPart(rows, 10, 6, 49), "Syntax: TBLPATCH filename1 filename2 /options... ");
  EXPECT_EQ(RowPart(rows, 11, 6, 37), "filename1 = Quillon entry table file ");
  EXPECT_EQ(RowPart(rows, 12, 6, 21), "filename2 = Doom exe ");
  EXPECT_EQ(RowPart(rows, 13, 6, 68),
            "/q = Operate quietly: no status messages (error messages still show)");
  EXPECT_EQ(RowPart(rows, 14, 6, 28), "/? = what you see right now ");
  EXPECT_EQ(tmux_->Capture().find(';'), std::string::npos);
  EXPECT_EQ(tmux_->Format("#{alternate_on}"), "1");

  tmux_->SendKeys({"x"});
  ExpectEnded(0);
}

TEST_F(PatchTerminalTest, EachFailureBoxWaitsForItsOwnKey) {
  const model::GameVersion version = *model::FindGameVersion(model::kDoom1666Name);
  const std::string exe = tools::mkdoomexe::BuildSyntheticExe(version, 3);
  support::WriteFileBytes(File("doom.exe"), exe);
  RunPatch("absent.etf doom.exe");
  ASSERT_TRUE(WaitForBox("unable to open file")) << tmux_->Capture();
  EXPECT_EQ(RowPart(Rows(), 8, 36, 10), "LOAD ERROR");
  tmux_->SendKeys({"Enter"});
  ASSERT_TRUE(tmux_->WaitForTextGone("unable to open file")) << tmux_->Capture();
  ASSERT_TRUE(WaitForBox("there is no entry table loaded in memory to save!")) << tmux_->Capture();
  EXPECT_EQ(RowPart(Rows(), 8, 36, 10), "SAVE ERROR");
  tmux_->SendKeys({"Space"});
  ExpectEnded(1);
  EXPECT_TRUE(support::ReadFileBytes(File("doom.exe")) == exe);
}

// Between the boxes and after the last one, the cells under a box are what they were.
TEST_F(PatchTerminalTest, ScreenUnderTheBoxesIsPutBack) {
  RunPatch("only-a-table.etf");
  ASSERT_TRUE(WaitForBox("unable to open file")) << tmux_->Capture();
  tmux_->SendKeys({"Enter"});
  ASSERT_TRUE(WaitForBox("EXE NAME MISSING")) << tmux_->Capture();
  EXPECT_EQ(tmux_->Capture().find("unable to open file"), std::string::npos);
  tmux_->SendKeys({"Enter"});
  ASSERT_TRUE(WaitForBox("HELP!")) << tmux_->Capture();
  EXPECT_EQ(tmux_->Capture().find("EXE NAME MISSING"), std::string::npos);
  tmux_->SendKeys({"Enter"});
  ExpectEnded(2);
}

TEST_F(PatchTerminalTest, QuietSuccessLeavesTheTerminalUntouched) {
  const model::GameVersion version = *model::FindGameVersion(model::kDoom19Name);
  const std::string exe = tools::mkdoomexe::BuildSyntheticExe(version, 5);
  support::WriteFileBytes(File("doom.exe"), exe);
  std::vector<std::string> texts(version.EntryCount());
  texts[0] = "Gamma as it was";
  support::WriteFileBytes(File("t.etf"),
                          support::EtfImage(version.name, version.firstCheatEntry, texts));
  RunPatch("t.etf doom.exe /q");
  ExpectEnded(0);
  const std::string written = support::ReadFileBytes(File("doom.exe"));
  EXPECT_EQ(written.substr(629940, 15), "Gamma as it was");
  const std::string output = ReadIfThere(File("output.log"));
  ASSERT_NE(output.find("PATCH-EXIT=0"), std::string::npos) << "the recording must have worked";
  // Only the shell wrote: not one escape sequence, so no switch to the full screen either.
  EXPECT_EQ(output.find('\x1b'), std::string::npos);
}

TEST_F(PatchTerminalTest, ShownSuccessEndsOnTheShellScreen) {
  const model::GameVersion version = *model::FindGameVersion(model::kUltimateDoomName);
  support::WriteFileBytes(File("doom.exe"), tools::mkdoomexe::BuildSyntheticExe(version, 5));
  std::vector<std::string> texts(version.EntryCount());
  texts[0] = "Gamma shown";
  support::WriteFileBytes(File("t.etf"),
                          support::EtfImage(version.name, version.firstCheatEntry, texts));
  RunPatch("t.etf doom.exe");
  ExpectEnded(0);
  EXPECT_EQ(support::ReadFileBytes(File("doom.exe")).substr(634552, 11), "Gamma shown");
  // It did take the full screen for its busy boxes, and gave it back.
  EXPECT_NE(ReadIfThere(File("output.log")).find("\x1b[?1049h"), std::string::npos);
}

// With its output going elsewhere, the program runs as in a script even on a terminal: the
// boxes are lines and nothing waits for a key.
TEST_F(PatchTerminalTest, OutputToAPipeWaitsForNothing) {
  RunPatch("/? 2>&1 | cat");
  ASSERT_TRUE(tmux_->WaitForText("PATCH-EXIT=0")) << tmux_->Capture();
  EXPECT_NE(tmux_->Capture().find("/? = what you see right now\nPATCH-EXIT=0"), std::string::npos)
      << tmux_->Capture();
  EXPECT_EQ(tmux_->Format("#{alternate_on}"), "0");
}

}  // namespace
}  // namespace patch_terminal_test
