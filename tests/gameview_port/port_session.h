#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "background_process.h"
#include "png_frame.h"
#include "support/freedoom.h"

namespace gameview_port {

// Debian's Chocolate Doom on Freedoom's DOOM II IWAD, in a window of 320 by 200 on an X
// server of its own (Xvfb, the same size and no window manager, so the window has the
// keyboard), driven by synthetic keys (xdotool). Its configuration is the session's own, in a
// fresh HOME, never the user's.
class PortSession {
 public:
  static constexpr const char* kIwad = support::kFreedoom2Wad;
  // Rows 168 to 199 hold the status bar, whose face looks about on its own.
  static constexpr int kStatusBarTop = 168;

  // What is missing for the port to run here (the port, the X server, the IWAD), or empty.
  static std::string WhyItCannotRun();
  // The same as a test's skip message, or empty where the port can run.
  static std::string SkipMessage();

  // Starts the X server and the port on map 1, with the patch when one is given.
  PortSession(const std::string& folder, const std::string& patch);
  ~PortSession();
  PortSession(const PortSession&) = delete;
  PortSession& operator=(const PortSession&) = delete;

  // Empty once the server and the port run; otherwise what went wrong.
  const std::string& Failure() const { return failure_; }

  // Synthetic keys: one key by its X name ("F10"), or the characters of a text typed.
  bool Key(const std::string& keyName);
  bool Type(const std::string& text);

  // The level once the game runs, paused (so nothing in the view moves: the lights, the
  // weapon) and the screen wipe over: the display once it has stayed the same for a second.
  std::optional<Frame> PausedLevel(std::string& error);

  // The port's own screenshot (its key is bound in the session's configuration): the 320 by
  // 200 frame as palette indices. The port takes it on its next tic, never while a prompt
  // waits for an answer, and then shows the HUD message "screen shot"; this returns once the
  // display shows it.
  std::optional<PalettedPng> Screenshot(std::string& error);
  // The X display as the window shows it: colours 0xRRGGBB.
  std::optional<Frame> Display(std::string& error);
  // The display once it differs from `before` above the status bar and the next capture
  // agrees with it there.
  std::optional<Frame> DisplayChangedFrom(const Frame& before, std::string& error);

  // What the port and the X server wrote, for a failure's message.
  std::string Logs() const;

 private:
  bool RunTool(const std::string& program, const std::vector<std::string>& arguments,
               double timeoutSeconds = 20);
  // The display once `agreeing` captures in a row agree above the status bar.
  std::optional<Frame> SettledDisplay(int agreeing, std::string& error);
  std::string folder_;
  std::string display_;
  std::string failure_;
  int screenshots_ = 0;
  std::unique_ptr<BackgroundProcess> server_;
  std::unique_ptr<BackgroundProcess> port_;
};

// Two frames of the same size agree in every pixel of rows top to bottom - 1.
bool RowsAgree(const Frame& a, const Frame& b, int top, int bottom);

// The colour the port's window shows for a colour of the palette: through the port's gamma
// table 0 (each value but the top half's one up), the two low bits cleared as the VGA's six
// bits per channel have it.
std::uint32_t DisplayedColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

}  // namespace gameview_port
