#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "background_process.h"
#include "png_frame.h"
#include "port_programs.h"
#include "support/freedoom.h"

namespace gameview_port {

// One of Debian's source ports (Chocolate Doom where none is named) on Freedoom's DOOM II
// IWAD, in a window of 320 by 200 on an X server of its own (Xvfb, the same size and no window
// manager, so the window has the keyboard), driven by synthetic keys (xdotool). Its
// configuration is the session's own, in a fresh HOME, never the user's.
class PortSession {
 public:
  static constexpr const char* kIwad = support::kFreedoom2Wad;
  // Rows 168 to 199 hold the status bar, whose face looks about on its own.
  static constexpr int kStatusBarTop = 168;

  // What is missing for the port to run here (the port, the X server, the IWAD), or empty.
  static std::string WhyItCannotRun(const PortProgram& port = ChocolateDoom());
  // The same as a test's skip message, or empty where the port can run.
  static std::string SkipMessage(const PortProgram& port = ChocolateDoom());

  // Starts the X server and Chocolate Doom on map 1, with the patch when one is given.
  PortSession(const std::string& folder, const std::string& patch);
  // Starts the X server and the port on that map with the patches, in their order, and the
  // PWADs (-file) over the IWAD.
  PortSession(const std::string& folder, const PortProgram& port,
              const std::vector<std::string>& patches, int map,
              const std::vector<std::string>& pwads = {});
  ~PortSession();
  PortSession(const PortSession&) = delete;
  PortSession& operator=(const PortSession&) = delete;

  // Empty once the server and the port run; otherwise what went wrong.
  const std::string& Failure() const { return failure_; }

  // Synthetic keys: one key by its X name ("F10"), or the characters of a text typed.
  bool Key(const std::string& keyName);
  bool Type(const std::string& text);
  // A key held down for a fifth of a second, so that a tic sees it (the game's buttons, such
  // as "use", are read from the keys held when a tic is built).
  bool HoldKey(const std::string& keyName);

  // The port still runs (it has not stopped on an error or crashed).
  bool Running();
  // The port's log holds that text (an error it reported).
  bool LogHolds(const std::string& text) const;

  // The window, once it is there.
  bool WindowShown(std::string& error);

  // The level once the game runs, paused (so nothing in the view moves: the lights, the
  // weapon) and the screen wipe over: the display once it has stayed the same for a second.
  std::optional<Frame> PausedLevel(std::string& error);

  // The port's own screenshot (Chocolate Doom's and Crispy Doom's: their configuration binds
  // its key): the 320 by 200 frame as palette indices. The port takes it on its next tic, never
  // while a prompt waits for an answer, and then shows the HUD message "screen shot"; this returns
  // once the display shows it.
  std::optional<PalettedPng> Screenshot(std::string& error);
  // The X display as the window shows it, colours 0xRRGGBB: the 320 by 200 frame, each pixel
  // the centre of its block where the window is larger.
  std::optional<Frame> Display(std::string& error);
  // The display once it differs from `before` above the status bar and the next capture
  // agrees with it there.
  std::optional<Frame> DisplayChangedFrom(const Frame& before, std::string& error);

  // The intermission the session's map ends in at once, pressed on ("use", Space) until a
  // finale's flat fills the screen; then the finale once its text is typed out (the display
  // unchanged for a second). None, with the reason, when the port stops on the way.
  std::optional<Frame> FinaleTypedOut(std::string& error);

  // What the port and the X server wrote, for a failure's message.
  std::string Logs() const;

 private:
  bool RunTool(const std::string& program, const std::vector<std::string>& arguments,
               double timeoutSeconds = 20);
  // The display once `agreeing` captures in a row agree above the status bar.
  std::optional<Frame> SettledDisplay(int agreeing, std::string& error);
  const PortProgram& program_;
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
