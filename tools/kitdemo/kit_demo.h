#pragma once

#include <string>

#include "platform/devices.h"
#include "screen/drawing.h"

namespace tools::kitdemo {

// A small program of the drawing layer for trying a terminal: a framed window with a centred
// title, all 256 code page 437 characters, the 16 colours, and the key texts the keyboard
// delivers, counted, with the Insert toggle and a blinking cursor like the edit box's.
class KitDemo {
 public:
  static constexpr const char* kTitle = "KIT DEMO";
  static constexpr char kQuitKey = platform::key::Ctrl('Q');
  // Ends as the fatal-error ending does.
  static constexpr char kFatalKey = platform::key::Ctrl('E');

  enum class Outcome { kQuit, kFatal };

  KitDemo(screen::Drawing& drawing, const platform::Console& console)
      : drawing_(drawing), console_(console) {}

  // Draws the whole screen.
  void Draw();
  // Reads keys until Ctrl+Q or Ctrl+E, waiting only as long as the blink allows.
  Outcome Run();

 private:
  void ShowKey(const std::string& keyText);
  void ShowInsert();
  // Draws the blink's phase; the seconds until it changes.
  double BlinkStep();

  screen::Drawing& drawing_;
  platform::Console console_;
  int keysReceived_ = 0;
  std::string history_;
  double blinkReference_ = 0;
};

}  // namespace tools::kitdemo
