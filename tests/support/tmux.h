#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace support {

// A program running in a real terminal: a tmux server of its own (a socket name unique to this
// object), with one session "main" of a fixed size and no status line. The pane's TERM is
// given; the locale is C.UTF-8. The server is killed when the object goes.
class TmuxSession {
 public:
  // Whether tmux can be run at all (tests skip without it).
  static bool Available();

  explicit TmuxSession(int columns = 100, int rows = 30,
                       const std::string& terminalType = "xterm-256color");
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Runs a shell command line in the pane. The pane stays after the command ends, so that its
  // last screen can still be read.
  bool Start(const std::string& shellCommand);

  // Keys by tmux name ("F1", "C-F1", "Up", "Escape", "BSpace", "M-1", "Enter"), each sent as the
  // terminal would send it.
  void SendKeys(const std::vector<std::string>& keyNames);
  // Text typed as it is (UTF-8 passes as typed characters).
  void SendText(const std::string& text);

  // The visible pane as lines of text, and with the colour escape sequences (capture-pane -e).
  std::string Capture() const;
  std::string CaptureWithEscapes() const;
  std::vector<std::string> Lines() const;

  // Polls the pane until the condition holds for its text, or the time runs out.
  bool WaitFor(const std::function<bool(const std::string& pane)>& condition,
               double seconds = 15) const;
  bool WaitForText(const std::string& text, double seconds = 15) const;
  bool WaitForTextGone(const std::string& text, double seconds = 15) const;

  // Changes the window size, as a user dragging the terminal's corner.
  void Resize(int columns, int rows);

  // A tmux format about the pane, e.g. "#{alternate_on}", "#{cursor_flag}", "#{pane_pid}".
  std::string Format(const std::string& format) const;

  // Copies everything the program sends to the terminal into a file, from now on.
  void RecordOutput(const std::string& path);

  // Ends the server and with it the program.
  void Kill();

  // Runs tmux with this session's socket; the output (stdout and stderr) comes back.
  std::string Tmux(const std::vector<std::string>& arguments, int* exitCode = nullptr) const;

  const TempDir& dir() const { return dir_; }

 private:
  TempDir dir_;
  std::string socket_;
  std::string config_;
  int columns_;
  int rows_;
  bool running_ = false;
};

// One cell of a pane captured with its escape sequences. Colours are terminal colour numbers
// (0 to 255), -1 for the terminal's default.
struct PaneCell {
  std::string text;  // one UTF-8 character
  int foreground = -1;
  int background = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool lineDrawing = false;  // drawn from the terminal's line-drawing set ('q' a line, 'a' a shade)
};
using PaneGrid = std::vector<std::vector<PaneCell>>;

// The rows of a capture-pane -e text as cells (rows end where tmux stopped writing).
PaneGrid ParsePaneCapture(const std::string& captured);
// The cell at column and row counted from 1; a blank default cell past the end of a row.
PaneCell CellAt(const PaneGrid& grid, int column, int row);
// The characters of a plain captured line, one per cell (UTF-8 characters kept whole).
std::vector<std::string> CellsOf(const std::string& line);

}  // namespace support
