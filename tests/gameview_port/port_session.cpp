/*
 * Runs a source port on a private X server and reads back what it draws. The constructor starts
 * Xvfb, learns its display number through a pipe, writes the port's configuration and starts the
 * port on that display. From then on xdotool sends the keys and import captures the screen, each
 * as a separate short-lived program. The waiting methods capture again and again until the picture
 * settles or changes, comparing only the rows above the status bar. Callers look at Failure()
 * first, since a constructor that gives up leaves the later parts unstarted.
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

// The size of the Frames that Display hands out; a larger window is sampled down to it.
constexpr int kFrameWidth = 320;
constexpr int kFrameHeight = 200;

constexpr const char* kProgramFolders[] = {"/usr/games", "/usr/bin", "/bin", "/usr/local/games",
                                           "/usr/local/bin"};

// The folders are tried in their listed order and the first executable match is taken. An empty
// result means that the program was not found.
std::string FindProgram(const std::string& name) {
  for (const char* folder : kProgramFolders) {
    const std::string path = std::string(folder) + "/" + name;
    if (access(path.c_str(), X_OK) == 0) return path;
  }
  return {};
}

// The display number the X server writes to its -displayfd once it takes connections.
std::string ReadDisplayNumber(int fd, milliseconds timeout) {
  std::string number;
  const auto deadline = Clock::now() + timeout;
  // Polling in slices of 100 ms keeps the deadline in force while nothing arrives. One byte is
  // read at a time up to the newline; digits without a newline do not count, so a server that ends
  // early gives an empty result.
  while (Clock::now() < deadline) {
    pollfd wait{fd, POLLIN, 0};
    if (poll(&wait, 1, 100) <= 0) continue;
    char c = 0;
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

// Keeps the last 2000 bytes at most, where a program's final error stands. A missing file becomes
// a line of the message, so Logs can be called after any failure.
std::string TailOf(const std::string& path) {
  if (!support::PathExists(path)) return "(no " + path + ")\n";
  const std::string text = support::ReadFileBytes(path);
  constexpr std::size_t kTail = 2000;
  return "--- " + path + ":\n" + (text.size() > kTail ? text.substr(text.size() - kTail) : text);
}

}  // namespace

std::string PortSession::SkipMessage(const PortProgram& port) {
  const std::string why = WhyItCannotRun(port);
  if (why.empty()) return why;
  return std::string(port.program) + " cannot run here (" + why +
         "; .ci/install-packages port installs the ports, freedoom and xvfb)";
}

// Collects everything that is missing instead of stopping at the first. Each name brings its own
// leading space, so a lone gap reads "missing: Xvfb".
std::string PortSession::WhyItCannotRun(const PortProgram& port) {
  std::string missing;
  if (FindProgram(std::string(port.program)).empty()) missing += " " + std::string(port.program);
  if (FindProgram("Xvfb").empty()) missing += " Xvfb";
  if (!support::PathExists(kIwad)) missing += std::string(" ") + kIwad;
  return missing.empty() ? "" : "missing:" + missing;
}

// An empty patch name becomes an empty list, so that no -deh is passed; otherwise the port would
// be given an empty file name.
PortSession::PortSession(const std::string& folder, const std::string& patch)
    : PortSession(folder, ChocolateDoom(),
                  patch.empty() ? std::vector<std::string>{} : std::vector<std::string>{patch}, 1) {
}

// Each step needs the one before it, so the first failure sets failure_ and returns with port_
// still null. The session keeps a reference to the port's description, not a copy, so that object
// has to outlive it.
PortSession::PortSession(const std::string& folder, const PortProgram& port,
                         const std::vector<std::string>& patches, int map,
                         const std::vector<std::string>& pwads)
    : program_(port), folder_(folder) {
  for (const char* tool : {"xdotool", "import"}) {
    if (FindProgram(tool).empty()) {
      failure_ = std::string(tool) + " is not installed (.ci/install-packages port installs it)";
      return;
    }
  }
  // Close-on-exec keeps both ends out of programs started later. The server's arguments name
  // descriptor 3, so the write end has to reach it under that number.
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) {
    failure_ = "no pipe for the X server's display number";
    return;
  }
  server_ = std::make_unique<BackgroundProcess>(BackgroundProcess::Start{
      FindProgram("Xvfb"),
      {"-displayfd", "3", "-screen", "0",
       std::to_string(port.screenWidth) + "x" + std::to_string(port.screenHeight) + "x24",
       "-nolisten", "tcp", "-noreset"},
      {"PATH=/usr/bin:/bin"},
      folder_,
      folder_ + "/xvfb.log",
      ends[1]});
  // The session's own copy of the write end must go before reading. While it is open, the pipe
  // never reports its end, and a server that died at once would cost the full 15 s.
  close(ends[1]);
  const std::string number = ReadDisplayNumber(ends[0], milliseconds(15000));
  close(ends[0]);
  if (number.empty()) {
    failure_ = "the X server gave no display number";
    return;
  }
  display_ = ":" + number;

  const std::string config = folder_ + "/" + std::string(port.configFile);
  support::WriteFileBytes(config, std::string(port.config));
  std::vector<std::string> arguments = {"-iwad", kIwad};
  if (port.extraConfig) {
    support::WriteFileBytes(folder_ + "/default.cfg", "");
    arguments.insert(arguments.end(),
                     {"-config", folder_ + "/default.cfg", "-extraconfig", config, "-nograbmouse"});
  } else {
    arguments.insert(arguments.end(), {"-config", config});
  }
  arguments.insert(arguments.end(), {"-warp", std::to_string(map), "-skill", "3", "-nomonsters",
                                     "-nosound", "-nomusic"});
  for (std::string_view option : port.options) arguments.emplace_back(option);
  // One -file, and below it one -deh, takes all the names that follow up to the next option, so
  // the lists go in whole and in the caller's order.
  if (!pwads.empty()) {
    arguments.push_back("-file");
    arguments.insert(arguments.end(), pwads.begin(), pwads.end());
  }
  if (!patches.empty()) {
    arguments.push_back("-deh");
    arguments.insert(arguments.end(), patches.begin(), patches.end());
  }
  // Only these variables are passed on. HOME is the session's folder, which keeps the user's own
  // settings out, and the dummy audio driver spares SDL a sound device.
  port_ = std::make_unique<BackgroundProcess>(BackgroundProcess::Start{
      FindProgram(std::string(port.program)),
      arguments,
      {"HOME=" + folder_, "DISPLAY=" + display_, "SDL_AUDIODRIVER=dummy", "PATH=/usr/bin:/bin"},
      folder_,
      folder_ + "/port.log"});
  if (!port_->Started()) failure_ = "the port could not be started";
}

// The port goes before the server, so that its display outlasts it.
PortSession::~PortSession() {
  port_.reset();
  server_.reset();
}

// Goes through env so that DISPLAY is set for this one program, as in env DISPLAY=:5
// /usr/bin/xdotool key F10. A run that exceeds its time limit counts as failed, just like a
// nonzero exit status.
bool PortSession::RunTool(const std::string& program, const std::vector<std::string>& arguments,
                          double timeoutSeconds) {
  std::vector<std::string> withDisplay = {"DISPLAY=" + display_, FindProgram(program)};
  withDisplay.insert(withDisplay.end(), arguments.begin(), arguments.end());
  const support::ProgramResult run =
      support::RunProgram({"/usr/bin/env", withDisplay, "", folder_, timeoutSeconds});
  return run.exitStatus == 0 && !run.timedOut;
}

bool PortSession::Key(const std::string& keyName) {
  return RunTool("xdotool", {"key", keyName});
}

// The 40 ms between characters is longer than one tic (1/35 s, about 29 ms), which spreads the
// keys over separate tics.
bool PortSession::Type(const std::string& text) {
  return RunTool("xdotool", {"type", "--delay", "40", text});
}

// One xdotool call chains the press, the wait and the release, so that starting further processes
// does not lengthen the hold. The 0.2 s span seven tics.
bool PortSession::HoldKey(const std::string& keyName) {
  return RunTool("xdotool", {"keydown", keyName, "sleep", "0.2", "keyup", keyName});
}

// Also false when the constructor gave up before it created the port.
bool PortSession::Running() {
  return port_ && port_->Running();
}

bool PortSession::LogHolds(const std::string& text) const {
  const std::string path = folder_ + "/port.log";
  return support::PathExists(path) && support::ReadFileBytes(path).find(text) != std::string::npos;
}

// With --sync xdotool itself waits for a visible window of that name; the 60 s limit ends the wait
// if none comes.
bool PortSession::WindowShown(std::string& error) {
  // Keys reach the game once its window is there: SDL keeps them until the game loop runs.
  if (!RunTool("xdotool",
               {"search", "--sync", "--onlyvisible", "--name", std::string(program_.windowName)},
               60)) {
    error = "the port's window did not appear";
    return false;
  }
  return true;
}

// Pause is a toggle in the game, so calling this a second time on the same session would set the
// level moving again.
std::optional<Frame> PortSession::PausedLevel(std::string& error) {
  if (!WindowShown(error)) return std::nullopt;
  if (!Key("Pause")) {
    error = "xdotool could not press Pause";
    return std::nullopt;
  }
  constexpr int kCapturesInASecond = 5;
  return SettledDisplay(kCapturesInASecond, error);
}

std::optional<PalettedPng> PortSession::Screenshot(std::string& error) {
  if (!port_ || !port_->Running()) {
    error = "the port is not running";
    return std::nullopt;
  }
  // The port numbers its screenshots from 00 in the order taken. The counter follows it and goes
  // up only once a file has been read whole, so the folder must hold no earlier screenshots.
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
    ++screenshots_;
    // The PNG is already in hand; this wait is for the screen, so that the next capture or key
    // does not fall into the middle of the redraw.
    if (!SettledDisplay(2, error)) return std::nullopt;
    return png;
  }
  error = "the port wrote no screenshot " + path;
  return std::nullopt;
}

// Captures the root window, which is as large as the port's own, into one file that each call
// reuses.
std::optional<Frame> PortSession::Display(std::string& error) {
  const std::string path = folder_ + "/display.png";
  if (!RunTool("import", {"-window", "root", "png:" + path})) {
    error = "import could not capture the X display";
    return std::nullopt;
  }
  std::optional<Frame> screen = ReadColourPng(support::ReadFileBytes(path), error);
  if (!screen || (screen->width == kFrameWidth && screen->height == kFrameHeight)) return screen;
  // A frame pixel is a block of the window's: the one at its centre stands for it.
  Frame frame{kFrameWidth, kFrameHeight, {}};
  frame.pixels.reserve(static_cast<std::size_t>(kFrameWidth * kFrameHeight));
  for (int y = 0; y < kFrameHeight; ++y) {
    for (int x = 0; x < kFrameWidth; ++x) {
      // Integer arithmetic for the block's centre. On a 640 by 480 screen x 0 reads column 1 and x
      // 319 column 639, while y 0 reads row 1 and y 199 row 478, so the samples stay inside the
      // screen.
      frame.pixels.push_back(screen->At((2 * x + 1) * screen->width / (2 * kFrameWidth),
                                        (2 * y + 1) * screen->height / (2 * kFrameHeight)));
    }
  }
  return frame;
}

// Each capture is compared with the one before it, and a difference starts the count again at 1.
// With agreeing 2, captures A, B, B count 1, 1, 2 and the third is returned. The result is the
// latest capture, so its status bar is the newest too.
std::optional<Frame> PortSession::SettledDisplay(int agreeing, std::string& error) {
  std::optional<Frame> last;
  int inARow = 0;
  const auto deadline = Clock::now() + milliseconds(20000);
  while (Clock::now() < deadline) {
    std::optional<Frame> next = Display(error);
    if (!next) return std::nullopt;
    inARow = last && RowsAgree(*last, *next, 0, kStatusBarTop) ? inARow + 1 : 1;
    last = std::move(next);
    if (inARow >= agreeing) return last;
    std::this_thread::sleep_for(milliseconds(150));
  }
  error = "the display did not settle within 20 s";
  return std::nullopt;
}

// The caller has to capture `before` ahead of the key that causes the change. The 5 s cover only
// the wait for a first difference; settling has its own limit after that. A change that vanishes
// again can therefore return a frame equal to `before`.
std::optional<Frame> PortSession::DisplayChangedFrom(const Frame& before, std::string& error) {
  const auto deadline = Clock::now() + milliseconds(5000);
  while (Clock::now() < deadline) {
    std::optional<Frame> next = Display(error);
    if (!next) return std::nullopt;
    if (!RowsAgree(before, *next, 0, kStatusBarTop)) return SettledDisplay(2, error);
    std::this_thread::sleep_for(milliseconds(100));
  }
  error = "the display did not change within 5 s";
  return std::nullopt;
}

namespace {

// A finale's flat fills the screen: every pixel of the rows below its text (from row 136) is
// the one 64 pixels to its left, as a flat of 64 by 64 tiles it.
bool FlatBelowTheText(const Frame& frame) {
  constexpr int kFlatSize = 64;
  constexpr int kTop = 136;
  if (frame.height < kTop + 8) return false;
  for (int y = kTop; y < frame.height; ++y) {
    // Column 64 is held against 0, 128 against 64 and so on, which chains the comparison across
    // the full width.
    for (int x = kFlatSize; x < frame.width; ++x) {
      if (frame.At(x, y) != frame.At(x - kFlatSize, y)) return false;
    }
  }
  // A screen of one colour (a blank frame between the level and the intermission) repeats
  // every 64 pixels too; a flat's texture does not stay one colour.
  for (int y = kTop; y < frame.height; ++y) {
    // Column 0 is left out without loss: the tiling established above makes it equal to column 64,
    // which is looked at.
    for (int x = 1; x < frame.width; ++x) {
      if (frame.At(x, y) != frame.At(0, kTop)) return true;
    }
  }
  return false;
}

}  // namespace

std::optional<Frame> PortSession::FinaleTypedOut(std::string& error) {
  if (!WindowShown(error)) return std::nullopt;
  // DOOM II's finale goes on to the next map at a button held once it has run 50 tics
  // (F_Ticker), so the presses end as soon as its flat shows.
  const auto deadline = Clock::now() + milliseconds(40000);
  bool flat = false;
  while (!flat && Clock::now() < deadline) {
    // Asked on every round, so that a port that stopped is reported as such and not as a missing
    // flat 40 s later.
    if (!Running()) {
      error = "the port ended before the finale";
      return std::nullopt;
    }
    if (!HoldKey("space")) {
      error = "xdotool could not press Space";
      return std::nullopt;
    }
    // Up to eight looks leave at least 1.2 s after each press for the screen to change, and the
    // first one that finds the flat ends both loops before another press.
    for (int look = 0; look < 8 && !flat; ++look) {
      std::this_thread::sleep_for(milliseconds(150));
      std::optional<Frame> shown = Display(error);
      if (!shown) return std::nullopt;
      flat = FlatBelowTheText(*shown);
    }
  }
  if (!flat) {
    error = "no finale's flat within 40 s";
    return std::nullopt;
  }
  // Three tics a character: a settled display of a second is the text typed out.
  constexpr int kCapturesInASecond = 5;
  // Three tics are about 86 ms, less than the 150 ms between captures, so text still being typed
  // changes from one to the next. Asking for five in a row covers a space or line end, which shows
  // nothing new.
  return SettledDisplay(kCapturesInASecond, error);
}

std::string PortSession::Logs() const {
  return TailOf(folder_ + "/port.log") + TailOf(folder_ + "/xvfb.log");
}

// The row `bottom` itself is not compared. Frames of different sizes, or a bottom beyond the
// frame, count as disagreeing, while an empty range of rows agrees.
bool RowsAgree(const Frame& a, const Frame& b, int top, int bottom) {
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
    // Worked values: 3 becomes 4 and stays 4, 127 becomes 128, 128 is left alone, and 255 loses
    // its low bits to give 252. Pure red thus comes out as 0xFC0000.
    const std::uint32_t corrected = value < 128 ? value + 1 : value;
    return corrected & ~3u;
  };
  return channel(red) << 16 | channel(green) << 8 | channel(blue);
}

}  // namespace gameview_port
