/*
 * Runs the port under a private X server and watches it from outside: keys go in through xdotool,
 * frames come out through import or the port's own PNG files. The constructor starts the server
 * first, because the port needs its display number, and leaves any problem in failure_, which
 * callers have to check before they use the session. No key press reports when it has taken
 * effect, so the waiting methods poll against a deadline until the display changes or settles.
 * Their comparisons stop at the status bar, which moves even in a quiet scene.
 */
#include "port_session.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "support/file_bytes.h"
#include "support/run_program.h"

namespace gameview_port {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Searched in this order, whatever the caller's PATH says; the first executable match wins.
constexpr const char* kProgramFolders[] = {"/usr/games", "/usr/bin", "/bin", "/usr/local/games",
                                           "/usr/local/bin"};

std::string FindProgram(const std::string& name) {
  for (const char* folder : kProgramFolders) {
    const std::string path = std::string(folder) + "/" + name;
    if (access(path.c_str(), X_OK) == 0) return path;
  }
  return {};
}

// The port's own settings: a window exactly the frame's size, screenshots as paletted PNGs,
// PrtSc (key code 126) to take one, and no text screen on quitting.
constexpr const char* kExtraConfig =
    "fullscreen 0\n"
    "aspect_ratio_correct 0\n"
    "window_width 320\n"
    "window_height 200\n"
    "png_screenshots 1\n"
    "key_menu_screenshot 126\n"
    "show_endoom 0\n";

// The display number the X server writes to its -displayfd once it takes connections.
std::string ReadDisplayNumber(int fd, milliseconds timeout) {
  std::string number;
  const auto deadline = Clock::now() + timeout;
  while (Clock::now() < deadline) {
    pollfd wait{fd, POLLIN, 0};
    // Waiting in slices of 100 ms lets the loop look at the deadline again when nothing arrives.
    if (poll(&wait, 1, 100) <= 0) continue;
    char c = 0;
    // End of file before the newline means the writer is gone, so the digits read so far are
    // dropped. A whole line such as "99" and its newline gives "99".
    if (read(fd, &c, 1) != 1) break;
    if (c == '\n') return number;
    number.push_back(c);
  }
  return {};
}

// The name the port gives its screenshot of that number.
std::string ScreenshotName(int number) {
  // Two digits at least: 7 gives DOOM07.png and 12 gives DOOM12.png.
  return std::string("DOOM") + (number < 10 ? "0" : "") + std::to_string(number) + ".png";
}

std::string TailOf(const std::string& path) {
  if (!support::PathExists(path)) return "(no " + path + ")\n";
  const std::string text = support::ReadFileBytes(path);
  // Only the last 2000 bytes are kept, as the end of a log is nearest to the failure.
  constexpr std::size_t kTail = 2000;
  return "--- " + path + ":\n" + (text.size() > kTail ? text.substr(text.size() - kTail) : text);
}

}  // namespace

std::string PortSession::SkipMessage() {
  const std::string why = WhyItCannotRun();
  if (why.empty()) return why;
  return "the port cannot run here (" + why +
         "; .ci/install-packages port installs chocolate-doom, freedoom and xvfb)";
}

std::string PortSession::WhyItCannotRun() {
  std::string missing;
  if (FindProgram("chocolate-doom").empty()) missing += " chocolate-doom";
  if (FindProgram("Xvfb").empty()) missing += " Xvfb";
  if (!support::PathExists(kIwad)) missing += std::string(" ") + kIwad;
  // Each name brings its own leading space, so with just Xvfb absent this gives "missing: Xvfb".
  return missing.empty() ? "" : "missing:" + missing;
}

