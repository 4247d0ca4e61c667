#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "platform/text_screen.h"

namespace platform {

// Key texts: the empty text when no key is waiting; for an ordinary key its code, one byte (a
// control key as its control code, a printable ASCII character as itself); a typed character
// beyond ASCII in its UTF-8 form; character 0 followed by the scan code for an extended key;
// and a code typed with Alt and digits as the Byte text of that code. Every key the programs
// name is here, with the code the DOS keyboard BIOS gave it; each backend maps its system's
// keys into these texts.
namespace key {

// The control character Ctrl gives with a letter (Ctrl+Q is 17).
constexpr char Ctrl(char letter) {
  return static_cast<char>(letter & 0x1F);
}

inline constexpr char kEnter = 13;
inline constexpr char kEscape = 27;
inline constexpr char kBackspace = 8;
inline constexpr char kCtrlEnter = 10;
inline constexpr char kCtrlBackspace = 127;
inline constexpr char kCtrlX = Ctrl('X');

inline std::string Extended(int scanCode) {
  return std::string{'\0', static_cast<char>(scanCode)};
}
inline constexpr int kF1 = 59, kF2 = 60, kF3 = 61, kF4 = 62, kF5 = 63, kF6 = 64;
inline constexpr int kF7 = 65, kF8 = 66, kF9 = 67, kF10 = 68, kF11 = 133, kF12 = 134;
inline constexpr int kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77;
inline constexpr int kEnd = 79, kDown = 80, kPgDn = 81, kIns = 82, kDel = 83, kCtrlF1 = 94;
// The keypad's 5 with Num Lock off: no key text of its own, but a key with a scan code.
inline constexpr int kKeypad5 = 76;

// Whether keyText is an extended key, and which one (-1 for any other key text).
inline bool IsExtended(const std::string& keyText) {
  return keyText.size() == 2 && keyText[0] == '\0';
}
inline int ScanCodeOf(const std::string& keyText) {
  return IsExtended(keyText) ? static_cast<unsigned char>(keyText[1]) : -1;
}
inline bool IsExtended(const std::string& keyText, int scanCode) {
  return ScanCodeOf(keyText) == scanCode;
}
// Whether keyText is the ordinary key of this one character.
inline bool IsCharacter(const std::string& keyText, char character) {
  return keyText.size() == 1 && keyText[0] == character;
}

// The key text of a code typed with Alt and digits. A printable ASCII code (32 to 126) gets a
// text of its own, so that a text box reading through a character map takes it as that byte
// and not as the character typed; any other code is its one byte, the same as the key of that
// code (Alt+13 is ENTER, Alt+27 ESCAPE, as on DOS), and a lone byte from 128 up is always a
// byte, never a character.
std::string Byte(std::uint8_t byte);
// The byte a key text carries: a Byte text's, a control key's code (0 to 31 and 127) and a lone
// byte from 128 up; none for a typed character and an extended key.
std::optional<std::uint8_t> ByteOf(const std::string& keyText);
// The character typed: printable ASCII (32 to 126) as its one byte, a character beyond ASCII as
// its UTF-8 form; none for control keys, extended keys and bytes.
std::optional<char32_t> CharacterOf(const std::string& keyText);
}  // namespace key

// The keyboard as the programs read it. ReadKey and KeyWaiting never wait: ReadKey gives the
// empty text when no key is waiting. A loop that waits for a key calls WaitForKey between its
// reads, so that the process sleeps until a key comes or something time-driven is due.
class Keyboard {
 public:
  // For WaitForKey where nothing time-driven is pending: only a key ends the wait.
  static constexpr double kNoDeadline = std::numeric_limits<double>::infinity();

  virtual ~Keyboard() = default;
  virtual std::string ReadKey() = 0;
  virtual bool KeyWaiting() = 0;
  // Rests until a key is waiting or `seconds` have passed, with what is drawn on show while
  // it rests; with a key waiting already, or for 0 seconds or less, it returns at once and
  // sends nothing. It may return sooner (on a signal, say), so callers read the keys and the
  // time again afterwards and wait on.
  virtual void WaitForKey(double seconds) = 0;
  // The Insert toggle that the keyboard keeps; the INS key flips it.
  virtual bool InsertActive() = 0;
};

// Time of day in seconds since midnight, with fractions; it falls back to 0 at midnight.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double SecondsSinceMidnight() = 0;
  // Rests the processor for `seconds` (none for 0 or less) and returns a little after that, or
  // sooner when a signal arrives, so a caller waiting for a time reads the clock again and
  // rests on. What is drawn is on show while it rests.
  virtual void Sleep(double seconds) = 0;
};

// The PC speaker: a tone of a frequency for a number of clock ticks (1/18.2 second).
class Speaker {
 public:
  virtual ~Speaker() = default;
  virtual void Tone(int hertz, double ticks) = 0;
};

// The display's palette registers: entry 0 to 15 gets a 6-bit EGA colour value. Displays
// without a programmable palette ignore it; the standard palette returns when the program ends.
class Palette {
 public:
  virtual ~Palette() = default;
  virtual void SetEntry(int entry, int value) = 0;
};

// Everything the screen layer and the programs above it use of the machine.
struct Console {
  TextScreen& screen;
  Keyboard& keyboard;
  Clock& clock;
  Speaker& speaker;
  Palette& palette;
};

}  // namespace platform
