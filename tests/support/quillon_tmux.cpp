/*
 * Drives the editor by typing into a shell in a tmux pane and checks what it leaves behind. SetUp
 * opens the session and puts a marker on the shell's screen. StartQuillon types one command line
 * that saves the terminal settings before and after the program and prints its exit status.
 * ExpectUserScreenBack then looks for the marker, the status and equal settings.
 */
#include "support/quillon_tmux.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "model/game_version.h"
#include "storage/exe_loader.h"
#include "storage/table_file.h"
#include "support/file_bytes.h"
#include "support/recording_ui.h"
#include "tools/mkdoomexe/synthetic_exe.h"

namespace support {
namespace {

// Well over one poll of the editor's keyboard, also in the sanitizer build.
constexpr auto kSettle = std::chrono::milliseconds(200);

// A file that cannot be opened reads as empty and records no failure, so a caller can poll for one
// still to be written.
std::string ReadIfThere(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string QuillonPath() {
  return std::string(QUILL_BIN_DIR) + "/quillon";
}

}  // namespace

void QuillonTmux::SetUp() {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  tmux_ = std::make_unique<TmuxSession>(100, 30);
  ASSERT_TRUE(tmux_->Start("PS1='$ ' exec /bin/sh")) << "tmux did not start";
  // The marker is split in the typed command, so the echoed command line does not contain
  // USER-SCREEN; the wait ends only once printf has run.
  tmux_->SendText("printf 'USER%s\\n' -SCREEN");
  tmux_->SendKeys({"Enter"});
  ASSERT_TRUE(tmux_->WaitForText("USER-SCREEN")) << tmux_->Capture();
}

void QuillonTmux::WriteExe(const std::string& name, const std::string& versionName, int seed) {
  const auto version = model::FindGameVersion(versionName);
  ASSERT_NE(version, nullptr) << versionName;
  WriteFileBytes(File(name), tools::mkdoomexe::BuildSyntheticExe(*version, seed));
}

void QuillonTmux::StartQuillon(const std::string& arguments, const std::string& prefix) {
  // $? is read before the second stty replaces it. The echoed line shows QUILLON-EXIT=$?
  // literally, so a wait for QUILLON-EXIT=0 matches the output and not the typing.
  const std::string line = "cd " + tmux_->dir().path() + " && stty -g > stty.before; " + prefix +
                           QuillonPath() + " " + arguments +
                           "; echo \"QUILLON-EXIT=$?\"; stty -g > stty.after";
  tmux_->SendText(line);
  tmux_->SendKeys({"Enter"});
}

bool QuillonTmux::StartOn(const std::string& fileName, const std::string& prefix) {
  StartQuillon(fileName, prefix);
  return Expect("ENTRY VIEW") && Expect("FILE: " + fileName);
}

int QuillonTmux::QuillonPid() const {
  // SetUp started the shell with exec, so the pane's process is the shell itself and the editor is
  // one of its children. A child that has ended meanwhile reads as an empty name and is passed
  // over.
  const std::string shell = tmux_->Format("#{pane_pid}");
  std::istringstream children(ReadIfThere("/proc/" + shell + "/task/" + shell + "/children"));
  std::string pid;
  while (children >> pid) {
    std::string name = ReadIfThere("/proc/" + pid + "/comm");
    while (!name.empty() && name.back() == '\n') name.pop_back();
    if (name == "quillon") return std::stoi(pid);
  }
  return -1;
}

bool QuillonTmux::Expect(const std::string& text) {
  const bool shown = tmux_->WaitForText(text);
  EXPECT_TRUE(shown) << "waiting for \"" << text << "\"\n" << tmux_->Capture();
  return shown;
}

bool QuillonTmux::ExpectGone(const std::string& text) {
  const bool gone = tmux_->WaitForTextGone(text);
  EXPECT_TRUE(gone) << "waiting for \"" << text << "\" to go\n" << tmux_->Capture();
  return gone;
}

bool QuillonTmux::AnswerWhenShown(const std::string& text, const std::string& keyName) {
  if (!Expect(text)) return false;
  std::this_thread::sleep_for(kSettle);
  tmux_->SendKeys({keyName});
  return true;
}

void QuillonTmux::EditEntry(int number, const std::string& text) {
  Keys({"g"});
  Expect("GOTO ENTRY #");
  Keys({"C-u"});
  Type(std::to_string(number));
  Keys({"Enter"});
  // The line character ends the number: while ENTRY: 12 is still shown, a wait for entry 1 does
  // not match it.
  Expect("ENTRY: " + std::to_string(number) + "\u2500");
  Keys({"Enter"});
  Expect("ENTRY EDITOR");
  Keys({"C-u"});
  Type(text);
  Keys({"Enter"});
  Expect("ENTRY VIEW");
}

void QuillonTmux::ExitQuillon(const std::string& saveAnswer) {
  Keys({"Escape"});
  AnswerWhenShown("EXIT QUILLON? (Y/N)", "y");
  if (!saveAnswer.empty()) AnswerWhenShown("do you want to save it", saveAnswer);
  AnswerWhenShown("Had a problem with Quillon?", "Enter");
}

void QuillonTmux::ExpectUserScreenBack(int status) {
  ASSERT_TRUE(Expect("QUILLON-EXIT=" + std::to_string(status)));
  const std::string pane = tmux_->Capture();
  EXPECT_NE(pane.find("USER-SCREEN"), std::string::npos) << pane;
  EXPECT_EQ(pane.find("ENTRY VIEW"), std::string::npos) << pane;
  EXPECT_EQ(pane.find("Had a problem"), std::string::npos) << pane;
  EXPECT_EQ(tmux_->Format("#{alternate_on}"), "0");
  EXPECT_EQ(tmux_->Format("#{cursor_flag}"), "1");
  // The shell runs the second stty after printing the status, and the redirection first creates
  // the file empty, so the settings may come later than the text on the pane.
  ASSERT_TRUE(
      tmux_->WaitFor([&](const std::string&) { return !ReadIfThere(File("stty.after")).empty(); }));
  EXPECT_EQ(ReadIfThere(File("stty.after")), ReadIfThere(File("stty.before")));
}

std::vector<std::vector<PaneCell>> QuillonTmux::ProgramScreen() const {
  const PaneGrid grid = ParsePaneCapture(tmux_->CaptureWithEscapes());
  std::vector<std::vector<PaneCell>> cells(25);
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      // Pane cells count from 1, the result from 0. CellAt gives blanks where tmux cut a row
      // short, so each row gets 80 cells.
      cells[row - 1].push_back(CellAt(grid, column, row));
    }
  }
  return cells;
}

model::EntryTable QuillonTmux::ReadExe(const std::string& path) {
  model::EntryTable table;
  // No answers are queued, so a question from the loader fails the test too.
  RecordingStorageUi ui;
  EXPECT_EQ(storage::ResultCode(storage::LoadFromExe(path, table, ui)), 0) << path;
  return table;
}

model::EntryTable QuillonTmux::ReadTable(const std::string& path) {
  model::EntryTable table;
  RecordingStorageUi ui;
  EXPECT_EQ(storage::ResultCode(storage::LoadTableFile(path, table, ui)), 0) << path;
  return table;
}

}  // namespace support
