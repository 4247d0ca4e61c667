/*
 * Feeds terminal byte sequences to a KeyDecoder and compares the key texts that come out. The time
 * is a number passed to Feed and Tick, so a test decides when a wait has run out and nothing
 * sleeps. Finished keys queue up in the decoder until TakeKey removes them, while bytes that could
 * still grow into a longer sequence are held back; Deadline tells when such a wait ends. A table
 * covers the sequences with the waits run out, and the tests after it cover timing, settings and
 * random input.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/devices.h"

namespace platform {
namespace {

using Keys = std::vector<std::string>;

// An extended key's text is two bytes, a zero byte and then a nonzero code; the random-input test
// at the end relies on this form.
std::string Ext(int scanCode) {
  return key::Extended(scanCode);
}
// A key text of one byte. For printable ASCII this would be the typed character, so the table
// writes Alt+digit results in that range with key::Byte: key::Byte('A') is not "A".
std::string Ch(int code) {
  return std::string(1, static_cast<char>(code));
}

// Feeds the bytes at once, lets every wait run out and returns all keys.
Keys Decode(const std::string& bytes, KeyDecoderSettings settings = {}) {
  // Bytes and time are all that drive the decoder, so a fresh one per call keeps pending state
  // from leaking between rows.
  KeyDecoder decoder(std::move(settings));
  decoder.Feed(bytes, 0.0);
  // Time 10 is past the waits: a lone Escape becomes a key and an unfinished sequence is dropped.
  // Alt digits have no such limit, so a row using them must either complete three digits or supply
  // another key.
  decoder.Tick(10.0);
  Keys keys;
  while (decoder.HasKey()) keys.push_back(decoder.TakeKey());
  return keys;
}

// One table row. The bytes are a std::string rather than a C string because one row consists of a
// single zero byte.
struct Case {
  const char* what;
  std::string bytes;
  Keys keys;
};

class KeyDecoderTable : public ::testing::TestWithParam<Case> {};

// Runs once per row and names the row on failure. In the Alt rows the digits form a decimal
// number: 1, 2, 8 give byte 128 at once, 6, 5 give byte 65 only when x arrives, and 2, 5, 6 exceed
// 255 and give nothing.
TEST_P(KeyDecoderTable, Decodes) {
  const Case& c = GetParam();
  EXPECT_EQ(Decode(c.bytes), c.keys) << c.what;
}

// clang-format off
const Case kCases[] = {
    {"F1 SS3", "\x1bOP", {Ext(key::kF1)}},
    {"F1 old xterm", "\x1b[11~", {Ext(key::kF1)}},
    {"F1 Linux console", "\x1b[[A", {Ext(key::kF1)}},
    {"F2 to F4", "\x1bOQ\x1bOR\x1bOS", {Ext(key::kF2), Ext(key::kF3), Ext(key::kF4)}},
    {"F5 F6", "\x1b[15~\x1b[17~", {Ext(key::kF5), Ext(key::kF6)}},
    {"Ctrl+F1 xterm", "\x1b[1;5P", {Ext(key::kCtrlF1)}},
    {"Ctrl+F1 tilde form", "\x1b[11;5~", {Ext(key::kCtrlF1)}},
    {"Ctrl+F1 old SS3 form", "\x1bO5P", {Ext(key::kCtrlF1)}},
    {"Ctrl+F1 rxvt", "\x1b[11^", {Ext(key::kCtrlF1)}},
    {"Ctrl+F stands in for Ctrl+F1", "\x06", {Ext(key::kCtrlF1)}},
    {"Shift+F1 stays F1", "\x1b[1;2P", {Ext(key::kF1)}},
    {"arrows CSI", "\x1b[A\x1b[B\x1b[C\x1b[D",
     {Ext(key::kUp), Ext(key::kDown), Ext(key::kRight), Ext(key::kLeft)}},
    {"arrows SS3", "\x1bOA\x1bOB\x1bOC\x1bOD",
     {Ext(key::kUp), Ext(key::kDown), Ext(key::kRight), Ext(key::kLeft)}},
    {"Ctrl+Right is Right", "\x1b[1;5C", {Ext(key::kRight)}},
    {"Home and End, all forms", "\x1b[H\x1bOH\x1b[1~\x1b[7~\x1b[F\x1bOF\x1b[4~\x1b[8~",
     {Ext(key::kHome), Ext(key::kHome), Ext(key::kHome), Ext(key::kHome), Ext(key::kEnd),
      Ext(key::kEnd), Ext(key::kEnd), Ext(key::kEnd)}},
    {"PgUp PgDn Ins Del", "\x1b[5~\x1b[6~\x1b[2~\x1b[3~",
     {Ext(key::kPgUp), Ext(key::kPgDn), Ext(key::kIns), Ext(key::kDel)}},
    {"Enter and keypad Enter", "\r\x1bOM", {Ch(13), Ch(13)}},
    {"keypad digits in application mode", "\x1bOq\x1bOy\x1bOk", {"1", "9", "+"}},
    {"Ctrl+J is Ctrl+Enter", "\n", {Ch(key::kCtrlEnter)}},
    {"Ctrl+Enter CSI u", "\x1b[13;5u", {Ch(key::kCtrlEnter)}},
    {"Ctrl+Enter modifyOtherKeys", "\x1b[27;5;13~", {Ch(key::kCtrlEnter)}},
    {"Shift+Enter modifyOtherKeys is Enter", "\x1b[27;2;13~", {Ch(key::kEnter)}},
    {"byte 127 is Backspace", "\x7f", {Ch(key::kBackspace)}},
    {"Ctrl+U is Ctrl+Backspace", "\x15", {Ch(key::kCtrlBackspace)}},
    {"Ctrl+Backspace CSI u", "\x1b[127;5u", {Ch(key::kCtrlBackspace)}},
    {"Backspace CSI u", "\x1b[127u", {Ch(key::kBackspace)}},
    {"Alt+Backspace is Backspace", "\x1b\x7f", {Ch(key::kBackspace)}},
    {"Ctrl+C and Tab are ordinary", "\x03\t", {Ch(3), Ch(9)}},
    {"Ctrl+X passes as 24", "\x18", {Ch(24)}},
    {"printable text", "aZ ~", {"a", "Z", " ", "~"}},
    {"UTF-8 Ç", "\xc3\x87", {"\xc3\x87"}},
    {"UTF-8 ± and é", "\xc2\xb1\xc3\xa9", {"\xc2\xb1", "\xc3\xa9"}},
    {"UTF-8 box corner and shade", "\xe2\x94\x8c\xe2\x96\x92", {"\xe2\x94\x8c", "\xe2\x96\x92"}},
    {"UTF-8 no-break space", "\xc2\xa0", {"\xc2\xa0"}},
    {"UTF-8 Cyrillic Zhe and ya", "\xd0\x96\xd1\x8f", {"\xd0\x96", "\xd1\x8f"}},
    {"UTF-8 euro sign, beyond code page 437", "\xe2\x82\xac" "a", {"\xe2\x82\xac", "a"}},
    {"UTF-8 beyond the 16-bit range", "\xf0\x9f\x98\x80", {"\xf0\x9f\x98\x80"}},
    {"UTF-8 C1 control code gives nothing", "\xc2\x85" "a", {"a"}},
    {"Latin-1 é", "\xe9", {"\xc3\xa9"}},
    {"Latin-1 before ASCII", "\xb1x", {"\xc2\xb1", "x"}},
    {"broken UTF-8 falls back to Latin-1", "\xc3(", {"\xc3\x83", "("}},
    {"stray continuation byte vanishes", "\x85q", {"q"}},
    {"Alt+1 Alt+2 Alt+8", "\x1b" "1\x1b" "2\x1b" "8", {key::Byte(128)}},
    {"Alt+2 Alt+5 Alt+5", "\x1b" "2\x1b" "5\x1b" "5", {key::Byte(255)}},
    {"Alt+2 Alt+0 Alt+8 is a byte, not the character", "\x1b" "2\x1b" "0\x1b" "8",
     {key::Byte(208)}},
    {"Alt+digits above 255 dropped", "\x1b" "2\x1b" "5\x1b" "6" "z", {"z"}},
    {"Alt+digits end at the next key", "\x1b" "6\x1b" "5x", {key::Byte('A'), "x"}},
    {"Alt+digits end at an extended key", "\x1b" "9\x1b[A", {Ch(9), Ext(key::kUp)}},
    {"Alt+digits end at a lone Escape", "\x1b" "6\x1b" "6\x1b", {key::Byte('B'), Ch(27)}},
    {"Alt+1 Alt+3 is ENTER", "\x1b" "1\x1b" "3\r", {Ch(13), Ch(13)}},
    {"Alt+0 0 7", "\x1b" "0\x1b" "0\x1b" "7", {Ch(7)}},
    {"Alt+digits of value 0 give nothing", "\x1b" "0k", {"k"}},
    {"four digits: three make a code, one starts anew", "\x1b" "1\x1b" "3\x1b" "0\x1b" "5\r",
     {Ch(130), Ch(5), Ch(13)}},
    {"Alt+letter gives the letter", "\x1b" "x", {"x"}},
    {"Escape twice", "\x1b\x1b", {Ch(27), Ch(27)}},
    {"Escape then an arrow", "\x1b\x1b[A", {Ch(27), Ext(key::kUp)}},
    {"lone Escape at the end", "a\x1b", {"a", Ch(27)}},
    {"unknown CSI vanishes", "\x1b[Zq", {"q"}},
    {"bracketed paste markers vanish", "\x1b[200~hi\x1b[201~", {"h", "i"}},
    {"terminal replies vanish", "\x1b[?1;2c\x1b[>0;95;0c", {}},
    {"control byte breaks a sequence", "\x1b[1\x01", {Ch(1)}},
    {"Escape breaks a sequence", "\x1b[1\x1b[B", {Ext(key::kDown)}},
    {"Alt+[ after the wait", "\x1b[", {"["}},
    {"unfinished sequence dropped", "\x1b[1;5", {}},
    {"Ctrl+Space gives nothing", std::string(1, '\0'), {}},
    {"F11 and F12 are not Ctrl+F1", "\x1b[23~\x1b[24~", {Ext(133), Ext(134)}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Sequences, KeyDecoderTable, ::testing::ValuesIn(kCases));

// Terminals differ in whether Backspace sends 127 or 8. If it sends 127, byte 8 is free to mean
// Ctrl+Backspace; if it sends 8, that byte has to be Backspace itself.
TEST(KeyDecoder, ByteEightFollowsTheTerminalsBackspace) {
  KeyDecoderSettings sends127;
  sends127.backspaceIs127 = true;
  KeyDecoderSettings sends8;
  sends8.backspaceIs127 = false;
  EXPECT_EQ(Decode("\x08", sends127), Keys{Ch(key::kCtrlBackspace)});
  EXPECT_EQ(Decode("\x08", sends8), Keys{Ch(key::kBackspace)});
  // Byte 127 never empties a box, whatever the terminal.
  EXPECT_EQ(Decode("\x7f", sends127), Keys{Ch(key::kBackspace)});
  EXPECT_EQ(Decode("\x7f", sends8), Keys{Ch(key::kBackspace)});
}

TEST(KeyDecoder, LoneEscapeIsReportedAfterItsWait) {
  KeyDecoder decoder;
  decoder.Feed("\x1b", 1.0);
  EXPECT_FALSE(decoder.HasKey());
  // The deadline is a point on the same clock as Feed's time, not a duration: the byte came at
  // 1.0, so the wait counts from there.
  EXPECT_DOUBLE_EQ(decoder.Deadline(), 1.0 + KeyDecoder::kEscapeWait);
  // Bounds the delay a user sees after pressing Escape; raising the wait beyond 0.04 fails here.
  EXPECT_LE(KeyDecoder::kEscapeWait, 0.04);
  decoder.Tick(1.0 + KeyDecoder::kEscapeWait / 2);
  EXPECT_FALSE(decoder.HasKey());
  // The end of the wait is inclusive: a Tick at exactly the deadline must release the key, or a
  // caller that wakes at Deadline would find nothing.
  decoder.Tick(1.0 + KeyDecoder::kEscapeWait);
  ASSERT_TRUE(decoder.HasKey());
  EXPECT_EQ(decoder.TakeKey(), Ch(27));
  EXPECT_FALSE(decoder.HasKey());
  // With nothing pending the deadline is infinite, so a caller can wait for input without a
  // timeout.
  EXPECT_EQ(decoder.Deadline(), std::numeric_limits<double>::infinity());
}

TEST(KeyDecoder, SequenceSplitWithinTheWaitIsOneKey) {
  KeyDecoder decoder;
  decoder.Feed("\x1b", 0.0);
  // Each part arrives before the wait for the previous one ends, so the Escape is held and the
  // three bytes become one Up key.
  decoder.Feed("[", 0.01);
  decoder.Feed("A", 0.02);
  decoder.Tick(1.0);
  EXPECT_EQ(decoder.TakeKey(), Ext(key::kUp));
  EXPECT_FALSE(decoder.HasKey());
}

TEST(KeyDecoder, BytesAfterTheWaitFollowAnEscapeKey) {
  KeyDecoder decoder;
  decoder.Feed("\x1b", 0.0);
  // There is no Tick in between, so Feed itself must let the old wait run out before it reads the
  // new byte. Otherwise ESC x would count as Alt+x and give only "x".
  decoder.Feed("x", 0.5);
  EXPECT_EQ(decoder.TakeKey(), Ch(27));
  EXPECT_EQ(decoder.TakeKey(), "x");
}

TEST(KeyDecoder, AltDigitsWaitForTheNextKey) {
  KeyDecoder decoder;
  // The literals are split because a hex escape takes in every hex digit that follows: "\x1b1"
  // would be read as a single escape.
  decoder.Feed(
      "\x1b"
      "1",
      0.0);
  decoder.Feed(
      "\x1b"
      "3",
      0.2);
  decoder.Tick(5.0);
  EXPECT_FALSE(decoder.HasKey());  // Alt may still be held for a third digit
  // The third digit completes 1, 3, 0 to byte 130 at once, without waiting for another key, even
  // though almost six time units have passed since the second.
  decoder.Feed(
      "\x1b"
      "0",
      6.0);
  EXPECT_EQ(decoder.TakeKey(), Ch(130));
}

TEST(KeyDecoder, UnfinishedUtf8IsLatin1AfterTheWait) {
  KeyDecoder decoder;
  decoder.Feed("\xc7", 0.0);  // Latin-1 Ç, which also starts a two-byte UTF-8 character
  decoder.Tick(KeyDecoder::kSequenceWait / 2);
  EXPECT_FALSE(decoder.HasKey());
  // Latin-1 byte C7 is U+00C7, which in UTF-8 is C3 (C0 plus 3, the top two bits) and 87 (80 plus
  // 7, the low six bits).
  decoder.Tick(KeyDecoder::kSequenceWait);
  EXPECT_EQ(decoder.TakeKey(), "\xc3\x87");
}

TEST(KeyDecoder, TerminalKeyStringsComeFirst) {
  // A console whose F1 is ESC [ M and F2 ESC [ N, and a keypad that names End.
  KeyDecoderSettings settings;
  // These strings take precedence over the built-in table, in which ESC O q to ESC O y are keypad
  // digits, so ESC O w would otherwise not be End.
  settings.terminalKeys = {{"\x1b[M", Ext(key::kF1)},
                           {"\x1b[N", Ext(key::kF2)},
                           {"\x1bOw", Ext(key::kEnd)},
                           {"\x7f", Ext(key::kDel)}};  // not an escape string: ignored
  // ESC [ A is not in the settings and still gives Up: the built-in sequences remain as a
  // fallback. The parentheses around the expected keys keep the macro from splitting at the commas
  // inside the braces.
  EXPECT_EQ(
      Decode("\x1b[M\x1b[N\x1bOw\x1b[A\x7f", settings),
      (Keys{Ext(key::kF1), Ext(key::kF2), Ext(key::kEnd), Ext(key::kUp), Ch(key::kBackspace)}));
}

TEST(KeyDecoder, LongerTerminalKeyStringIsAwaited) {
  KeyDecoderSettings settings;
  // The first string is a prefix of the second, so a full match of the first cannot be reported at
  // once.
  settings.terminalKeys = {{"\x1b[2", Ext(key::kIns)}, {"\x1b[2$", Ext(key::kF6)}};
  KeyDecoder decoder(settings);
  decoder.Feed("\x1b[2", 0.0);
  EXPECT_FALSE(decoder.HasKey());
  decoder.Feed("$", 0.01);
  EXPECT_EQ(decoder.TakeKey(), Ext(key::kF6));
  decoder.Feed("\x1b[2", 1.0);
  // No "$" follows this time, and the end of the wait settles on the shorter string instead of
  // dropping it.
  decoder.Tick(2.0);
  EXPECT_EQ(decoder.TakeKey(), Ext(key::kIns));
}

TEST(KeyDecoder, ArbitraryBytesGiveOnlyWellFormedKeyTexts) {
  // A fixed seed makes a failing run repeatable.
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> length(1, 12);
  KeyDecoder decoder;
  double now = 0;
  long keys = 0;
  for (int chunk = 0; chunk < 20000; ++chunk) {
    std::string bytes;
    const int n = length(random);
    for (int i = 0; i < n; ++i) {
      // Escapes and sequence bytes often, so that the sequence states are reached.
      const int pick = byte(random);
      // Of the 256 equally likely picks, 40 give an Escape, 30 a "[", 20 a ";" and the other 166 a
      // fresh random byte.
      bytes.push_back(static_cast<char>(pick < 40   ? 27
                                        : pick < 70 ? '['
                                        : pick < 90 ? ';'
                                                    : byte(random)));
    }
    // Every seventh chunk comes 0.2 later, longer than the escape wait of at most 0.04, so both
    // expired and continued sequences occur. The decoder is kept across chunks for the same
    // reason.
    now += (chunk % 7 == 0) ? 0.2 : 0.001;
    decoder.Feed(bytes, now);
    while (decoder.HasKey()) {
      const std::string k = decoder.TakeKey();
      ++keys;
      const bool extended = k.size() == 2 && k[0] == '\0' && k[1] != '\0';
      // A key text must be an extended key, one character or one byte. The single zero byte is
      // excluded by hand, since Ctrl+Space is meant to give no key.
      ASSERT_TRUE(extended || key::CharacterOf(k) || (key::ByteOf(k) && k != std::string(1, '\0')))
          << "bad key text of size " << k.size();
    }
  }
  // Without this, a decoder that gave no keys would pass the loop above.
  EXPECT_GT(keys, 1000);
  decoder.Feed(
      "\x1b"
      "1",
      now + 1);  // Alt digits left pending need another key
  // The x ends the digits and the late Tick ends what else may wait, so an infinite deadline shows
  // that random input left nothing stuck.
  decoder.Feed("x", now + 2);
  decoder.Tick(now + 10);
  EXPECT_EQ(decoder.Deadline(), std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace platform
