/*
 * Keeps what a signal handler needs in globals: the descriptor, the original settings and the
 * prepared bytes. Arming installs the handlers, the bytes may be replaced while armed, and
 * disarming restores the earlier handlers. The ending handler restores the terminal with write and
 * tcsetattr, which POSIX allows inside a handler, then passes the signal on.
 */
#include "platform/posix/terminal_rescue.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace platform {
namespace {

constexpr std::array<int, 9> kEndingSignals = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV,
                                               SIGBUS,  SIGFPE, SIGILL, SIGABRT};

volatile sig_atomic_t gArmed = 0;
volatile sig_atomic_t gResized = 0;
int gFd = -1;
termios gOriginal{};
char gBytes[1024];
volatile sig_atomic_t gByteCount = 0;

struct sigaction gPrevious[kEndingSignals.size()];
struct sigaction gPreviousResize;
bool gInstalled = false;

void WriteAll(int fd, const char* bytes, long count) {
  while (count > 0) {
    const ssize_t written = write(fd, bytes, static_cast<size_t>(count));
    if (written < 0 && errno == EINTR) continue;
    // Any other error gives up, so that the handler cannot loop on a terminal that has gone.
    if (written <= 0) return;
    bytes += written;
    count -= written;
  }
}

void OnEndingSignal(int signal) {
  const int savedErrno = errno;
  if (gArmed) {
    // Cleared first, so that another signal arriving during the restoring does not start it again.
    gArmed = 0;
    WriteAll(gFd, gBytes, gByteCount);
    tcsetattr(gFd, TCSAFLUSH, &gOriginal);
  }
  // Then the signal does what it would have done without us (usually: end the program).
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
    if (kEndingSignals[i] == signal) sigaction(signal, &gPrevious[i], nullptr);
  }
  // The signal is blocked while its own handler runs, so this one stays pending until the handler
  // returns and then meets the previous action.
  raise(signal);
  errno = savedErrno;  // a crash signal repeats at the faulting instruction and ends there
}

void OnResize(int) {
  gResized = 1;
}

}  // namespace

void ArmTerminalRescue(int fd, const termios& original) {
  gFd = fd;
  gOriginal = original;
  gByteCount = 0;
  // Arming twice must not save our own handlers as the previous ones, or the ending signal would
  // come back here.
  if (!gInstalled) {
    struct sigaction action {};
    action.sa_handler = OnEndingSignal;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
      sigaction(kEndingSignals[i], nullptr, &gPrevious[i]);
      // A signal the program was told to ignore (nohup) stays ignored.
      if (gPrevious[i].sa_handler == SIG_IGN) continue;
      sigaction(kEndingSignals[i], &action, nullptr);
    }
    struct sigaction resize {};
    resize.sa_handler = OnResize;
    sigemptyset(&resize.sa_mask);
    sigaction(SIGWINCH, &resize, &gPreviousResize);
    gInstalled = true;
  }
  // Set last, when the descriptor and settings are complete.
  gArmed = 1;
}

void SetTerminalRescueBytes(std::string_view bytes) {
  // With the count at zero, a signal during the copy writes no half-replaced bytes.
  gByteCount = 0;
  const std::size_t count = std::min(bytes.size(), sizeof gBytes);
  std::memcpy(gBytes, bytes.data(), count);
  gByteCount = static_cast<sig_atomic_t>(count);
}

void DisarmTerminalRescue() {
  gArmed = 0;
  if (!gInstalled) return;
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
    sigaction(kEndingSignals[i], &gPrevious[i], nullptr);
  }
  sigaction(SIGWINCH, &gPreviousResize, nullptr);
  gInstalled = false;
}

void EndAsSignalDoes(int signal) {
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  sigaction(signal, &standard, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  // A blocked signal would stay pending, and _exit would then end the program with an ordinary
  // exit status.
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(signal);
  _exit(128 + signal);  // a signal whose default is to go on
}

bool TakeTerminalResize() {
  if (!gResized) return false;
  // Several changes between two calls count as one.
  gResized = 0;
  return true;
}

}  // namespace platform
