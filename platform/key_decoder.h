#pragma once

#include <deque>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// What the decoder needs to know about the terminal it listens to.
struct KeyDecoderSettings {
  // True where the terminal's Backspace key sends byte 127; byte 8 (Ctrl+H, what such terminals
  // send for Ctrl+Backspace) then means CTRL+BACKSPACE. Elsewhere byte 8 is Backspace itself.
  bool backspaceIs127 = true;
  // The terminal's own key strings (from its terminfo entry) with the key text each stands for.
  // They are tried before the common xterm and VT sequences.
  std::vector<std::pair<std::string, std::string>> terminalKeys;
};

// Turns the bytes a terminal sends into key texts (see platform::key). Pure: it is fed bytes
// with the time they arrived and never touches the terminal, so any byte stream is safe.
//
// - Escape sequences (CSI, SS3, with xterm modifiers) become extended keys; unknown ones vanish.
// - A lone Escape becomes ESCAPE once kEscapeWait has passed without a following byte.
// - Escape followed by a digit is Alt+digit: up to three digits form a character code (1 to
//   255, its key::Byte text), taken after the third digit or when any other key comes.
// - A UTF-8 character is a typed character, its UTF-8 form its key text; a byte that does not
//   start valid UTF-8 is read as Latin-1. The C1 control codes give nothing.
// - Byte 127 is BACKSPACE; byte 8 follows KeyDecoderSettings::backspaceIs127; Ctrl+U is
//   CTRL+BACKSPACE; Ctrl+F is a second CTRL+F1 (many desktops keep Ctrl+F1 for themselves).
class KeyDecoder {
 public:
  // Seconds a lone Escape waits for the rest of a sequence.
  static constexpr double kEscapeWait = 0.03;
  // Seconds a started sequence or UTF-8 character waits for its remaining bytes.
  static constexpr double kSequenceWait = 0.1;

  explicit KeyDecoder(KeyDecoderSettings settings = {});

  // Bytes that arrived at time now (seconds on any steady clock).
  void Feed(std::string_view bytes, double now);
  // Settles what waited long enough by time now (a lone Escape, an unfinished sequence).
  void Tick(double now);
  // When Tick would settle something; infinity when nothing waits.
  double Deadline() const;

  bool HasKey() const { return !keys_.empty(); }
  std::string TakeKey();

 private:
  void Push(unsigned char byte);
  void PushEscapeSequenceByte();
  void PushUtf8Byte();
  void Resolve();
  void EmitByte(unsigned char byte);
  void EmitCodePoint(char32_t codePoint);
  void EmitModified(int code, int modifiers);
  void Emit(std::string keyText);
  void AddAltDigit(char digit);
  void FinishAltNumber();
  void DecodeComplete(const std::string& sequence);
  const std::string* TerminalKeyFor(const std::string& sequence) const;
  bool StartsLongerTerminalKey(const std::string& sequence) const;

  KeyDecoderSettings settings_;
  std::string pending_;
  double lastByteTime_ = 0;
  std::string altDigits_;
  std::deque<std::string> keys_;
};

}  // namespace platform
