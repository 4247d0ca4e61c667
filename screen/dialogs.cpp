#include "platform/yes_no_keys.h"
#include "screen/screen_kit.h"

namespace screen {
namespace {

// The dialog windows: rectangle, then text area.
constexpr int kMessageLeft = 2, kMessageTop = 8, kMessageRight = 79, kMessageBottom = 17;
constexpr int kMessageTextLeft = 6, kMessageTextTop = 10, kMessageTextRight = 75,
              kMessageTextBottom = 15;
constexpr int kBusyLeft = 20, kBusyTop = 12, kBusyRight = 60, kBusyBottom = 17;
constexpr int kBusyTextLeft = 22, kBusyTextTop = 14, kBusyTextRight = 58, kBusyTextBottom = 15;
constexpr int kPromptSlot = 4;
constexpr int kPromptLeft = 20, kPromptTop = 9, kPromptRight = 60, kPromptBottom = 15;
constexpr int kPromptTextLeft = 24, kPromptTextTop = 11, kPromptTextRight = 56,
              kPromptTextBottom = 13;

constexpr int kToneHertz = 900;
constexpr double kToneTicks = 0.2;

}  // namespace

void ScreenKit::MessageBox(const std::string& title, const std::string& text) {
  const int slot = settings_.messageSlot;
  SaveRegion(slot, kMessageLeft, kMessageTop, kMessageRight, kMessageBottom);
  DrawWindow(kMessageLeft, kMessageTop, kMessageRight, kMessageBottom, 12, 4, 32, frame_);
  PrintTitle(title, kMessageLeft, kMessageRight, kMessageTop, 30, 4);
  (this->*BoxPrinterFunction())(text, kMessageTextLeft, kMessageTextTop, kMessageTextRight,
                                kMessageTextBottom, 14, 4);
  console_.speaker.Tone(kToneHertz, kToneTicks);
  WaitKey();
  RestoreRegion(slot, kMessageLeft, kMessageTop, kMessageRight, kMessageBottom);
}

void ScreenKit::ShowBusy(const std::string& text) {
  SaveRegion(settings_.busySlot, kBusyLeft, kBusyTop, kBusyRight, kBusyBottom);
  BusyWindow(text);
}

void ScreenKit::HideBusy() {
  RestoreRegion(settings_.busySlot, kBusyLeft, kBusyTop, kBusyRight, kBusyBottom);
}

void ScreenKit::BusyWindow(const std::string& text) {
  DrawWindow(kBusyLeft, kBusyTop, kBusyRight, kBusyBottom, 14, 2, 32, frame_);
  (this->*BoxPrinterFunction())(text, kBusyTextLeft, kBusyTextTop, kBusyTextRight, kBusyTextBottom,
                                15, 2);
}

void ScreenKit::PromptWindow(const std::string& title) {
  DrawWindow(kPromptLeft, kPromptTop, kPromptRight, kPromptBottom, 10, 2, 32, frame_);
  PrintTitle(title, kPromptLeft, kPromptRight, kPromptTop, 15, 2);
}

bool ScreenKit::AskYesNo(const std::string& title, const std::string& question) {
  SaveRegion(kPromptSlot, kPromptLeft, kPromptTop, kPromptRight, kPromptBottom);
  PromptWindow(title);
  PrintArea(question, kPromptTextLeft, kPromptTextTop, kPromptTextRight, kPromptTextBottom, 15, 2);
  // A key typed before the question appeared is not taken as its answer.
  console_.keyboard.ReadKey();
  platform::YesNoAnswer answer = platform::YesNoAnswer::kNone;
  while (answer == platform::YesNoAnswer::kNone) {
    answer = platform::YesNoAnswerOf(console_.keyboard.ReadKey());
  }
  RestoreRegion(kPromptSlot, kPromptLeft, kPromptTop, kPromptRight, kPromptBottom);
  return answer == platform::YesNoAnswer::kYes;
}

void ScreenKit::WaitKey() {
  platform::Keyboard& keyboard = console_.keyboard;
  keyboard.ReadKey();
  while (!keyboard.KeyWaiting()) {
  }
  keyboard.ReadKey();
}

bool ScreenKit::InsertModeOn() {
  return console_.keyboard.InsertActive();
}

std::string ScreenKit::PromptLine(const std::string& title, const std::string& allowed,
                                  int maxLength, const std::string& text) {
  SaveRegion(kPromptSlot, kPromptLeft, kPromptTop, kPromptRight, kPromptBottom);
  PromptWindow(title);
  std::string answer = EditBox(kPromptTextLeft, kPromptTextTop, kPromptTextRight, kPromptTextBottom,
                               15, 2, text, maxLength, allowed);
  RestoreRegion(kPromptSlot, kPromptLeft, kPromptTop, kPromptRight, kPromptBottom);
  return answer;
}

}  // namespace screen