PortSession::PortSession(const std::string& folder, const std::string& patch) : folder_(folder) {
  // These two are checked here and not in WhyItCannotRun, so a machine without them gets a
  // failure, where one without the port gets a skip.
  for (const char* tool : {"xdotool", "import"}) {
    if (FindProgram(tool).empty()) {
      failure_ = std::string(tool) + " is not installed (.ci/install-packages port installs it)";
      return;
    }
  }
  int ends[2];
  // Close-on-exec keeps both ends from leaking into other programs this process starts. The server
  // has to find the write end as descriptor 3, the number given to -displayfd.
  if (pipe2(ends, O_CLOEXEC) != 0) {
    failure_ = "no pipe for the X server's display number";
    return;
  }
  server_ = std::make_unique<BackgroundProcess>(BackgroundProcess::Start{
      FindProgram("Xvfb"),
      {"-displayfd", "3", "-screen", "0", "320x200x24", "-nolisten", "tcp", "-noreset"},
      {"PATH=/usr/bin:/bin"},
      folder_,
      folder_ + "/xvfb.log",
      ends[1]});
  // Our copy of the write end has to go before the read: while it is open, a server that dies
  // gives no end of file, and the wait would last the full 15 s.
  close(ends[1]);
  const std::string number = ReadDisplayNumber(ends[0], milliseconds(15000));
  close(ends[0]);
  if (number.empty()) {
    failure_ = "the X server gave no display number";
    return;
  }
  display_ = ":" + number;

  support::WriteFileBytes(folder_ + "/default.cfg", "");
  support::WriteFileBytes(folder_ + "/chocolate-doom.cfg", kExtraConfig);
  std::vector<std::string> arguments = {"-iwad",        kIwad,
                                        "-config",      folder_ + "/default.cfg",
                                        "-extraconfig", folder_ + "/chocolate-doom.cfg",
                                        "-warp",        "1",
                                        "-skill",       "3",
                                        "-nomonsters",  "-nosound",
                                        "-nomusic",     "-nograbmouse",
                                        "-window"};
  if (!patch.empty()) {
    arguments.push_back("-deh");
    arguments.push_back(patch);
  }
  port_ = std::make_unique<BackgroundProcess>(BackgroundProcess::Start{
      FindProgram("chocolate-doom"),
      arguments,
      {"HOME=" + folder_, "DISPLAY=" + display_, "SDL_AUDIODRIVER=dummy", "PATH=/usr/bin:/bin"},
      folder_,
      folder_ + "/port.log"});
  // This tells only that the process was started; PausedLevel is what waits for its window.
  if (!port_->Started()) failure_ = "the port could not be started";
}

PortSession::~PortSession() {
  // The port is a client of the server, so it goes first; the other way round it would lose its
  // display while still running.
  port_.reset();
  server_.reset();
}

bool PortSession::RunTool(const std::string& program, const std::vector<std::string>& arguments,
                          double timeoutSeconds) {
  // env sets DISPLAY for the tool alone and then runs it by its full path.
  std::vector<std::string> withDisplay = {"DISPLAY=" + display_, FindProgram(program)};
  withDisplay.insert(withDisplay.end(), arguments.begin(), arguments.end());
  const support::ProgramResult run =
      support::RunProgram({"/usr/bin/env", withDisplay, "", folder_, timeoutSeconds});
  return run.exitStatus == 0 && !run.timedOut;
}

bool PortSession::Key(const std::string& keyName) {
  return RunTool("xdotool", {"key", keyName});
}

bool PortSession::Type(const std::string& text) {
  return RunTool("xdotool", {"type", "--delay", "40", text});
}

// The search blocks until a visible window matches, hence 60 s here instead of RunTool's default
// of 20.
std::optional<Frame> PortSession::PausedLevel(std::string& error) {
  // Keys reach the game once its window is there: SDL keeps them until the game loop runs.
  if (!RunTool("xdotool", {"search", "--sync", "--onlyvisible", "--name", "Chocolate Doom"}, 60)) {
    error = "the port's window did not appear";
    return std::nullopt;
  }
  if (!Key("Pause")) {
    error = "xdotool could not press Pause";
    return std::nullopt;
  }
  // Five captures have four pauses of 150 ms between them, 0.6 s, and the captures themselves take
  // the rest.
  constexpr int kCapturesInASecond = 5;
  return SettledDisplay(kCapturesInASecond, error);
}

