#include "platform/win32/console_session.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/terminal_colours.h"

namespace platform {
namespace {

std::atomic<WinConsoleSession*> gShowingSession{nullptr};

void GiveBackOnEnding(ConsoleEnding /*why*/) {
  if (WinConsoleSession* session = gShowingSession.load()) session->GiveBack();
}

void ShutdownAtExit() {
  if (WinConsoleSession* session = gShowingSession.load()) session->Shutdown();
}

// A console that cannot tell its colours answers with a table of zeros (all black); such a
// table must never be "put back".
bool IsRealColourTable(const ColourTable& table) {
  for (std::uint32_t colour : table) {
    if (colour != 0) return true;
  }
  return false;
}

constexpr double kTicksPerSecond = 18.2;

}  // namespace

WinConsoleSession::WinConsoleSession(ConsoleCalls& calls, Clock& timeOfDay,
                                     std::function<double()> steadyTime)
    : calls_(calls),
      steadyTime_(std::move(steadyTime)),
      display_(calls),
      keyboard_(calls, ConsoleKeyboard::Hooks{
                           [this] { StartIfNotStarted(); }, [this] { AtWaitPoint(); },
                           [this] { display_.WindowChanged(); }, [this] { return steadyTime_(); },
                           [this](double now) { return display_.NextBlinkChange(now); },
                           [this] { EndAsConsoleClosed(); }}),
      clock_(timeOfDay, [this] { ShowIfShowing(); }),
      speaker_([this](int hertz, double ticks) { Ring(hertz, ticks); }),
      palette_([this](int entry, int value) { SetPaletteEntry(entry, value); }) {
  paletteValues_.fill(-1);
}

WinConsoleSession::~WinConsoleSession() {
  Shutdown();
}

std::uint32_t WinConsoleSession::SessionInputMode(std::uint32_t original) {
  using namespace console_mode;
  // Quick edit (selecting with the mouse) and the insert mode of line editing stay the
  // user's; everything that edits, echoes or swallows keys is off.
  return kWindowInput | kExtendedFlags | (original & (kQuickEditMode | kInsertMode));
}

std::uint32_t WinConsoleSession::ColourOfPaletteValue(int value) {
  const ColourLevels levels = EgaColourLevels(value & 63);
  auto byte = [](int level) { return static_cast<std::uint32_t>((level * 255 + 500) / 1000); };
  return byte(levels.red) | byte(levels.green) << 8 | byte(levels.blue) << 16;
}

bool WinConsoleSession::Start() {
  if (state_ != State::kNotStarted) return state_ == State::kShowing;
  state_ = State::kNoConsole;
  if (gShowingSession.load() != nullptr) return false;
  input_ = calls_.StandardInput();
  usersBuffer_ = calls_.StandardOutput();
  if (input_ == nullptr || !calls_.GetMode(input_, usersInputMode_)) return false;
  // From here on keys come from the console's input even where nothing can be shown, so that a
  // program that asks something unseen still gets its answer instead of waiting for ever.
  keyboard_.Start(input_);
  std::uint32_t outputMode = 0;
  if (usersBuffer_ == nullptr || !calls_.GetMode(usersBuffer_, outputMode)) return false;
  colourTableKnown_ =
      calls_.GetColourTable(usersBuffer_, usersColours_) && IsRealColourTable(usersColours_);
  shownColours_ = usersColours_;
  ownBuffer_ = calls_.CreateScreenBuffer();
  if (ownBuffer_ == nullptr) return false;

  // The handler comes first, so that an ending at any later step still gives all back.
  {
    std::lock_guard<std::recursive_mutex> lock(givingBack_);
    givenBack_ = false;
    coloursChanged_ = false;
  }
  gShowingSession.store(this);
  calls_.SetEndingHandler(&GiveBackOnEnding);
  calls_.SetCursorVisible(ownBuffer_, false);
  if (!calls_.SetActiveScreenBuffer(ownBuffer_)) {
    calls_.SetEndingHandler(nullptr);
    gShowingSession.store(nullptr);
    givenBack_ = true;
    calls_.CloseHandle(ownBuffer_);
    ownBuffer_ = nullptr;
    return false;
  }
  calls_.SetMode(input_, SessionInputMode(usersInputMode_));
  state_ = State::kShowing;
  static const bool atExitRegistered = std::atexit(ShutdownAtExit) == 0;
  (void)atExitRegistered;
  ApplyPalette();
  display_.Open(ownBuffer_);
  display_.Show(screen_, steadyTime_());
  return true;
}

void WinConsoleSession::GiveBack() {
  std::lock_guard<std::recursive_mutex> lock(givingBack_);
  if (givenBack_) return;
  givenBack_ = true;
  // Through the own buffer, whose size and window nobody minds, while it is still active.
  if (coloursChanged_) calls_.SetColourTable(ownBuffer_, usersColours_);
  // A console that shows every buffer on one terminal (Wine's on a Unix terminal) neither
  // repaints the user's buffer nor shows its cursor when it is made active again: the own
  // buffer is blanked with its cursor shown first, so that nothing of the program stays there.
  // A console with buffers of their own never shows this.
  ConsoleWindow window;
  if (calls_.GetWindow(ownBuffer_, window) && window.columns > 0 && window.rows > 0) {
    const std::vector<ConsoleCell> blank(static_cast<std::size_t>(window.columns) * window.rows);
    calls_.WriteCells(ownBuffer_, blank, window.left, window.top, window.columns, window.rows);
  }
  calls_.SetCursorVisible(ownBuffer_, true);
  calls_.SetActiveScreenBuffer(usersBuffer_);
  calls_.SetMode(input_, usersInputMode_);
}

void WinConsoleSession::Present() {
  if (state_ == State::kNotStarted) Start();
  ShowIfShowing();
}

void WinConsoleSession::Shutdown() {
  if (state_ == State::kShowing) {
    {
      std::lock_guard<std::recursive_mutex> lock(givingBack_);
      GiveBack();
      calls_.SetEndingHandler(nullptr);
      gShowingSession.store(nullptr);
      calls_.CloseHandle(ownBuffer_);
      ownBuffer_ = nullptr;
    }
    display_.Close();
  }
  keyboard_.Stop();
  state_ = State::kEnded;
}

void WinConsoleSession::EndAsConsoleClosed() {
  Shutdown();
  calls_.EndAsConsoleClosed();
}

void WinConsoleSession::StartIfNotStarted() {
  if (state_ == State::kNotStarted) Start();
}

void WinConsoleSession::AtWaitPoint() {
  StartIfNotStarted();
  ShowIfShowing();
}

void WinConsoleSession::ShowIfShowing() {
  if (state_ == State::kShowing) display_.Show(screen_, steadyTime_());
}

void WinConsoleSession::Ring(int hertz, double ticks) {
  AtWaitPoint();
  if (state_ == State::kNoConsole || hertz <= 0 || ticks <= 0) return;
  calls_.Beep(hertz, static_cast<int>(std::lround(ticks * 1000 / kTicksPerSecond)));
}

void WinConsoleSession::SetPaletteEntry(int entry, int value) {
  if (entry < 0 || entry > 15) return;
  paletteValues_[entry] = value & 63;
  if (state_ == State::kShowing) ApplyPalette();
}

void WinConsoleSession::ApplyPalette() {
  if (!colourTableKnown_) return;
  ColourTable colours = usersColours_;
  for (int entry = 0; entry < 16; ++entry) {
    if (paletteValues_[entry] >= 0) colours[entry] = ColourOfPaletteValue(paletteValues_[entry]);
  }
  if (colours == shownColours_) return;
  std::lock_guard<std::recursive_mutex> lock(givingBack_);
  if (givenBack_) return;
  // Marked first: a table half set must still be put back.
  coloursChanged_ = true;
  if (calls_.SetColourTable(ownBuffer_, colours)) shownColours_ = colours;
}

}  // namespace platform
