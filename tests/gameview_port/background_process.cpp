/*
 * Starts a program with fork and execve in the constructor and ends it in the destructor. Running
 * both asks for the child's state and reaps it, setting `ended_`; Stop polls through it, so a pid
 * that has been reaped is not signalled again.
 */
#include "background_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace gameview_port {
namespace {

// execve needs the closing null. The pointers borrow from the strings, which must outlive the
// result.
std::vector<char*> Pointers(const std::vector<std::string>& words, const std::string* first) {
  std::vector<char*> pointers;
  if (first != nullptr) pointers.push_back(const_cast<char*>(first->c_str()));
  for (const std::string& word : words) pointers.push_back(const_cast<char*>(word.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

BackgroundProcess::BackgroundProcess(const Start& start) {
  // Everything the child needs is made before fork: after it, only system calls.
  std::vector<char*> argv = Pointers(start.arguments, &start.program);
  std::vector<char*> envp = Pointers(start.environment, nullptr);
  const int log = open(start.logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  // `pid_` stays -1, so Started gives false.
  if (log < 0) return;
  const int devNull = open("/dev/null", O_RDONLY | O_CLOEXEC);
  pid_ = fork();
  if (pid_ == 0) {
    dup2(devNull, 0);
    dup2(log, 1);
    dup2(log, 2);
    // dup2 onto itself would keep close-on-exec set.
    if (start.passedFd == 3) fcntl(3, F_SETFD, 0);
    // Done after the standard streams are set: `log` or `devNull` may itself be descriptor 3,
    // which this overwrites.
    if (start.passedFd >= 0 && start.passedFd != 3) dup2(start.passedFd, 3);
    if (!start.workingDirectory.empty() && chdir(start.workingDirectory.c_str()) != 0) _exit(126);
    // An ignored signal stays ignored across execve, so the default is restored.
    signal(SIGPIPE, SIG_DFL);
    execve(start.program.c_str(), argv.data(), envp.data());
    // Reached when execve fails; _exit skips the exit handlers copied from the parent.
    _exit(127);
  }
  close(log);
  if (devNull >= 0) close(devNull);
}

BackgroundProcess::~BackgroundProcess() {
  Stop();
}

bool BackgroundProcess::Running() {
  if (pid_ <= 0 || ended_) return false;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) == pid_) ended_ = true;
  return !ended_;
}

void BackgroundProcess::Stop() {
  if (!Running()) return;
  kill(pid_, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (Running() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (Running()) {
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    ended_ = true;
  }
}

}  // namespace gameview_port
