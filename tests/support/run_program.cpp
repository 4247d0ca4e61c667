/*
 * Forks and executes a program with pipes on its standard streams, then feeds its input and
 * collects both outputs in a single poll loop. Serving all three together keeps the two processes
 * from blocking each other on full pipes. The loop ends when both outputs have closed, the time is
 * up or poll fails; then the child is reaped and its status and peak memory are filled in.
 */
#include "support/run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>

namespace support {
namespace {

struct Pipe {
  int read = -1;
  int write = -1;
};

Pipe MakePipe() {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  return Pipe{ends[0], ends[1]};
}

// Writing -1 back makes a second call harmless and takes the end out of the poll loop, since poll
// ignores negative descriptors.
void CloseEnd(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// Runs in the forked child and does not return. The copies made by dup2 stay open across execv
// while the original ends close, so the program keeps no extra pipe end that would hold back an
// end of file.
[[noreturn]] void BecomeProgram(const ProgramRun& run, Pipe& in, Pipe& out, Pipe& err) {
  dup2(in.read, 0);
  dup2(out.write, 1);
  dup2(err.write, 2);
  if (!run.workingDirectory.empty() && chdir(run.workingDirectory.c_str()) != 0) _exit(126);
  signal(SIGPIPE, SIG_DFL);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(run.program.c_str()));
  for (const std::string& argument : run.arguments)
    argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  execv(run.program.c_str(), argv.data());
  _exit(127);
}

}  // namespace

ProgramResult RunProgram(const ProgramRun& run) {
  Pipe in = MakePipe();
  Pipe out = MakePipe();
  Pipe err = MakePipe();
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) BecomeProgram(run, in, out, err);
  // The parent must drop the child's ends: while it held a write end itself, reading the outputs
  // would not reach end of file.
  CloseEnd(in.read);
  CloseEnd(out.write);
  CloseEnd(err.write);
  // The program may stop reading early; writing to it must not end this process.
  struct sigaction ignore {
  }, previous{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &previous);
  // A blocking write of a large input could stall here while the program waits for its output to
  // be read.
  fcntl(in.write, F_SETFL, O_NONBLOCK);

  ProgramResult result;
  std::size_t written = 0;
  if (run.input.empty()) CloseEnd(in.write);
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::milliseconds(static_cast<long>(run.timeoutSeconds * 1000));
  while (out.read >= 0 || err.read >= 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      result.timedOut = true;
      kill(child, SIGKILL);
      break;
    }
    pollfd fds[3] = {{out.read, POLLIN, 0}, {err.read, POLLIN, 0}, {in.write, POLLOUT, 0}};
    if (poll(fds, 3, static_cast<int>(left.count())) < 0 && errno != EINTR) break;
    std::string* targets[2] = {&result.out, &result.err};
    int* ends[2] = {&out.read, &err.read};
    for (int i = 0; i < 2; ++i) {
      // A hangup may be reported without POLLIN, so it has to lead to a read as well; that read
      // returns 0 and the end is closed.
      if (fds[i].fd < 0 || (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
      char buffer[4096];
      const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        targets[i]->append(buffer, static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        CloseEnd(*ends[i]);
      }
    }
    if (fds[2].fd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
      const ssize_t sent = write(in.write, run.input.data() + written, run.input.size() - written);
      if (sent > 0) written += static_cast<std::size_t>(sent);
      // EAGAIN leaves the rest for the next round. Closing after the last byte is what gives the
      // program its end of input.
      if ((sent < 0 && errno != EAGAIN && errno != EINTR) || written == run.input.size()) {
        CloseEnd(in.write);
      }
    }
  }
  CloseEnd(in.write);
  CloseEnd(out.read);
  CloseEnd(err.read);
  int status = 0;
  struct rusage usage {};
  while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  result.peakMemoryKiB = usage.ru_maxrss;
  // The handling of SIGPIPE belongs to the whole process, so the caller's setting is put back.
  sigaction(SIGPIPE, &previous, nullptr);
  if (WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
  // A program killed at the time limit gives 128 + 9 = 137.
  if (WIFSIGNALED(status)) result.exitStatus = 128 + WTERMSIG(status);
  return result;
}

std::string ProjectProgram(const std::string& name) {
  return std::string(QUILL_BIN_DIR) + "/" + name;
}

}  // namespace support
