/*
 * Runs lists of console key events through ConsoleKeyMapper and compares the key texts it appends
 * with the expected ones. Small builder functions compose presses, releases and Alt sequences into
 * one event list, and a table pairs such lists with their key texts. A row's events go in order
 * through one fresh mapper, so a half-typed Alt code or half a character carries over within a row
 * but not into the next. A last test compares the function keys with what KeyDecoder makes of a
 * terminal's sequences.
 */
#include "platform/win32/console_key_events.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/devices.h"
#include "platform/key_decoder.h"

namespace platform {
namespace {

using Keys = std::vector<std::string>;
using Events = std::vector<ConsoleKeyEvent>;

constexpr std::uint32_t kLeftAlt = control_state::kLeftAlt;
constexpr std::uint32_t kLeftCtrl = control_state::kLeftCtrl;
constexpr std::uint32_t kRightCtrl = control_state::kRightCtrl;
constexpr std::uint32_t kShift = control_state::kShift;
constexpr std::uint32_t kEnhanced = control_state::kEnhancedKey;
// Windows reports AltGr as right Alt together with left Ctrl. The AltGr row sets both bits and
// expects the typed characters, so the Ctrl bit must not make a control code of '@', nor the Alt
// bit start an Alt code at the 2 key.
constexpr std::uint32_t kAltGr = control_state::kRightAlt | control_state::kLeftCtrl;

// The arguments are not in the order of the struct's fields: the scan code comes last here because
// most rows leave it at 0.
ConsoleKeyEvent Down(std::uint16_t virtualKey, char16_t character = 0, std::uint32_t state = 0,
                     std::uint16_t scanCode = 0) {
  // The 1 is the repeat count. The held-key row needs 3 there and so builds its event by hand.
  return ConsoleKeyEvent{true, 1, virtualKey, scanCode, character, state};
}
// A release can carry a character too; WithAlt uses this to hand over what the console composed
// when Alt goes up.
ConsoleKeyEvent Up(std::uint16_t virtualKey, char16_t character = 0, std::uint32_t state = 0,
                   std::uint16_t scanCode = 0) {
  return ConsoleKeyEvent{false, 1, virtualKey, scanCode, character, state};
}
// A key pressed and released, as the console reports it.
Events Press(std::uint16_t virtualKey, char16_t character = 0, std::uint32_t state = 0,
             std::uint16_t scanCode = 0) {
  // The release repeats the character and state of the press, so a mapper that also answered to
  // releases would give the key twice and fail the row.
  return {Down(virtualKey, character, state, scanCode), Up(virtualKey, character, state, scanCode)};
}
// Keeps the order of the parts. A part may be a single event in braces, which lets a row put a
// lone Ctrl or Shift press before a full key press and its release after it.
Events Join(std::initializer_list<Events> parts) {
  Events all;
  for (const Events& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}
// Alt held down over the given events, then released with the character the console composed.
Events WithAlt(const Events& inner, char16_t composed = 0) {
  // Alt's own press already has the Alt bit set, while its release further down has state 0, since
  // Alt is no longer held by then.
  Events all{Down(vk::kMenu, 0, kLeftAlt, 0x38)};
  // Copies each event, because the Alt bit is added to it. The other bits stay: Down with
  // kEnhanced remains the grey arrow, where the same scan code 0x50 without that bit is the
  // keypad's 2.
  for (ConsoleKeyEvent event : inner) {
    event.controlState |= kLeftAlt;
    all.push_back(event);
  }
  // A composed character of 0 means that the console made none, as in the rows where the keypad
  // sends cursor keys.
  all.push_back(Up(vk::kMenu, composed, 0, 0x38));
  return all;
}
// A keypad digit as the console reports it with Num Lock on.
Events KeypadDigit(int digit) {
  // Relies on the ten keypad keys having consecutive virtual key codes, so digit must be 0 to 9.
  // The scan code stays 0, which leaves the virtual key as the one sign of the digit.
  return Press(static_cast<std::uint16_t>(vk::kNumpad0 + digit));
}

std::string Ext(int scanCode) {
  return key::Extended(scanCode);
}
// Gives one byte and no UTF-8 form: 130 becomes the single byte 0x82.
std::string Ch(int code) {
  return std::string(1, static_cast<char>(code));
}

// The mapper may append no text, one or several for an event, so the result is one flat list. A
// key repeated three times gives three equal entries.
Keys MapAll(const Events& events) {
  ConsoleKeyMapper mapper;
  Keys keys;
  for (const ConsoleKeyEvent& event : events) mapper.Map(event, keys);
  return keys;
}

struct Case {
  const char* what;
  Events events;
  Keys keys;
};

// GoogleTest finds this by argument-dependent lookup, so it has to be in the namespace of Case. It
// makes a failing row print its description instead of the bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.what;
}

class ConsoleKeyTable : public ::testing::TestWithParam<Case> {};

// The Alt rows show the arithmetic. Keypad digits 3, 2, 1 make 321, and 321 - 256 = 65, so the key
// is 'A'; 2, 5, 6 come to 0 and give nothing. Top-row digits follow another rule: 3, 0, 0 is above
// 255 and is dropped, not reduced to 44. Three of them complete a code over separate Alt presses,
// while 6, 5 waits until the next key, X, closes it as 65.
TEST_P(ConsoleKeyTable, Maps) {
  const Case& c = GetParam();
  EXPECT_EQ(MapAll(c.events), c.keys) << c.what;
}

// clang-format off
const Case kCases[] = {
    {"F1 to F6", Join({Press(vk::kF1, 0, 0, 0x3B), Press(0x71), Press(0x72), Press(0x73),
                       Press(0x74), Press(0x75)}),
     {Ext(key::kF1), Ext(key::kF2), Ext(key::kF3), Ext(key::kF4), Ext(key::kF5), Ext(key::kF6)}},
    {"F7 to F12 are extended keys of their own", Join({Press(0x76), Press(0x79), Press(vk::kF12)}),
     {Ext(65), Ext(68), Ext(134)}},
    {"Ctrl+F1 with either Ctrl",
     Join({{Down(vk::kControl, 0, kLeftCtrl)}, Press(vk::kF1, 0, kLeftCtrl),
           {Up(vk::kControl)}, Press(vk::kF1, 0, kRightCtrl | kEnhanced)}),
     {Ext(key::kCtrlF1), Ext(key::kCtrlF1)}},
    {"Shift+F1 and Ctrl+F2 stay F1 and F2", Join({Press(vk::kF1, 0, kShift),
                                                  Press(0x71, 0, kLeftCtrl)}),
     {Ext(key::kF1), Ext(key::kF2)}},
    {"the grey cursor block",
     Join({Press(vk::kHome, 0, kEnhanced), Press(vk::kUp, 0, kEnhanced),
           Press(vk::kPrior, 0, kEnhanced), Press(vk::kLeft, 0, kEnhanced),
           Press(vk::kRight, 0, kEnhanced), Press(vk::kEnd, 0, kEnhanced),
           Press(vk::kDown, 0, kEnhanced), Press(vk::kNext, 0, kEnhanced),
           Press(vk::kInsert, 0, kEnhanced), Press(vk::kDelete, 0, kEnhanced)}),
     {Ext(key::kHome), Ext(key::kUp), Ext(key::kPgUp), Ext(key::kLeft), Ext(key::kRight),
      Ext(key::kEnd), Ext(key::kDown), Ext(key::kPgDn), Ext(key::kIns), Ext(key::kDel)}},
    {"keypad cursor keys with Num Lock off",
     Join({Press(vk::kHome, 0, 0, 0x47), Press(vk::kDown, 0, 0, 0x50),
           Press(vk::kDelete, 0, 0, 0x53)}),
     {Ext(key::kHome), Ext(key::kDown), Ext(key::kDel)}},
    {"Ctrl+arrow is the arrow", Press(vk::kRight, 0, kLeftCtrl | kEnhanced), {Ext(key::kRight)}},
    {"Enter and keypad Enter", Join({Press(vk::kReturn, '\r'), Press(vk::kReturn, '\r', kEnhanced)}),
     {Ch(key::kEnter), Ch(key::kEnter)}},
    {"Ctrl+Enter", Join({{Down(vk::kControl, 0, kLeftCtrl)}, Press(vk::kReturn, '\n', kLeftCtrl),
                         {Up(vk::kControl)}}),
     {Ch(key::kCtrlEnter)}},
    {"Ctrl+J is a line feed as on DOS", Press('J', '\n', kLeftCtrl), {Ch(key::kCtrlEnter)}},
    {"Backspace", Press(vk::kBack, '\b'), {Ch(key::kBackspace)}},
    {"Ctrl+Backspace", Press(vk::kBack, 0x7F, kLeftCtrl), {Ch(key::kCtrlBackspace)}},
    {"Ctrl+Backspace where the console gives no character", Press(vk::kBack, 0, kRightCtrl),
     {Ch(key::kCtrlBackspace)}},
    {"Ctrl+H is Backspace as on DOS", Press('H', '\b', kLeftCtrl), {Ch(key::kBackspace)}},
    {"Ctrl+U and Ctrl+F are plain control codes", Join({Press('U', 0x15, kLeftCtrl),
                                                        Press('F', 0x06, kLeftCtrl)}),
     {Ch(0x15), Ch(0x06)}},
    {"Escape with and without its character", Join({Press(vk::kEscape, 0x1B),
                                                    Press(vk::kEscape, 0)}),
     {Ch(key::kEscape), Ch(key::kEscape)}},
    {"Ctrl+X and Ctrl+C", Join({Press('X', 0x18, kLeftCtrl), Press('C', 0x03, kLeftCtrl)}),
     {Ch(key::kCtrlX), Ch(3)}},
    {"Tab", Press(vk::kTab, '\t'), {Ch(9)}},
    {"letters, Shift and digits",
     Join({Press('A', 'a'), {Down(vk::kShift, 0, kShift)}, Press('A', 'A', kShift),
           {Up(vk::kShift)}, Press('1', '1')}),
     {"a", "A", "1"}},
    {"characters are typed characters",
     Join({Press(0, u'\u00E9'), Press(0, u'\u255F'), Press(0, u'\u00DF'), Press(0, u'\u03B2')}),
     {"\xc3\xa9", "\xe2\x95\x9f", "\xc3\x9f", "\xce\xb2"}},
    {"Cyrillic and the euro sign, which code page 437 lacks",
     Join({Press(0, u'\u0416'), Press(0, u'\u044F'), Press(0, u'\u20AC')}),
     {"\xd0\x96", "\xd1\x8f", "\xe2\x82\xac"}},
    {"a character beyond 16 bits from its two halves",
     Join({Press(0, 0xD83D), Press(0, 0xDE00), Press('B', 'b')}), {"\xf0\x9f\x98\x80", "b"}},
    {"a lone half of a character gives nothing",
     Join({Press(0, 0xDE00), Press(0, 0xD83D), Press('B', 'b')}), {"b"}},
    {"a C1 control code gives nothing", Press(0, u'\u0085'), {}},
    {"a key without a character gives nothing", Join({Press(0x13), Press(0x5D), Press(0xFF)}), {}},
    {"a held key repeats", {ConsoleKeyEvent{true, 3, vk::kDown, 0x50, 0, kEnhanced}},
     {Ext(key::kDown), Ext(key::kDown), Ext(key::kDown)}},
    {"Alt+keypad digits give the code on release, not the console's character too",
     WithAlt(Join({KeypadDigit(1), KeypadDigit(9), KeypadDigit(9)}), u'\u255F'),
     {key::Byte(199)}},
    {"Alt+keypad 208 is the byte, not a typed character",
     WithAlt(Join({KeypadDigit(2), KeypadDigit(0), KeypadDigit(8)}), u'\u2568'),
     {key::Byte(208)}},
    {"Alt+keypad with Num Lock off",
     WithAlt(Join({Press(vk::kEnd, 0, 0, 0x4F), Press(vk::kNext, 0, 0, 0x51),
                   Press(vk::kInsert, 0, 0, 0x52)})),
     {Ch(130)}},
    {"Alt+keypad with Num Lock off, every digit by its scan code",
     Join({WithAlt(Join({Press(vk::kHome, 0, 0, 0x47), Press(vk::kUp, 0, 0, 0x48)})),
           WithAlt(Join({Press(vk::kPrior, 0, 0, 0x49), Press(vk::kLeft, 0, 0, 0x4B)})),
           WithAlt(Join({Press(0x0C, 0, 0, 0x4C), Press(vk::kRight, 0, 0, 0x4D)})),
           WithAlt(Join({Press(vk::kEnd, 0, 0, 0x4F), Press(vk::kDown, 0, 0, 0x50),
                         Press(vk::kNext, 0, 0, 0x51)})),
           WithAlt(Join({Press(vk::kInsert, 0, 0, 0x52), Press(0x0C, 0, 0, 0x4C),
                         Press(vk::kNext, 0, 0, 0x51)}))}),
     {key::Byte('N'), key::Byte('^'), key::Byte('8'), key::Byte('{'), key::Byte('5')}},
    {"Alt+keypad counts modulo 256 and a leading zero changes nothing",
     Join({WithAlt(Join({KeypadDigit(3), KeypadDigit(2), KeypadDigit(1)})),
           WithAlt(Join({KeypadDigit(0), KeypadDigit(2), KeypadDigit(3), KeypadDigit(3)}))}),
     {key::Byte('A'), key::Byte(233)}},
    {"Alt+keypad code 0 gives nothing",
     WithAlt(Join({KeypadDigit(2), KeypadDigit(5), KeypadDigit(6)})), {}},
    {"Alt with the grey cursor keys moves",
     WithAlt(Press(vk::kDown, 0, kEnhanced, 0x50)), {Ext(key::kDown)}},
    {"a character the console composed under Alt is typed", WithAlt({}, u'\u00E9'),
     {"\xc3\xa9"}},
    {"Alt+top-row digits as a terminal sends them, one Alt per digit",
     Join({WithAlt(Press('1', '1')), WithAlt(Press('9', '9')), WithAlt(Press('9', '9'))}),
     {key::Byte(199)}},
    {"fewer than three top-row digits end at the next key",
     Join({WithAlt(Press('6', '6')), WithAlt(Press('5', '5')), Press('X', 'x')}),
     {key::Byte('A'), "x"}},
    {"a top-row code above 255 gives nothing",
     Join({WithAlt(Join({Press('3', '3'), Press('0', '0'), Press('0', '0')})), Press('Z', 'z')}),
     {"z"}},
    {"an extended key ends a top-row code", Join({WithAlt(Press('7', '7')), Press(vk::kF1)}),
     {Ch(7), Ext(key::kF1)}},
    {"Alt with a letter gives the letter", WithAlt(Press('F', 'f')), {"f"}},
    {"AltGr characters are typed, digits included",
     Join({Press('Q', '@', kAltGr), Press('2', u'\u00B2', kAltGr)}), {"@", "\xc2\xb2"}},
    {"modifier keys alone give nothing",
     Join({Press(vk::kShift, 0, kShift), Press(vk::kControl, 0, kLeftCtrl), Press(0x14),
           Press(0x5B), Press(0x90)}),
     {}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Events, ConsoleKeyTable, ::testing::ValuesIn(kCases));

// Both backends map into the one key table: each function key gives the same key text from
// the console as from a terminal (xterm's sequences).
TEST(ConsoleKeys, FunctionKeysAreTheTerminalsKeys) {
  // Index n stands for F(n + 1) here and in the list below. The sequences are written out because
  // their numbers have gaps: 15 is followed by 17, and 21 by 23.
  const std::array<const char*, 12> terminalSequences = {
      "\x1bOP",   "\x1bOQ",   "\x1bOR",   "\x1bOS",   "\x1b[15~", "\x1b[17~",
      "\x1b[18~", "\x1b[19~", "\x1b[20~", "\x1b[21~", "\x1b[23~", "\x1b[24~"};
  // These cannot be counted up from F1 either: F10 is 68 and F12 is 134 in the table above.
  const std::array<int, 12> scanCodes = {key::kF1, key::kF2,  key::kF3,  key::kF4,
                                         key::kF5, key::kF6,  key::kF7,  key::kF8,
                                         key::kF9, key::kF10, key::kF11, key::kF12};
  for (std::size_t n = 0; n < terminalSequences.size(); ++n) {
    // A new decoder for each key keeps anything left of one sequence out of the next.
    KeyDecoder decoder;
    decoder.Feed(terminalSequences[n], 0);
    // The virtual keys of F1 to F12 are consecutive, so adding n to kF1 reaches the right one.
    const Keys console = MapAll(Press(static_cast<std::uint16_t>(vk::kF1 + n)));
    // Comparing whole lists also fails when the console gives a second key or none.
    EXPECT_EQ(console, Keys{decoder.TakeKey()}) << "F" << n + 1;
    // Without this check the two backends could agree on the same wrong key.
    EXPECT_EQ(console, Keys{Ext(scanCodes[n])}) << "F" << n + 1;
  }
}

}  // namespace
}  // namespace platform
