#include "platform/win32/console_key_events.h"

#include <array>

#include "platform/devices.h"
#include "platform/unicode_text.h"

namespace platform {
namespace {

constexpr std::uint32_t kAlt = control_state::kLeftAlt | control_state::kRightAlt;
constexpr std::uint32_t kCtrl = control_state::kLeftCtrl | control_state::kRightCtrl;

bool IsHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Keys that only change the others (Shift, Ctrl, Alt, the locks, the Windows keys).
bool IsModifierKey(std::uint16_t virtualKey) {
  switch (virtualKey) {
    case vk::kShift:
    case vk::kControl:
    case vk::kMenu:
    case 0x14:  // Caps Lock
    case 0x5B:  // left Windows key
    case 0x5C:  // right Windows key
    case 0x90:  // Num Lock
    case 0x91:  // Scroll Lock
    case 0xA0:  // left and right Shift, Ctrl and Alt, where a console reports them apart
    case 0xA1:
    case 0xA2:
    case 0xA3:
    case 0xA4:
    case 0xA5:
      return true;
    default:
      return false;
  }
}

// The DOS scan code of a key that gives an extended key text; 0 for other keys.
int ExtendedScanCode(std::uint16_t virtualKey, bool ctrl) {
  static constexpr std::array<int, 12> kFunctionKeys = {key::kF1, key::kF2,  key::kF3,  key::kF4,
                                                        key::kF5, key::kF6,  key::kF7,  key::kF8,
                                                        key::kF9, key::kF10, key::kF11, key::kF12};
  if (virtualKey >= vk::kF1 && virtualKey <= vk::kF12) {
    if (virtualKey == vk::kF1 && ctrl) return key::kCtrlF1;
    return kFunctionKeys[virtualKey - vk::kF1];
  }
  switch (virtualKey) {
    case vk::kHome:
      return key::kHome;
    case vk::kUp:
      return key::kUp;
    case vk::kPrior:
      return key::kPgUp;
    case vk::kLeft:
      return key::kLeft;
    case vk::kRight:
      return key::kRight;
    case vk::kEnd:
      return key::kEnd;
    case vk::kDown:
      return key::kDown;
    case vk::kNext:
      return key::kPgDn;
    case vk::kInsert:
      return key::kIns;
    case vk::kDelete:
      return key::kDel;
    default:
      return 0;
  }
}

// The digit of a keypad key held with Alt, or -1. With Num Lock off the keypad digits arrive
// as the cursor keys they double as, told from the grey cursor block by their missing
// enhanced-key flag and known by their scan codes (the keyboard's own, which are the DOS ones).
int KeypadDigit(const ConsoleKeyEvent& event) {
  if (event.virtualKey >= vk::kNumpad0 && event.virtualKey <= vk::kNumpad0 + 9) {
    return event.virtualKey - vk::kNumpad0;
  }
  if (event.controlState & control_state::kEnhancedKey) return -1;
  // The keypad key of each digit, 0 to 9.
  static constexpr std::array<int, 10> kKeypadKeys = {
      key::kIns,     key::kEnd,   key::kDown, key::kPgDn, key::kLeft,
      key::kKeypad5, key::kRight, key::kHome, key::kUp,   key::kPgUp};
  for (std::size_t digit = 0; digit < kKeypadKeys.size(); ++digit) {
    if (event.scanCode == kKeypadKeys[digit]) return static_cast<int>(digit);
  }
  return -1;
}

}  // namespace

void ConsoleKeyMapper::Map(const ConsoleKeyEvent& event, std::vector<std::string>& keys) {
  if (!event.keyDown) {
    if (event.virtualKey == vk::kMenu) AltReleased(event, keys);
    return;
  }
  const int repeats = event.repeatCount == 0 ? 1 : event.repeatCount;
  for (int i = 0; i < repeats; ++i) KeyDown(event, keys);
}

void ConsoleKeyMapper::KeyDown(const ConsoleKeyEvent& event, std::vector<std::string>& keys) {
  if (IsModifierKey(event.virtualKey)) return;
  const bool ctrl = (event.controlState & kCtrl) != 0;
  // Ctrl with Alt is AltGr on many keyboards: its characters are typed characters.
  const bool altAlone = (event.controlState & kAlt) != 0 && !ctrl;
  if (altAlone) {
    const int keypadDigit = KeypadDigit(event);
    if (keypadDigit >= 0) {
      AddAltDigit(keypadDigit, true, keys);
      return;
    }
    if (event.virtualKey >= vk::kDigit0 && event.virtualKey <= vk::kDigit0 + 9) {
      AddAltDigit(event.virtualKey - vk::kDigit0, false, keys);
      return;
    }
  }
  FinishAltNumber(keys);
  if (const int scanCode = ExtendedScanCode(event.virtualKey, ctrl)) {
    keys.push_back(key::Extended(scanCode));
    return;
  }
  switch (event.virtualKey) {
    case vk::kReturn:
      keys.emplace_back(1, ctrl ? key::kCtrlEnter : key::kEnter);
      return;
    case vk::kBack:
      keys.emplace_back(1, ctrl ? key::kCtrlBackspace : key::kBackspace);
      return;
    case vk::kEscape:
      keys.emplace_back(1, key::kEscape);
      return;
    default:
      break;
  }
  TypeCharacter(event.character, keys);
}

void ConsoleKeyMapper::TypeCharacter(char16_t unit, std::vector<std::string>& keys) {
  const char16_t high = highSurrogate_;
  highSurrogate_ = 0;
  if (unit == 0) return;
  if (IsHighSurrogate(unit)) {
    highSurrogate_ = unit;  // the first half of a character beyond 16 bits: the second follows
    return;
  }
  char32_t character = unit;
  if (IsLowSurrogate(unit)) {
    if (high == 0) return;  // a second half without its first
    character = 0x10000 + ((static_cast<char32_t>(high) - 0xD800) << 10) + (unit - 0xDC00);
  }
  if (character < 128) {
    keys.emplace_back(1, static_cast<char>(character));
    return;
  }
  if (character < 0xA0) return;  // the C1 control codes are no typed characters
  keys.push_back(Utf8Of(character));
}

void ConsoleKeyMapper::AltReleased(const ConsoleKeyEvent& event, std::vector<std::string>& keys) {
  if (altDigitsFromKeypad_) {
    FinishAltNumber(keys);
    return;
  }
  if (event.character == 0) return;
  FinishAltNumber(keys);
  TypeCharacter(event.character, keys);
}

void ConsoleKeyMapper::AddAltDigit(int digit, bool fromKeypad, std::vector<std::string>& keys) {
  altDigitsFromKeypad_ = altDigitsFromKeypad_ || fromKeypad;
  ++altDigitCount_;
  // A keypad code counts modulo 256, as DOS counted it, however many digits it has.
  altValue_ = (altValue_ * 10 + digit) % (altDigitsFromKeypad_ ? 256 : 1000);
  if (!altDigitsFromKeypad_ && altDigitCount_ == 3) FinishAltNumber(keys);
}

void ConsoleKeyMapper::FinishAltNumber(std::vector<std::string>& keys) {
  if (altDigitCount_ == 0) return;
  // A terminal-style code above 255 names no character.
  const int value = altDigitsFromKeypad_ || altValue_ <= 255 ? altValue_ : 0;
  altDigitCount_ = 0;
  altValue_ = 0;
  altDigitsFromKeypad_ = false;
  if (value != 0) keys.push_back(key::Byte(static_cast<std::uint8_t>(value)));
}

}  // namespace platform
