#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// One key event of the Windows console, with the fields of its KEY_EVENT_RECORD. Kept free
// of <windows.h> so that the mapping runs and is tested on every system.
struct ConsoleKeyEvent {
  bool keyDown = true;
  std::uint16_t repeatCount = 1;
  std::uint16_t virtualKey = 0;
  std::uint16_t scanCode = 0;
  char16_t character = 0;  // one UTF-16 code unit, 0 for none
  std::uint32_t controlState = 0;
};

// The virtual key codes and control state bits the mapping looks at (Windows' own values).
namespace vk {
inline constexpr std::uint16_t kBack = 0x08, kTab = 0x09, kReturn = 0x0D, kShift = 0x10;
inline constexpr std::uint16_t kControl = 0x11, kMenu = 0x12, kEscape = 0x1B;
inline constexpr std::uint16_t kPrior = 0x21, kNext = 0x22, kEnd = 0x23, kHome = 0x24;
inline constexpr std::uint16_t kLeft = 0x25, kUp = 0x26, kRight = 0x27, kDown = 0x28;
inline constexpr std::uint16_t kInsert = 0x2D, kDelete = 0x2E, kDigit0 = 0x30;
inline constexpr std::uint16_t kNumpad0 = 0x60, kF1 = 0x70, kF12 = 0x7B;
}  // namespace vk

namespace control_state {
inline constexpr std::uint32_t kRightAlt = 0x0001, kLeftAlt = 0x0002, kRightCtrl = 0x0004;
inline constexpr std::uint32_t kLeftCtrl = 0x0008, kShift = 0x0010, kNumLock = 0x0020;
inline constexpr std::uint32_t kEnhancedKey = 0x0100;
}  // namespace control_state

// Turns console key events into the DOS key texts (see platform::key), as the BIOS gave them:
// F1 to F12, the cursor block and the grey keys as extended keys (Ctrl+F1 on its own code),
// ENTER, ESCAPE and BACKSPACE with their Ctrl forms CTRL+ENTER (10) and CTRL+BACKSPACE (127),
// Ctrl+letters as their control codes, and typed characters as typed characters (UTF-8 beyond
// ASCII; a character beyond 16 bits comes as its two UTF-16 halves, one event each).
//
// Alt with keypad digits builds a character code while Alt is held, as on DOS: the code,
// modulo 256, comes as its key::Byte text when Alt is released (code 0 gives nothing), and the
// character the console itself delivers with that release is then ignored. A character
// delivered with an Alt release after no keypad digits (the console composed it elsewhere) is
// taken as typed.
// Alt with the digits of the top row works as on a terminal: up to three digits give the code
// (1 to 255), taken after the third digit or when any other key comes.
class ConsoleKeyMapper {
 public:
  // Appends the key texts of one event to keys (one per repeat of a held key).
  void Map(const ConsoleKeyEvent& event, std::vector<std::string>& keys);

 private:
  void KeyDown(const ConsoleKeyEvent& event, std::vector<std::string>& keys);
  void AltReleased(const ConsoleKeyEvent& event, std::vector<std::string>& keys);
  void FinishAltNumber(std::vector<std::string>& keys);
  // A typed UTF-16 code unit: a character, or the first half of one.
  void TypeCharacter(char16_t unit, std::vector<std::string>& keys);

  void AddAltDigit(int digit, bool fromKeypad, std::vector<std::string>& keys);

  // The Alt+digits code being typed: its digits so far and their value.
  int altDigitCount_ = 0;
  int altValue_ = 0;
  bool altDigitsFromKeypad_ = false;
  // The first half of a character beyond 16 bits, until its second half comes.
  char16_t highSurrogate_ = 0;
};

}  // namespace platform
