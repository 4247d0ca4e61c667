#include "editor/fatal_error.h"

#include "platform/fatal_ending.h"
#include "platform/text_colours.h"
#include "screen/text_rules.h"

namespace editor {
namespace {

constexpr int kToneHertz = 900;
constexpr double kToneTicks = 2;

// Gives the terminal back, clears the console's screen, prints "PROGRAM TERMINATED DUE TO ERROR "
// and the code as one line, and beeps. The user's saved screen is not put back. Returns the
// exit status for the program to end with.
int FatalError(const platform::Console& console, const FatalErrorExit& exit, int code) {
  if (exit.releaseTerminal) exit.releaseTerminal();
  platform::TextScreen& screen = console.screen;
  screen.SetColours(platform::kLightGray, platform::kBlack);
  screen.Clear();
  screen.SetColours(platform::kLightRed, platform::kBlack);
  // Written piece by piece, so that nothing needs memory after memory ran out.
  for (char c : platform::kTerminatedText) screen.WriteCharacter(static_cast<unsigned char>(c));
  const std::string number = screen::NumText(static_cast<int16_t>(code));
  for (char c : number) screen.WriteCharacter(static_cast<unsigned char>(c));
  screen.PlaceCursor(1, screen.CursorRow() + 1);
  exit.messageStream() << platform::kTerminatedText << number << std::endl;
  console.speaker.Tone(kToneHertz, kToneTicks);
  return code;
}

}  // namespace

int RunGuarded(const platform::Console& console, const FatalErrorExit& exit,
               const std::function<void()>& body) {
  int code = 0;
  try {
    body();
    return 0;
  } catch (...) {
    code = platform::FailureCodeOf(std::current_exception());
  }
  return FatalError(console, exit, code);
}

}  // namespace editor
