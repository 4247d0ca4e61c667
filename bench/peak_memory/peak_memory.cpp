// peak_memory PROGRAM [ARGUMENT]...: runs the program and prints its peak resident memory.
//
// A child's ru_maxrss also counts the process it was forked from as it was at the fork, so the
// bench, which holds the inputs it wrote, cannot measure a program it starts itself. This
// small process starts it instead: what it adds is its own few pages, well under any program
// measured. It uses the C library alone, so that those pages stay few.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: peak_memory PROGRAM [ARGUMENT]...\n");
    return 2;
  }
  const pid_t child = fork();
  if (child < 0) return 126;
  if (child == 0) {
    execv(argv[1], argv + 1);
    _exit(127);
  }
  int status = 0;
  struct rusage usage {};
  while (wait4(child, &status, 0, &usage) < 0) {
    if (errno != EINTR) return 126;
  }
  // The last line of standard output, after all of the program's.
  std::printf("peak_memory: %ld KiB\n", usage.ru_maxrss);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 126;
}
