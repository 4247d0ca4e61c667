/*
 * Makes files that are not regular ones and checks later that a path still has the same kind. It
 * can also run a function in a forked child under a time limit, which suits calls that may block,
 * such as opening a FIFO with nobody at its other end. The child's answer comes back through a
 * pipe, and failures are told in words in place of the answer.
 */
#include "support/special_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace support {

void MakeSpecialFile(SpecialKind kind, const std::string& path) {
  switch (kind) {
    case SpecialKind::kFifo:
      EXPECT_EQ(mkfifo(path.c_str(), 0666), 0) << path << ": " << std::strerror(errno);
      return;
    case SpecialKind::kSocket: {
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      // sun_path is an array of fixed size, and the strict comparison leaves room for the
      // terminating zero that is copied along.
      ASSERT_LT(path.size(), sizeof address.sun_path) << path;
      std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
      const int descriptor = socket(AF_UNIX, SOCK_STREAM, 0);
      ASSERT_GE(descriptor, 0);
      // The socket file stays after the descriptor is closed; nobody listens on it.
      EXPECT_EQ(bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address), 0)
          << path << ": " << std::strerror(errno);
      close(descriptor);
      return;
    }
    case SpecialKind::kCharacterDevice:
      // Making a device node needs privileges, so a link to an existing device is used instead.
      EXPECT_EQ(symlink("/dev/null", path.c_str()), 0) << path << ": " << std::strerror(errno);
      return;
    case SpecialKind::kDirectory:
      EXPECT_EQ(mkdir(path.c_str(), 0777), 0) << path << ": " << std::strerror(errno);
      return;
  }
}

// stat follows links, so the link to /dev/null counts as a character device. A path that is gone,
// or now leads to another kind of file, gives false.
bool StillSpecial(SpecialKind kind, const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return false;
  switch (kind) {
    case SpecialKind::kFifo:
      return S_ISFIFO(status.st_mode) && status.st_size == 0;
    case SpecialKind::kSocket:
      return S_ISSOCK(status.st_mode);
    case SpecialKind::kCharacterDevice:
      return S_ISCHR(status.st_mode);
    case SpecialKind::kDirectory:
      return S_ISDIR(status.st_mode);
  }
  return false;
}

// The body works on a copy of this process, so changes it makes to memory, including recorded
// GoogleTest failures, stay in the child. Whatever the caller needs to know has to be in the
// returned text.
std::string RunInChild(double timeoutSeconds, const std::function<std::string()>& body) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return "pipe failed";
  const pid_t child = fork();
  if (child < 0) return "fork failed";
  if (child == 0) {
    close(ends[0]);
    std::string answer;
    try {
      answer = body();
    } catch (const std::exception& failure) {
      answer = std::string("threw: ") + failure.what();
    } catch (...) {
      answer = "threw";
    }
    answer.insert(0, "=");  // so that an empty answer is told from no answer
    std::size_t done = 0;
    while (done < answer.size()) {
      const ssize_t put = write(ends[1], answer.data() + done, answer.size() - done);
      if (put <= 0) break;
      done += static_cast<std::size_t>(put);
    }
    // Leaves without the exit handlers and without writing out buffered output that the parent
    // also holds.
    _exit(0);
  }
  // While the parent held this write end, the read below would not see end of file after the child
  // has ended.
  close(ends[1]);
  std::string received;
  bool timedOut = false;
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::milliseconds(static_cast<long>(timeoutSeconds * 1000));
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      timedOut = true;
      kill(child, SIGKILL);
      break;
    }
    pollfd input{ends[0], POLLIN, 0};
    // A timeout or an interrupted poll goes back to the deadline check, which decides whether to
    // give up.
    if (poll(&input, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[4096];
    const ssize_t got = read(ends[0], buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    received.append(buffer, static_cast<std::size_t>(got));
  }
  close(ends[0]);
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
  // to_string writes six decimals, so a limit of 2 reads as 2.000000 s.
  if (timedOut) return "did not end within " + std::to_string(timeoutSeconds) + " s";
  if (received.empty()) return "ended without an answer";
  // Takes off the mark set by the child: an empty answer arrives as "=" and is returned as an
  // empty text, while no bytes at all were handled above.
  return received.substr(1);
}

}  // namespace support
