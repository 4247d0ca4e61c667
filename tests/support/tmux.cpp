/*
 * Drives a terminal program by running the tmux client once per request, and turns captured panes
 * into cells. The session's calls go through Tmux, which puts the session's socket and
 * configuration in front, and then RunProgram, which forks, collects the output and waits for the
 * exit. Start must succeed before the pane calls have a session to address, and it sets the flag
 * that Kill checks. The parsing functions at the end work on text alone and need no session.
 */
#include "support/tmux.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace support {
namespace {

// Together with the process id this keeps socket names apart, both between sessions of one process
// and between test processes running at once.
std::atomic<int> gSessionCounter{0};

// Runs a program with arguments, standard input from /dev/null, and returns its output.
std::string RunProgram(const std::vector<std::string>& argv, int* exitCode) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) {
    if (exitCode) *exitCode = -1;
    return std::string();
  }
  const pid_t child = fork();
  if (child == 0) {
    const int devNull = open("/dev/null", O_RDONLY);
    dup2(devNull, 0);
    dup2(pipeEnds[1], 1);
    // Errors share the pipe with normal output, so a tmux message shows up in the returned text.
    dup2(pipeEnds[1], 2);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    // The server inherits this environment, and the panes with it.
    unsetenv("TMUX");
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("LANG", "C.UTF-8", 1);
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    // Reached only when execvp fails. _exit leaves the parent's exit handlers and buffered output
    // alone, and 127 is the shell's code for a command not found, which Available takes as no
    // tmux.
    _exit(127);
  }
  // While the parent held a write end, the read loop would never see the end of the output.
  close(pipeEnds[1]);
  std::string output;
  char buffer[4096];
  ssize_t count;
  while ((count = read(pipeEnds[0], buffer, sizeof buffer)) > 0) output.append(buffer, count);
  close(pipeEnds[0]);
  int status = 0;
  // Waiting comes after the output is drained; a child blocked on a full pipe would otherwise
  // never exit.
  waitpid(child, &status, 0);
  // A child ended by a signal has no exit code and is reported as -1.
  if (exitCode) *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return output;
}

}  // namespace

bool TmuxSession::Available() {
  int exitCode = 0;
  RunProgram({"tmux", "-V"}, &exitCode);
  return exitCode == 0;
}

TmuxSession::TmuxSession(int columns, int rows, const std::string& terminalType)
    : columns_(columns), rows_(rows) {
  socket_ = "quilltest-" + std::to_string(getpid()) + "-" + std::to_string(gSessionCounter++);
  // dir_ is the first member, so it exists before this line and is removed only after the
  // destructor's body has killed the server.
  config_ = dir_.File("tmux.conf");
  std::ofstream config(config_);
  config << "set -g default-terminal \"" << terminalType << "\"\n"
         << "set -g status off\n"
         << "set -g remain-on-exit on\n"
         << "set -g default-shell /bin/sh\n"
         << "set -g history-limit 100\n";
}

TmuxSession::~TmuxSession() {
  Kill();
}

std::string TmuxSession::Tmux(const std::vector<std::string>& arguments, int* exitCode) const {
  // tmux reads the -f file only when the server starts, so the settings take effect with the first
  // command, new-session.
  std::vector<std::string> argv = {"tmux", "-u", "-L", socket_, "-f", config_};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return RunProgram(argv, exitCode);
}

bool TmuxSession::Start(const std::string& shellCommand) {
  int exitCode = 0;
  Tmux({"new-session", "-d", "-s", "main", "-x", std::to_string(columns_), "-y",
        std::to_string(rows_), shellCommand},
       &exitCode);
  running_ = exitCode == 0;
  return running_;
}

void TmuxSession::SendKeys(const std::vector<std::string>& keyNames) {
  std::vector<std::string> arguments = {"send-keys", "-t", "main"};
  arguments.insert(arguments.end(), keyNames.begin(), keyNames.end());
  Tmux(arguments);
}

void TmuxSession::SendText(const std::string& text) {
  // With -l tmux does not look up key names: "Enter" is typed as five letters.
  Tmux({"send-keys", "-t", "main", "-l", text});
}

std::string TmuxSession::Capture() const {
  return Tmux({"capture-pane", "-p", "-t", "main"});
}

std::string TmuxSession::CaptureWithEscapes() const {
  return Tmux({"capture-pane", "-p", "-e", "-t", "main"});
}