std::optional<PalettedPng> PortSession::Screenshot(std::string& error) {
  if (!port_ || !port_->Running()) {
    error = "the port is not running";
    return std::nullopt;
  }
  // screenshots_ is the number of the next file, starting with DOOM00.png. It has to keep step
  // with the port's own numbering, so the folder must start without such files and screenshots
  // must be taken through this method alone.
  const std::string path = folder_ + "/" + ScreenshotName(screenshots_);
  if (!Key("Print")) {
    error = "xdotool could not press PrtSc";
    return std::nullopt;
  }
  const auto deadline = Clock::now() + milliseconds(3000);
  while (Clock::now() < deadline) {
    std::this_thread::sleep_for(milliseconds(50));
    if (!support::PathExists(path)) continue;
    std::optional<PalettedPng> png = ReadPalettedPng(support::ReadFileBytes(path), error);
    if (!png) continue;  // still being written
    // Counted before the wait below can fail, so that a later call looks for the following name.
    ++screenshots_;
    if (!SettledDisplay(2, error)) return std::nullopt;
    return png;
  }
  error = "the port wrote no screenshot " + path;
  return std::nullopt;
}

std::optional<Frame> PortSession::Display(std::string& error) {
  // Each capture overwrites the same file; the frame returned is read from it at once.
  const std::string path = folder_ + "/display.png";
  if (!RunTool("import", {"-window", "root", "png:" + path})) {
    error = "import could not capture the X display";
    return std::nullopt;
  }
  return ReadColourPng(support::ReadFileBytes(path), error);
}

std::optional<Frame> PortSession::SettledDisplay(int agreeing, std::string& error) {
  std::optional<Frame> last;
  int inARow = 0;
  const auto deadline = Clock::now() + milliseconds(20000);
  while (Clock::now() < deadline) {
    std::optional<Frame> next = Display(error);
    if (!next) return std::nullopt;
    // A capture that differs sets the count to 1, not 0, because it begins a new row itself. With
    // `agreeing` 2, captures A, B, B count 1, 1, 2 and the third is returned.
    inARow = last && RowsAgree(*last, *next, 0, kStatusBarTop) ? inARow + 1 : 1;
    last = std::move(next);
    if (inARow >= agreeing) return last;
    std::this_thread::sleep_for(milliseconds(150));
  }
  error = "the display did not settle within 20 s";
  return std::nullopt;
}

std::optional<Frame> PortSession::DisplayChangedFrom(const Frame& before, std::string& error) {
  const auto deadline = Clock::now() + milliseconds(5000);
  while (Clock::now() < deadline) {
    std::optional<Frame> next = Display(error);
    if (!next) return std::nullopt;
    // The first differing capture may show a change half done, so the settled display is returned
    // instead. That one is not compared with `before` again.
    if (!RowsAgree(before, *next, 0, kStatusBarTop)) return SettledDisplay(2, error);
    std::this_thread::sleep_for(milliseconds(100));
  }
  error = "the display did not change within 5 s";
  return std::nullopt;
}

std::string PortSession::Logs() const {
  return TailOf(folder_ + "/port.log") + TailOf(folder_ + "/xvfb.log");
}

bool RowsAgree(const Frame& a, const Frame& b, int top, int bottom) {
  // Frames of unlike size, or a bottom past the last row, do not agree. An empty range of rows
  // does; top is not checked and must not be negative.
  if (a.width != b.width || a.height != b.height || bottom > a.height) return false;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < a.width; ++x) {
      if (a.At(x, y) != b.At(x, y)) return false;
    }
  }
  return true;
}

std::uint32_t DisplayedColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  const auto channel = [](std::uint32_t value) -> std::uint32_t {
    // For example 0 becomes 1 and then 0, 3 becomes 4 and stays 4, 127 becomes 128, and 255 is not
    // raised but ends as 252.
    const std::uint32_t corrected = value < 128 ? value + 1 : value;
    return corrected & ~3u;
  };
  return channel(red) << 16 | channel(green) << 8 | channel(blue);
}

}  // namespace gameview_port
