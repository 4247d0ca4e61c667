#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace support {

// A program on a pseudo-terminal of its own, with every byte it sends to the terminal kept in
// order: for checking the byte stream itself and for counting it. Nothing answers the
// program's queries and nothing draws its screen (TmuxSession does that). The program is
// killed when the object goes.
class PtySession {
 public:
  explicit PtySession(int columns = 80, int rows = 25);
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  // Starts the program with TERM set to terminalType and the locale C.UTF-8; environment
  // holds further NAME=value settings, and a bare NAME removes that variable. False when it
  // cannot be started.
  bool Start(const std::string& program, const std::vector<std::string>& arguments,
             const std::string& workingDirectory = "",
             const std::string& terminalType = "xterm-256color",
             const std::vector<std::string>& environment = {});
  pid_t pid() const { return child_; }
  // Before Start: the program gets the terminal as its input and output but not as its
  // controlling terminal (as under setsid), so that no hangup signal tells it the terminal went.
  void WithoutControllingTerminal() { controllingTerminal_ = false; }
  // Closes the terminal's other side, as a terminal window closed.
  void CloseTerminal();

  // Bytes as the keyboard sends them.
  void Send(std::string_view bytes);
  // Everything the program has sent so far, and when its last bytes were read (steady-clock
  // seconds).
  const std::string& output() const { return output_; }
  double lastOutputTime() const { return lastOutputTime_; }

  // Reads what arrives for the given time.
  void Pump(double seconds);
  // Reads until the condition holds for the output, or the time runs out.
  bool WaitFor(const std::function<bool(const std::string& output)>& condition,
               double seconds = 15);
  // Reads until the text appears at or after byte `from` of the output.
  bool WaitForText(const std::string& text, std::size_t from = 0, double seconds = 15);
  // Reads until nothing has arrived for quietSeconds; false when that did not happen within
  // maxSeconds.
  bool WaitForQuiet(double quietSeconds, double maxSeconds = 15);

  // Changes the terminal's size; the program is told with SIGWINCH.
  void Resize(int columns, int rows);
  void Signal(int signal);
  // Waits for the program to end and gives its exit status, 128 + the signal that ended it,
  // or -1 when it is still running after the time.
  int WaitForExit(double seconds = 15);
  bool Running();

 private:
  // Reads what is there within the time; false once the terminal is closed.
  bool ReadSome(double seconds);

  int columns_;
  int rows_;
  int master_ = -1;
  pid_t child_ = -1;
  bool controllingTerminal_ = true;
  bool exited_ = false;
  int exitStatus_ = -1;
  std::string output_;
  double lastOutputTime_ = 0;
};

}  // namespace support
