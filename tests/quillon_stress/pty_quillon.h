#pragma once

#include <string>
#include <vector>

#include "support/pty_session.h"
#include "support/temp_dir.h"

namespace quillon_stress {

// Terminal keys as an xterm sends them.
namespace keys {
inline const std::string kDown = "\x1b[B";
inline const std::string kUp = "\x1b[A";
inline const std::string kPgDn = "\x1b[6~";
inline const std::string kEnd = "\x1b[F";
inline const std::string kHome = "\x1b[H";
inline const std::string kEnter = "\r";
inline const std::string kEscape = "\x1b";
inline const std::string kClearLine = "\x15";  // Ctrl+U: CTRL+BACKSPACE
}  // namespace keys

// QUILLON on a pseudo-terminal of its own (80 by 25), in a folder of its own, with the whole
// byte stream it sends kept.
class PtyQuillon {
 public:
  PtyQuillon();

  std::string File(const std::string& name) const { return dir_.File(name); }
  bool Start(const std::vector<std::string>& arguments);
  // Starts on a file and waits until the menu is on show.
  bool StartOn(const std::string& fileName);

  // Sends keys and waits until the program has drawn what they change.
  void Keys(const std::string& bytes);
  // Waits for a text the program sends after the last keys, then a moment more (windows that
  // wait for a key drop one typed before they showed).
  bool WaitForWindow(const std::string& text);
  // Opens the goto prompt and selects the entry.
  void Goto(int number);
  // ESCAPE, yes, and the exit panel's key; then waits for the end. Gives the exit status.
  int Exit();

  support::PtySession& session() { return session_; }
  const std::string& stream() const { return session_.output(); }

 private:
  support::TempDir dir_;
  support::PtySession session_;
  std::size_t mark_ = 0;
};

}  // namespace quillon_stress
