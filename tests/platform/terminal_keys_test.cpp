#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "kitdemo_terminal.h"

namespace terminal_test {
namespace {

using KitdemoKeys = KitdemoTerminal;

// What tmux sends for each key is what an xterm sends; the demo shows the key text's bytes.
TEST_F(KitdemoKeys, ExtendedKeys) {
  ASSERT_TRUE(RunDemo());
  const std::pair<const char*, const char*> keys[] = {
      {"F1", "0 59"},    {"F2", "0 60"},    {"F3", "0 61"},   {"F4", "0 62"},  {"F5", "0 63"},
      {"F6", "0 64"},    {"C-F1", "0 94"},  {"C-f", "0 94"},  {"Up", "0 72"},  {"Down", "0 80"},
      {"Left", "0 75"},  {"Right", "0 77"}, {"Home", "0 71"}, {"End", "0 79"}, {"PPage", "0 73"},
      {"NPage", "0 81"}, {"DC", "0 83"},    {"IC", "0 82"},
  };
  for (const auto& [name, numbers] : keys) ExpectKey(name, numbers);
}

TEST_F(KitdemoKeys, OrdinaryKeysAndControls) {
  ASSERT_TRUE(RunDemo());
  const std::pair<const char*, const char*> keys[] = {
      {"Escape", "27"}, {"Enter", "13"}, {"C-j", "10"}, {"BSpace", "8"},
      {"C-u", "127"},   {"C-h", "127"},  // Ctrl+Backspace where Backspace sends 127, as in tmux
      {"C-c", "3"},     {"Tab", "9"},    {"C-x", "24"}, {"a", "97"},
  };
  for (const auto& [name, numbers] : keys) ExpectKey(name, numbers);
  // Still running: Ctrl+C is a key, not an interrupt.
  EXPECT_TRUE(tmux_->WaitForText("KIT DEMO"));
}

TEST_F(KitdemoKeys, AltDigitsAndTypedCharacters) {
  ASSERT_TRUE(RunDemo());
  tmux_->SendKeys({"M-1", "M-2", "M-8"});
  ++keysSent_;
  EXPECT_TRUE(tmux_->WaitForText("KEY 1: 128 ")) << tmux_->Capture();
  // Two digits wait for the next key.
  tmux_->SendKeys({"M-6", "M-5", "x"});
  keysSent_ += 2;
  EXPECT_TRUE(tmux_->WaitForText("KEY 3: 120 ")) << tmux_->Capture();
  // Alt+65 is the byte 65 (a text of its own), not the typed letter A.
  EXPECT_TRUE(tmux_->WaitForText("120 | 0 255 65 | 128")) << tmux_->Capture();
  // Typed characters come as their UTF-8 form, whether code page 437 has them or not.
  tmux_->SendText("Ç");
  ++keysSent_;
  EXPECT_TRUE(tmux_->WaitForText("KEY 4: 195 135 ")) << tmux_->Capture();
  tmux_->SendText("±");
  ++keysSent_;
  EXPECT_TRUE(tmux_->WaitForText("KEY 5: 194 177 ")) << tmux_->Capture();
  tmux_->SendText("Ж");
  ++keysSent_;
  EXPECT_TRUE(tmux_->WaitForText("KEY 6: 208 150 ")) << tmux_->Capture();
}

TEST_F(KitdemoKeys, LoneEscapeArrivesPromptly) {
  ASSERT_TRUE(RunDemo());
  // The best of a few tries, so that a busy machine does not decide; a decoder that waited as
  // long as curses does by default (a second) would still fail every try.
  double fastest = 10;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const auto sent = std::chrono::steady_clock::now();
    ExpectKey("Escape", "27");
    fastest = std::min(
        fastest, std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count());
  }
  EXPECT_LT(fastest, 0.3);
}

TEST_F(KitdemoKeys, InsFlipsTheInsertToggle) {
  ASSERT_TRUE(RunDemo());
  EXPECT_TRUE(tmux_->WaitForText("INSERT OFF"));
  ExpectKey("IC", "0 82");
  EXPECT_TRUE(tmux_->WaitForText("INSERT ON ")) << tmux_->Capture();
  ExpectKey("IC", "0 82");
  EXPECT_TRUE(tmux_->WaitForText("INSERT OFF")) << tmux_->Capture();
}

}  // namespace
}  // namespace terminal_test
