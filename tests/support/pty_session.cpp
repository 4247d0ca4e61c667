/*
 * Runs a child program on a pseudo-terminal and gathers what it writes by polling the non-blocking
 * master descriptor. Start must come first, since it sets the descriptor and the process id that
 * the rest works on. The waiting methods take in output through one read step that appends to a
 * single buffer, so text that arrives while waiting for one thing stays there for later searches.
 * The end of the program is noticed by a waitpid that does not block, and its result is kept
 * because a child can be reaped only once.
 */
#include "support/pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace support {
namespace {

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

PtySession::PtySession(int columns, int rows) : columns_(columns), rows_(rows) {}

PtySession::~PtySession() {
  // A child already reaped is left alone, because its process id may belong to another process by
  // now. Otherwise the kill is followed by a wait, so that no zombie stays behind.
  if (child_ > 0 && !exited_) {
    kill(child_, SIGKILL);
    int status = 0;
    while (waitpid(child_, &status, 0) < 0 && errno == EINTR) {
    }
  }
  if (master_ >= 0) close(master_);
}

bool PtySession::Start(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& workingDirectory, const std::string& terminalType,
                       const std::vector<std::string>& environment) {
  winsize size{};
  size.ws_col = static_cast<unsigned short>(columns_);
  size.ws_row = static_cast<unsigned short>(rows_);
  int master = -1;
  const pid_t child = forkpty(&master, nullptr, nullptr, &size);
  if (child < 0) return false;
  if (child == 0) {
    // _exit skips the exit handlers and buffered output copied from the parent. Status 126 here
    // and 127 after execv tell a bad folder from a program that could not be executed.
    if (!workingDirectory.empty() && chdir(workingDirectory.c_str()) != 0) _exit(126);
    unsetenv("TMUX");
    setenv("TERM", terminalType.c_str(), 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("LANG", "C.UTF-8", 1);
    for (const std::string& setting : environment) {
      if (setting.find('=') == std::string::npos) {
        unsetenv(setting.c_str());
      } else {
        // putenv keeps the pointer instead of copying the text, so the string has to live until
        // execv replaces the process, as it does here.
        putenv(const_cast<char*>(setting.c_str()));
      }
    }
    // An ignored signal stays ignored across execv, so the default is put back for the program.
    signal(SIGPIPE, SIG_DFL);
    if (!controllingTerminal_) {
      // The session leader giving up its terminal hangs up its own process group first.
      signal(SIGHUP, SIG_IGN);
      ioctl(STDIN_FILENO, TIOCNOTTY);
      signal(SIGHUP, SIG_DFL);
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  master_ = master;
  child_ = child;
  // Programs started later must not inherit this end, or closing it here would not hang up the
  // terminal.
  fcntl(master_, F_SETFD, FD_CLOEXEC);
  // Lets ReadSome read until EAGAIN, and gives Send an EAGAIN instead of a stall when the terminal
  // is full.
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
  return true;
}

// A partial write moves done forward and the rest is tried again, for about five seconds at most.
// Nothing is reported when bytes remain.
void PtySession::Send(std::string_view bytes) {
  std::size_t done = 0;
  const double end = Now() + 5;
  while (done < bytes.size() && Now() < end) {
    const ssize_t put = write(master_, bytes.data() + done, bytes.size() - done);
    if (put > 0) {
      done += static_cast<std::size_t>(put);
    } else if (put < 0 && errno != EAGAIN && errno != EINTR) {
      return;
    } else {
      ReadSome(0.01);  // a full terminal: let the program's output through first
    }
  }
}

bool PtySession::ReadSome(double seconds) {
  if (master_ < 0) return false;
  pollfd input{master_, POLLIN, 0};
  // Rounds to the nearest millisecond: 0.0126 s becomes 12.6 + 0.5, cut to 13.
  const int milliseconds = seconds <= 0 ? 0 : static_cast<int>(seconds * 1000 + 0.5);
  // A timeout or an interrupted poll counts as still open; only read can tell that the other side
  // has closed.
  if (poll(&input, 1, milliseconds) <= 0) return true;
  char buffer[8192];
  while (true) {
    const ssize_t got = read(master_, buffer, sizeof buffer);
    if (got > 0) {
      output_.append(buffer, static_cast<std::size_t>(got));
      lastOutputTime_ = Now();
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && errno == EAGAIN) return true;
    return false;  // EIO: the program's side of the terminal is closed
  }
}

void PtySession::Pump(double seconds) {
  // Reads at least once, so that Pump(0) takes in what has arrived (the last words of a
  // program that has just ended too).
  const double end = Now() + seconds;
  do {
    if (!ReadSome(std::max(0.0, end - Now()))) return;
  } while (Now() < end);
}

bool PtySession::WaitFor(const std::function<bool(const std::string&)>& condition, double seconds) {
  const double end = Now() + seconds;
  while (true) {
    if (condition(output_)) return true;
    const double left = end - Now();
    if (left <= 0) return false;
    // Waiting in slices of at most 50 ms has the condition checked again even when no output
    // comes, so it may also watch something outside the output.
    if (!ReadSome(std::min(left, 0.05)) && !condition(output_)) {
      Pump(0);
      return condition(output_);
    }
  }
}

bool PtySession::WaitForText(const std::string& text, std::size_t from, double seconds) {
  return WaitFor(
      [&](const std::string& output) {
        return output.size() >= from && output.find(text, from) != std::string::npos;
      },
      seconds);
}

// Growth of the output restarts the quiet period, and a closed terminal counts as quiet. With
// quietSeconds 0.1, bytes at 0.00 s and 0.08 s make it return at about 0.18 s.
bool PtySession::WaitForQuiet(double quietSeconds, double maxSeconds) {
  const double end = Now() + maxSeconds;
  std::size_t seen = output_.size();
  double quietSince = Now();
  while (Now() < end) {
    if (!ReadSome(0.005)) return true;
    if (output_.size() != seen) {
      seen = output_.size();
      quietSince = Now();
    } else if (Now() - quietSince >= quietSeconds) {
      return true;
    }
  }
  return false;
}

void PtySession::Resize(int columns, int rows) {
  columns_ = columns;
  rows_ = rows;
  winsize size{};
  size.ws_col = static_cast<unsigned short>(columns);
  size.ws_row = static_cast<unsigned short>(rows);
  ioctl(master_, TIOCSWINSZ, &size);
}

void PtySession::CloseTerminal() {
  if (master_ >= 0) close(master_);
  // With -1, ReadSome reports a closed terminal and the destructor does not close the same number
  // again.
  master_ = -1;
}

void PtySession::Signal(int signal) {
  if (child_ > 0 && !exited_) kill(child_, signal);
}

// Reaps the child once it has ended and keeps its status, so later calls answer from exited_. A
// child ended by SIGKILL, signal 9, gives 137.
bool PtySession::Running() {
  if (child_ <= 0 || exited_) return false;
  int status = 0;
  const pid_t done = waitpid(child_, &status, WNOHANG);
  if (done == child_) {
    exited_ = true;
    exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return false;
  }
  return true;
}

int PtySession::WaitForExit(double seconds) {
  const double end = Now() + seconds;
  while (Running()) {
    if (Now() >= end) return -1;
    if (master_ >= 0) {
      // Output is still read while waiting, because a program writing to a full terminal would
      // block and not come to its end.
      ReadSome(0.01);
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  Pump(0);
  return exitStatus_;
}

}  // namespace support
