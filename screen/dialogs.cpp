/*
 * Shows the message box, the busy box and the prompts over whatever is on the screen. Each modal
 * window follows one path: save the region, draw, wait for keys, restore the same region from the
 * same slot. The busy box splits that path over two calls, ShowBusy and HideBusy, so that the
 * program can work in between. The line prompts leave the typing to the edit box and only put the
 * window around it.
 */
#include "screen/dialogs.h"

#include "platform/text_colours.h"
#include "platform/yes_no_keys.h"

namespace screen {
namespace {

// The dialog windows: rectangle, then text area.
constexpr int kMessageLeft = 2, kMessageTop = 8, kMessageRight = 79, kMessageBottom = 17;
constexpr int kMessageTextLeft = 6, kMessageTextTop = 10, kMessageTextRight = 75,
              kMessageTextBottom = 15;
constexpr int kBusyLeft = 20, kBusyTop = 12, kBusyRight = 60, kBusyBottom = 17;
constexpr int kBusyTextLeft = 22, kBusyTextTop = 14, kBusyTextRight = 58, kBusyTextBottom = 15;
// Shared by the question and both line prompts, so only one of them can be open at a time. It
// differs from the message and busy slots of both DialogSettings presets (2 and 5, 1 and 0), which
// lets those boxes overlap a prompt.
constexpr int kPromptSlot = 4;
constexpr int kPromptLeft = 20, kPromptTop = 9, kPromptRight = 60, kPromptBottom = 15;
constexpr int kPromptTextLeft = 24, kPromptTextTop = 11, kPromptTextRight = 56,
              kPromptTextBottom = 13;

// Their colours: the message box in red with a blinking title, the busy box and the question
// window in green.
using platform::kGreen, platform::kLightGreen, platform::kLightRed, platform::kRed,
    platform::kWhite, platform::kYellow;
constexpr int kMessageTitle = platform::Blinking(kYellow);

constexpr int kToneHertz = 900;
constexpr double kToneTicks = 0.2;

}  // namespace

// Only references to the drawing layer and the devices are kept, so these must outlive the object.
Dialogs::Dialogs(Drawing& drawing, const platform::Console& console, DialogSettings settings)
    : drawing_(drawing),
      keyboard_(console.keyboard),
      clock_(console.clock),
      speaker_(console.speaker),
      settings_(settings) {}

// Used by the message and busy boxes only; AskYesNo prints its question with PrintArea whatever
// the setting.
void Dialogs::PrintBoxText(const std::string& text, int left, int top, int right, int bottom,
                           int fg, int bg) {
  if (settings_.boxPrinter == BoxPrinter::kPrintLines) {
    drawing_.PrintLines(text, left, top, right, bottom, fg, bg);
  } else {
    drawing_.PrintArea(text, left, top, right, bottom, fg, bg);
  }
}

void Dialogs::ShowHelp(HelpMode mode) {
  // Calling an empty std::function would throw, hence the test.
  if (helpHook_) helpHook_(mode);
}

void Dialogs::MessageBox(const std::string& title, const std::string& text) {
  const int slot = settings_.messageSlot;
  // Has to come before the drawing, or the box itself would be saved and put back.
  drawing_.SaveRegion(slot, kMessageLeft, kMessageTop, kMessageRight, kMessageBottom);
  drawing_.DrawWindow(kMessageLeft, kMessageTop, kMessageRight, kMessageBottom, kLightRed, kRed,
                      ' ', drawing_.FrameCharacters());
  drawing_.PrintTitle(title, kMessageLeft, kMessageRight, kMessageTop, kMessageTitle, kRed);
  PrintBoxText(text, kMessageTextLeft, kMessageTextTop, kMessageTextRight, kMessageTextBottom,
               kYellow, kRed);
  Tone();
  WaitKey();
  drawing_.RestoreRegion(slot, kMessageLeft, kMessageTop, kMessageRight, kMessageBottom);
}

void Dialogs::Tone() {
  speaker_.Tone(kToneHertz, kToneTicks);
}

// Returns at once with the box on screen. To change the text while it is up, call BusyWindow: a
// second ShowBusy would save the box over the screen kept in the slot.
void Dialogs::ShowBusy(const std::string& text) {
  drawing_.SaveRegion(settings_.busySlot, kBusyLeft, kBusyTop, kBusyRight, kBusyBottom);
  BusyWindow(text);
}

// Needs an earlier ShowBusy, whose saved region it puts back.
void Dialogs::HideBusy() {
  drawing_.RestoreRegion(settings_.busySlot, kBusyLeft, kBusyTop, kBusyRight, kBusyBottom);
}

void Dialogs::BusyWindow(const std::string& text) {
  drawing_.DrawWindow(kBusyLeft, kBusyTop, kBusyRight, kBusyBottom, kYellow, kGreen, ' ',
                      drawing_.FrameCharacters());
  PrintBoxText(text, kBusyTextLeft, kBusyTextTop, kBusyTextRight, kBusyTextBottom, kWhite, kGreen);
}

void Dialogs::PromptWindow(const std::string& title) {
  drawing_.DrawWindow(kPromptLeft, kPromptTop, kPromptRight, kPromptBottom, kLightGreen, kGreen,
                      ' ', drawing_.FrameCharacters());
  drawing_.PrintTitle(title, kPromptLeft, kPromptRight, kPromptTop, kWhite, kGreen);
}

bool Dialogs::AskYesNo(const std::string& title, const std::string& question) {
  drawing_.SaveRegion(kPromptSlot, kPromptLeft, kPromptTop, kPromptRight, kPromptBottom);
  PromptWindow(title);
  drawing_.PrintArea(question, kPromptTextLeft, kPromptTextTop, kPromptTextRight, kPromptTextBottom,
                     kWhite, kGreen);
  // A key typed before the question appeared is not taken as its answer.
  keyboard_.ReadKey();
  platform::YesNoAnswer answer = platform::YesNoAnswer::kNone;
  // Other keys, and a wait that ends without a key, give kNone and go round again: x waits on,
  // then n ends the loop and returns false.
  while (answer == platform::YesNoAnswer::kNone) {
    keyboard_.WaitForKey(platform::Keyboard::kNoDeadline);
    answer = platform::YesNoAnswerOf(keyboard_.ReadKey());
  }
  drawing_.RestoreRegion(kPromptSlot, kPromptLeft, kPromptTop, kPromptRight, kPromptBottom);
  return answer == platform::YesNoAnswer::kYes;
}

// The first read drops a key pressed before the window appeared. The wait may end with no key
// there, so KeyWaiting decides, and the last read takes the key away from whoever reads next.
void Dialogs::WaitKey() {
  keyboard_.ReadKey();
  do {
    keyboard_.WaitForKey(platform::Keyboard::kNoDeadline);
  } while (!keyboard_.KeyWaiting());
  keyboard_.ReadKey();
}

bool Dialogs::InsertModeOn() {
  return keyboard_.InsertActive();
}

std::string Dialogs::PromptLine(const std::string& title, const std::string& allowed, int maxLength,
                                const std::string& text) {
  drawing_.SaveRegion(kPromptSlot, kPromptLeft, kPromptTop, kPromptRight, kPromptBottom);
  PromptWindow(title);
  // The window is removed after ESCAPE as well as ENTER, and the answer is passed on untouched, so
  // callers must check for the ESCAPE text.
  std::string answer = EditBox(kPromptTextLeft, kPromptTextTop, kPromptTextRight, kPromptTextBottom,
                               kWhite, kGreen, text, maxLength, allowed);
  drawing_.RestoreRegion(kPromptSlot, kPromptLeft, kPromptTop, kPromptRight, kPromptBottom);
  return answer;
}

std::optional<std::u32string> Dialogs::PromptCharacters(const std::string& title, int maxLength,
                                                        const std::u32string& text) {
  drawing_.SaveRegion(kPromptSlot, kPromptLeft, kPromptTop, kPromptRight, kPromptBottom);
  PromptWindow(title);
  // ESCAPE is an empty optional here, which keeps it apart from an empty text confirmed with
  // ENTER.
  std::optional<std::u32string> answer =
      EditCharacters(kPromptTextLeft, kPromptTextTop, kPromptTextRight, kPromptTextBottom, kWhite,
                     kGreen, text, maxLength);
  drawing_.RestoreRegion(kPromptSlot, kPromptLeft, kPromptTop, kPromptRight, kPromptBottom);
  return answer;
}

}  // namespace screen
