#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace gameview_port {

// A program left running beside the test (the X server, the game), its standard output and
// error in a log file; ended (SIGTERM, then SIGKILL) when the object goes.
class BackgroundProcess {
 public:
  struct Start {
    std::string program;
    std::vector<std::string> arguments;    // argv[1] onwards
    std::vector<std::string> environment;  // the whole environment, NAME=value
    std::string workingDirectory;
    std::string logFile;
    int passedFd = -1;  // given to the program as descriptor 3 (the X server's -displayfd)
  };

  explicit BackgroundProcess(const Start& start);
  ~BackgroundProcess();
  BackgroundProcess(const BackgroundProcess&) = delete;
  BackgroundProcess& operator=(const BackgroundProcess&) = delete;

  bool Started() const { return pid_ > 0; }
  // True while it runs; once it has ended, its exit status is kept.
  bool Running();

 private:
  void Stop();
  pid_t pid_ = -1;
  bool ended_ = false;
};

}  // namespace gameview_port
