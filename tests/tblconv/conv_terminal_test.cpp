/*
 * Checks the converter's yes/no question with real key presses in a tmux session. The setup types
 * a shell command that saves the terminal settings, runs the converter until it asks, and will
 * print the exit status and save the settings again once it ends. Each test then sends keys, waits
 * for that end and looks at the pane and the files. Every step waits for visible text or a file,
 * since shell and test run side by side.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "conv_fixture.h"
#include "support/tmux.h"

namespace conv_test {
namespace {

// A file that cannot be opened gives an empty string, which lets ExpectEnded poll for one that is
// not there yet.
std::string ReadIfThere(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// TBLCONV asking its question in a real terminal (tmux): one key, without echo, answers it.
class ConvTerminalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so the body can rely on tmux_.
    if (!support::TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
    tmux_ = std::make_unique<support::TmuxSession>(100, 30);
    ASSERT_TRUE(tmux_->Start("PS1='$ ' exec /bin/sh")) << "tmux did not start";
    const OldLayout layout = kOldLayouts[0];
    original_ = support::EtfImage(layout.versionName, OldFirstCheatEntry(layout), OldTexts(layout));
    support::WriteFileBytes(File("t.etf"), original_);
    support::WriteFileBytes(File("t.old"), "an older file");
    // The shell echoes the typed command, so the marker is written there as "CONV""-EXIT": the
    // pane shows CONV-EXIT in one piece only when echo prints it after the converter has ended.
    tmux_->SendText("cd " + tmux_->dir().path() + " && stty -g > stty.before && " +
                    std::string(QUILL_BIN_DIR) +
                    "/tblconv t.etf; echo \"CONV\"\"-EXIT=$?\"; stty -g > stty.after");
    tmux_->SendKeys({"Enter"});
    // Keys sent before the question is up could reach the shell instead of the converter.
    ASSERT_TRUE(tmux_->WaitForText("replace t.old? (y/n)")) << tmux_->Capture();
  }

  // Keys that are no answer, each given time to be read.
  void SendIgnoredKeys() {
    // Up and F1 arrive as several bytes beginning with Escape. They must be read as one key each,
    // or that first byte would count as no.
    for (const std::string key : {"Up", "F1", "q", "Space"}) {
      tmux_->SendKeys({key});
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
    EXPECT_EQ(tmux_->Capture().find("CONV-EXIT"), std::string::npos) << tmux_->Capture();
  }

  void ExpectEnded(int exitStatus) {
    ASSERT_TRUE(tmux_->WaitForText("CONV-EXIT=" + std::to_string(exitStatus))) << tmux_->Capture();
    // The marker is printed before stty.after is written, and the shell creates that file empty
    // first, so wait until it has content.
    ASSERT_TRUE(tmux_->WaitFor(
        [&](const std::string&) { return !ReadIfThere(File("stty.after")).empty(); }));
    // Equal settings show that the converter put echo and line mode back, after a yes as well as a
    // no.
    EXPECT_EQ(ReadIfThere(File("stty.after")), ReadIfThere(File("stty.before")));
  }

  std::string File(const std::string& name) const { return tmux_->dir().File(name); }

  std::unique_ptr<support::TmuxSession> tmux_;
  std::string original_;
};

TEST_F(ConvTerminalTest, OtherKeysAreIgnoredAndYesConverts) {
  SendIgnoredKeys();
  tmux_->SendKeys({"Y"});
  ExpectEnded(0);
  const std::string pane = tmux_->Capture();
  // The answer keys were not echoed: the question is followed by the program's own lines.
  EXPECT_NE(pane.find("replace t.old? (y/n)\nLOADING FROM ETF...\nSAVING TO ETF...\n"
                      "conversion complete\nCONV-EXIT=0"),
            std::string::npos)
      << pane;
  EXPECT_TRUE(support::ReadFileBytes(File("t.old")) == original_);
}

TEST_F(ConvTerminalTest, EnterIsYes) {
  tmux_->SendKeys({"Enter"});
  ExpectEnded(0);
  EXPECT_TRUE(support::ReadFileBytes(File("t.old")) == original_);
}

TEST_F(ConvTerminalTest, EscapeIsNo) {
  SendIgnoredKeys();
  tmux_->SendKeys({"Escape"});
  ExpectEnded(1);
  // The marker right after the question shows that a no prints nothing more and that the ignored
  // keys left no trace.
  EXPECT_NE(tmux_->Capture().find("replace t.old? (y/n)\nCONV-EXIT=1"), std::string::npos)
      << tmux_->Capture();
  EXPECT_EQ(support::ReadFileBytes(File("t.old")), "an older file");
  EXPECT_TRUE(support::ReadFileBytes(File("t.etf")) == original_);
}

}  // namespace
}  // namespace conv_test
