#include "platform/key_decoder.h"

#include <array>

#include "platform/devices.h"
#include "platform/unicode_text.h"

namespace platform {
namespace {

// The terminal's own bytes (and the key codes of its CSI u and modifyOtherKeys reports) for
// the keys that are mapped apart from their character.
constexpr unsigned char kEsc = 27;
constexpr unsigned char kCarriageReturn = 13;
constexpr unsigned char kDelete = 127;
constexpr unsigned char kCtrlH = key::Ctrl('H');
// Longer input that still looks like an escape sequence is garbage, not a key.
constexpr std::size_t kLongestSequence = 32;

enum class Shape { kIncomplete, kComplete, kInvalid };

bool IsFinalByte(unsigned char c) {
  return c >= 0x40 && c <= 0x7E;
}
bool IsDigit(unsigned char c) {
  return c >= '0' && c <= '9';
}

// How far an escape sequence (ESC and at least one more byte) has come.
Shape ShapeOf(const std::string& sequence) {
  const std::size_t size = sequence.size();
  const unsigned char second = sequence[1];
  if (second == '[') {
    if (size == 2) return Shape::kIncomplete;
    if (sequence[2] == '[') {  // the Linux console's F1 to F5: ESC [ [ A to E
      if (size == 3) return Shape::kIncomplete;
      return IsFinalByte(sequence[3]) ? Shape::kComplete : Shape::kInvalid;
    }
    const unsigned char last = sequence.back();
    if (IsFinalByte(last)) return Shape::kComplete;
    return (last >= 0x20 && last <= 0x3F) ? Shape::kIncomplete : Shape::kInvalid;
  }
  if (second == 'O') {
    if (size == 2) return Shape::kIncomplete;
    const unsigned char last = sequence.back();
    if (IsDigit(last) || last == ';') return Shape::kIncomplete;
    return IsFinalByte(last) ? Shape::kComplete : Shape::kInvalid;
  }
  return Shape::kComplete;
}

// Numbers of a sequence's parameter text "1;5" (sub-parameters after ':' are ignored; an
// empty field counts as 0).
std::vector<int> ParametersOf(const std::string& text) {
  std::vector<int> numbers{0};
  bool inSubParameter = false;
  for (unsigned char c : text) {
    if (c == ';') {
      numbers.push_back(0);
      inSubParameter = false;
    } else if (c == ':') {
      inSubParameter = true;
    } else if (IsDigit(c) && !inSubParameter && numbers.back() < 100000) {
      numbers.back() = numbers.back() * 10 + (c - '0');
    }
  }
  return numbers;
}

bool CtrlHeld(int modifiers) {
  return modifiers >= 2 && ((modifiers - 1) & 4) != 0;
}

// The key of a letter-final sequence (CSI or SS3): arrows, Home, End, F1 to F4; 0 if none.
int ScanCodeOfLetter(unsigned char final) {
  switch (final) {
    case 'A':
      return key::kUp;
    case 'B':
      return key::kDown;
    case 'C':
      return key::kRight;
    case 'D':
      return key::kLeft;
    case 'H':
      return key::kHome;
    case 'F':
      return key::kEnd;
    case 'P':
      return key::kF1;
    case 'Q':
      return key::kF2;
    case 'R':
      return key::kF3;
    case 'S':
      return key::kF4;
    default:
      return 0;
  }
}

// The key of a "ESC [ n ~" sequence (also rxvt's ^, $ and @ forms); 0 if none.
int ScanCodeOfNumber(int number) {
  switch (number) {
    case 1:
    case 7:
      return key::kHome;
    case 2:
      return key::kIns;
    case 3:
      return key::kDel;
    case 4:
    case 8:
      return key::kEnd;
    case 5:
      return key::kPgUp;
    case 6:
      return key::kPgDn;
    case 11:
      return key::kF1;
    case 12:
      return key::kF2;
    case 13:
      return key::kF3;
    case 14:
      return key::kF4;
    case 15:
      return key::kF5;
    case 17:
      return key::kF6;
    case 18:
      return key::kF7;
    case 19:
      return key::kF8;
    case 20:
      return key::kF9;
    case 21:
      return key::kF10;
    case 23:
      return key::kF11;
    case 24:
      return key::kF12;
    default:
      return 0;
  }
}

// The character an application-mode keypad key stands for (ESC O j to y, M, X); 0 if none.
char KeypadCharacter(unsigned char final) {
  static constexpr std::string_view kKeypad = "*+,-./0123456789";  // ESC O j to ESC O y
  if (final >= 'j' && final <= 'y') return kKeypad[final - 'j'];
  if (final == 'M') return key::kEnter;
  if (final == 'X') return '=';
  return 0;
}

}  // namespace

KeyDecoder::KeyDecoder(KeyDecoderSettings settings) : settings_(std::move(settings)) {
  // Only escape sequences need matching; single bytes follow the fixed rules.
  std::erase_if(settings_.terminalKeys, [](const auto& entry) {
    return entry.first.size() < 2 || static_cast<unsigned char>(entry.first[0]) != kEsc;
  });
}

void KeyDecoder::Feed(std::string_view bytes, double now) {
  Tick(now);
  for (char c : bytes) {
    lastByteTime_ = now;
    Push(static_cast<unsigned char>(c));
  }
}

double KeyDecoder::Deadline() const {
  if (pending_.empty()) return std::numeric_limits<double>::infinity();
  const bool loneEscape = pending_.size() == 1 && static_cast<unsigned char>(pending_[0]) == kEsc;
  return lastByteTime_ + (loneEscape ? kEscapeWait : kSequenceWait);
}

void KeyDecoder::Tick(double now) {
  if (!pending_.empty() && now >= Deadline()) Resolve();
}

std::string KeyDecoder::TakeKey() {
  if (keys_.empty()) return std::string();
  std::string keyText = std::move(keys_.front());
  keys_.pop_front();
  return keyText;
}

void KeyDecoder::Push(unsigned char byte) {
  if (!pending_.empty()) {
    pending_.push_back(static_cast<char>(byte));
    if (static_cast<unsigned char>(pending_[0]) == kEsc) {
      PushEscapeSequenceByte();
    } else {
      PushUtf8Byte();
    }
    return;
  }
  if (byte == kEsc || (byte >= 0xC2 && byte <= 0xF4)) {
    pending_.assign(1, static_cast<char>(byte));
    return;
  }
  EmitByte(byte);
}

void KeyDecoder::PushEscapeSequenceByte() {
  const std::string* known = TerminalKeyFor(pending_);
  const bool longer = StartsLongerTerminalKey(pending_);
  if (known && !longer) {
    std::string keyText = *known;
    pending_.clear();
    Emit(std::move(keyText));
    return;
  }
  if (pending_.size() == 2) {
    const unsigned char second = pending_[1];
    if (second == kEsc && !longer) {
      // Escape pressed twice: the first is a key of its own, the second may start a sequence.
      pending_.resize(1);
      Emit(std::string(1, key::kEscape));
      return;
    }
    if (second != '[' && second != 'O') {
      if (longer) return;
      pending_.clear();
      if (IsDigit(second)) {
        AddAltDigit(static_cast<char>(second));
      } else {
        Push(second);  // Alt with any other key gives the key itself
      }
      return;
    }
  }
  const Shape shape = ShapeOf(pending_);
  if (shape == Shape::kComplete && !longer) {
    std::string sequence = std::move(pending_);
    pending_.clear();
    if (known) {
      Emit(*known);
    } else {
      DecodeComplete(sequence);
    }
    return;
  }
  if (shape == Shape::kInvalid && !longer) {
    // The byte cannot belong to the sequence: drop what came before, take the byte anew.
    const unsigned char last = pending_.back();
    pending_.clear();
    Push(last);
    return;
  }
  if (pending_.size() >= kLongestSequence) pending_.clear();
}

void KeyDecoder::PushUtf8Byte() {
  const unsigned char lead = pending_[0];
  const unsigned char byte = pending_.back();
  bool fits = (byte & 0xC0) == 0x80;
  if (fits && pending_.size() == 2) {
    // Second bytes that would make an overlong form, a surrogate or a value past U+10FFFF.
    if ((lead == 0xE0 && byte < 0xA0) || (lead == 0xED && byte > 0x9F) ||
        (lead == 0xF0 && byte < 0x90) || (lead == 0xF4 && byte > 0x8F)) {
      fits = false;
    }
  }
  if (!fits) {
    // Not UTF-8 after all: the lead byte is a Latin-1 character, the rest is taken anew.
    const std::string bytes = std::move(pending_);
    pending_.clear();
    EmitByte(static_cast<unsigned char>(bytes[0]));
    for (std::size_t i = 1; i < bytes.size(); ++i) Push(static_cast<unsigned char>(bytes[i]));
    return;
  }
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (pending_.size() < length) return;
  const std::optional<Utf8Character> character = DecodeUtf8(pending_);
  pending_.clear();
  if (character) EmitCodePoint(character->codePoint);
}

void KeyDecoder::Resolve() {
  const std::string sequence = std::move(pending_);
  pending_.clear();
  if (static_cast<unsigned char>(sequence[0]) == kEsc) {
    if (const std::string* known = TerminalKeyFor(sequence)) {
      Emit(*known);
    } else if (sequence.size() == 1) {
      Emit(std::string(1, key::kEscape));
    } else if (sequence.size() == 2) {
      // Alt with "[" or "O", or the start of a terminal key string that never came whole.
      const unsigned char second = sequence[1];
      if (IsDigit(second)) {
        AddAltDigit(static_cast<char>(second));
      } else {
        Push(second);
      }
    }
    return;  // an unfinished longer sequence is dropped
  }
  for (char c : sequence) EmitByte(static_cast<unsigned char>(c));
}

void KeyDecoder::EmitByte(unsigned char byte) {
  switch (byte) {
    case 0:
      return;  // Ctrl+Space: no key of the system
    case kDelete:
      Emit(std::string(1, key::kBackspace));
      return;
    case kCtrlH:
      Emit(std::string(1, settings_.backspaceIs127 ? key::kCtrlBackspace : key::kBackspace));
      return;
    case key::Ctrl('U'):
      Emit(std::string(1, key::kCtrlBackspace));
      return;
    case key::Ctrl('F'):
      Emit(key::Extended(key::kCtrlF1));
      return;
    default:
      break;
  }
  if (byte < 128) {
    Emit(std::string(1, static_cast<char>(byte)));
  } else {
    EmitCodePoint(byte);  // Latin-1
  }
}

void KeyDecoder::EmitCodePoint(char32_t codePoint) {
  if (codePoint < 0xA0) return;  // the C1 control codes are no typed characters
  std::string keyText = Utf8Of(codePoint);
  if (!keyText.empty()) Emit(std::move(keyText));
}

void KeyDecoder::EmitModified(int code, int modifiers) {
  const bool ctrl = CtrlHeld(modifiers);
  if (code == kCarriageReturn) {
    Emit(std::string(1, ctrl ? key::kCtrlEnter : key::kEnter));
  } else if (code == kDelete || code == kCtrlH) {
    Emit(std::string(1, ctrl ? key::kCtrlBackspace : key::kBackspace));
  } else if (code == kEsc) {
    Emit(std::string(1, key::kEscape));
  } else if (ctrl && code >= 0x40 && code < 0x7F) {
    EmitByte(static_cast<unsigned char>(code & 0x1F));
  } else if (code > 0 && code < 128) {
    EmitByte(static_cast<unsigned char>(code));
  } else if (code >= 128) {
    EmitCodePoint(static_cast<char32_t>(code));
  } else {
    FinishAltNumber();
  }
}

void KeyDecoder::Emit(std::string keyText) {
  FinishAltNumber();
  keys_.push_back(std::move(keyText));
}

void KeyDecoder::AddAltDigit(char digit) {
  altDigits_.push_back(digit);
  if (altDigits_.size() == 3) FinishAltNumber();
}

void KeyDecoder::FinishAltNumber() {
  if (altDigits_.empty()) return;
  const int value = std::stoi(altDigits_);
  altDigits_.clear();
  if (value >= 1 && value <= 255) keys_.push_back(key::Byte(static_cast<std::uint8_t>(value)));
}

void KeyDecoder::DecodeComplete(const std::string& sequence) {
  // Any key ends an Alt+digits code, even one that is not decoded below.
  FinishAltNumber();
  if (sequence[1] != '[' && sequence[1] != 'O') return;  // a terminal key string gone astray
  const unsigned char final = sequence.back();
  if (sequence[1] == '[' && sequence[2] == '[') {
    if (final >= 'A' && final <= 'E') Emit(key::Extended(key::kF1 + (final - 'A')));
    return;
  }
  const std::string body = sequence.substr(2, sequence.size() - 3);
  if (!body.empty() && (body[0] == '<' || body[0] == '=' || body[0] == '>' || body[0] == '?')) {
    return;  // private replies and mouse reports are no keys
  }
  const std::vector<int> parameters = ParametersOf(body);
  const bool ss3 = sequence[1] == 'O';
  // SS3 carries only a modifier ("ESC O 5 P"); CSI has the key number first ("ESC [ 1 ; 5 P").
  const int modifiers =
      ss3 ? (body.empty() ? 1 : parameters.back()) : (parameters.size() > 1 ? parameters[1] : 1);

  if (int scanCode = ScanCodeOfLetter(final)) {
    if (scanCode == key::kF1 && CtrlHeld(modifiers)) scanCode = key::kCtrlF1;
    Emit(key::Extended(scanCode));
    return;
  }
  if (ss3) {
    if (const char c = KeypadCharacter(final)) Emit(std::string(1, c));
    return;
  }
  switch (final) {
    case '~':
    case '^':                                     // rxvt: with Ctrl
    case '$':                                     // rxvt: with Shift
    case '@': {                                   // rxvt: with Ctrl and Shift
      if (parameters[0] == 27 && final == '~') {  // xterm's modifyOtherKeys: ESC [ 27 ; m ; c ~
        if (parameters.size() >= 3) EmitModified(parameters[2], parameters[1]);
        return;
      }
      int scanCode = ScanCodeOfNumber(parameters[0]);
      if (scanCode == 0) return;
      const bool ctrl = final == '^' || final == '@' || CtrlHeld(modifiers);
      if (scanCode == key::kF1 && ctrl) scanCode = key::kCtrlF1;
      Emit(key::Extended(scanCode));
      return;
    }
    case 'u':  // CSI u keyboard protocol: ESC [ code ; m u
      EmitModified(parameters[0], modifiers);
      return;
    default:
      return;
  }
}

const std::string* KeyDecoder::TerminalKeyFor(const std::string& sequence) const {
  for (const auto& [bytes, keyText] : settings_.terminalKeys) {
    if (bytes == sequence) return &keyText;
  }
  return nullptr;
}

bool KeyDecoder::StartsLongerTerminalKey(const std::string& sequence) const {
  for (const auto& entry : settings_.terminalKeys) {
    if (entry.first.size() > sequence.size() &&
        entry.first.compare(0, sequence.size(), sequence) == 0) {
      return true;
    }
  }
  return false;
}

}  // namespace platform