std::vector<std::string> TmuxSession::Lines() const {
  std::vector<std::string> lines;
  // Blank rows inside the capture stay as empty strings, but the final newline adds no extra line.
  std::istringstream in(Capture());
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

bool TmuxSession::WaitFor(const std::function<bool(const std::string&)>& condition,
                          double seconds) const {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (true) {
    // The condition is tested before the clock, so it runs at least once even with a time of 0.
    // The wait can overrun by a pause and a capture.
    if (condition(Capture())) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
  }
}

bool TmuxSession::WaitForText(const std::string& text, double seconds) const {
  return WaitFor([&](const std::string& pane) { return pane.find(text) != std::string::npos; },
                 seconds);
}

bool TmuxSession::WaitForTextGone(const std::string& text, double seconds) const {
  // Text that has not been drawn yet also counts as gone, so wait for it to appear first.
  return WaitFor([&](const std::string& pane) { return pane.find(text) == std::string::npos; },
                 seconds);
}

void TmuxSession::Resize(int columns, int rows) {
  Tmux({"resize-window", "-t", "main", "-x", std::to_string(columns), "-y", std::to_string(rows)});
}

std::string TmuxSession::Format(const std::string& format) const {
  // tmux ends the value with a newline; stripping it lets callers compare with plain text such as
  // "1".
  std::string value = Tmux({"display-message", "-p", "-t", "main", format});
  while (!value.empty() && (value.back() == '\n' || value.back() == '\r')) value.pop_back();
  return value;
}

void TmuxSession::RecordOutput(const std::string& path) {
  // The shell gets the path in single quotes, so spaces pass, but the path must hold no single
  // quote. The file is appended to.
  Tmux({"pipe-pane", "-O", "-t", "main", "cat >> '" + path + "'"});
}

void TmuxSession::Kill() {
  // Lets an explicit Kill be followed by the destructor without a second kill-server.
  if (!running_) return;
  Tmux({"kill-server"});
  running_ = false;
}

PaneGrid ParsePaneCapture(const std::string& captured) {
  // Starting with one row gives text before the first newline a place to go. A final newline opens
  // one more, empty row: "a\nb\n" gives three.
  PaneGrid grid(1);
  PaneCell style;  // the attributes in force, carried across rows as tmux writes them
  for (std::size_t i = 0; i < captured.size();) {
    const unsigned char c = captured[i];
    if (c == '\n') {
      grid.emplace_back();
      ++i;
      continue;
    }
    if (c == 0x0e || c == 0x0f) {
      // SO turns line drawing on and SI turns it off; neither takes up a cell.
      style.lineDrawing = c == 0x0e;
      ++i;
      continue;
    }
    if (c == 0x1b && i + 1 < captured.size() && captured[i + 1] == '[') {
      // Finds the sequence's final byte. Only 'm' changes the style; other sequences are skipped,
      // and an unfinished one ends the parse.
      std::size_t end = i + 2;
      while (end < captured.size() && !(captured[end] >= 0x40 && captured[end] <= 0x7e)) ++end;
      if (end < captured.size() && captured[end] == 'm') {
        std::vector<int> codes;
        std::string number;
        // The loop includes the 'm' so that it closes the last number: "1;31m" gives 1 and 31, and
        // a bare "m" gives 0, a reset.
        for (std::size_t k = i + 2; k <= end; ++k) {
          if (captured[k] == ';' || captured[k] == ':' || k == end) {
            codes.push_back(number.empty() ? 0 : std::stoi(number));
            number.clear();
          } else {
            number.push_back(captured[k]);
          }
        }
        for (std::size_t k = 0; k < codes.size(); ++k) {
          const int code = codes[k];
          if (code == 0) {
            // tmux keeps the character set across a reset and marks it with SO and SI alone.
            const bool lineDrawing = style.lineDrawing;
            style = PaneCell{};
            style.lineDrawing = lineDrawing;
          } else if (code == 1) {
            style.bold = true;
          } else if (code == 22) {
            style.bold = false;
          } else if (code == 5) {
            style.blink = true;
          } else if (code == 25) {
            style.blink = false;
          } else if (code == 7) {
            style.reverse = true;
          } else if (code == 27) {
            style.reverse = false;
          } else if (code >= 30 && code <= 37) {
            style.foreground = code - 30;
          } else if (code >= 90 && code <= 97) {
            // The bright colours follow the first eight: 91 becomes 9, where 31 becomes 1.
            style.foreground = code - 90 + 8;
          } else if (code == 39) {
            style.foreground = -1;
          } else if (code >= 40 && code <= 47) {
            style.background = code - 40;
          } else if (code >= 100 && code <= 107) {
            style.background = code - 100 + 8;
          } else if (code == 49) {
            style.background = -1;
          } else if ((code == 38 || code == 48) && k + 2 < codes.size() && codes[k + 1] == 5) {
            (code == 38 ? style.foreground : style.background) = codes[k + 2];
            // Steps over the arguments; otherwise the 5 and 1 of 38;5;1 would be taken as blink
            // and bold.
            k += 2;
          } else if ((code == 38 || code == 48) && k + 4 < codes.size() && codes[k + 1] == 2) {
            k += 4;  // direct colours are not used by the programs
          }
        }
      }
      i = end + 1;
      continue;
    }
    std::size_t length = 1;
    // The lead byte alone decides the length, without a check of the bytes after it; substr
    // shortens a character cut off by the end.
    if (c >= 0xF0) {
      length = 4;
    } else if (c >= 0xE0) {
      length = 3;
    } else if (c >= 0xC0) {
      length = 2;
    }
    PaneCell cell = style;
    cell.text = captured.substr(i, length);
    grid.back().push_back(cell);
    i += length;
  }
  return grid;
}

PaneCell CellAt(const PaneGrid& grid, int column, int row) {
  if (row < 1 || row > static_cast<int>(grid.size())) return PaneCell{" "};
  const auto& cells = grid[row - 1];
  if (column < 1 || column > static_cast<int>(cells.size())) return PaneCell{" "};
  return cells[column - 1];
}

std::vector<std::string> CellsOf(const std::string& line) {
  std::vector<std::string> cells;
  for (std::size_t i = 0; i < line.size();) {
    const unsigned char c = line[i];
    // The same lead byte rule as in ParsePaneCapture, so that both split a line at the same
    // places.
    const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    cells.push_back(line.substr(i, length));
    i += length;
  }
  return cells;
}

}  // namespace support
