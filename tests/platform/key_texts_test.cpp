/*
 * Checks how a key text is read back as a byte or as a character. Typed printable text yields a
 * character, control codes and Alt+digit codes yield a byte, and extended keys, the empty text and
 * broken UTF-8 of several bytes yield neither. No row expects both, so a caller can ask ByteOf and
 * CharacterOf in either order.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/devices.h"

namespace platform {
namespace {

// An empty optional is an expectation too: the function concerned must return no value for this
// text.
struct KeyTextCase {
  const char* what;
  std::string keyText;
  std::optional<std::uint8_t> byte;
  std::optional<char32_t> character;
};

class KeyTextTable : public ::testing::TestWithParam<KeyTextCase> {};

// Both functions are asked about each row, so accepting a text on the wrong side fails as well.
TEST_P(KeyTextTable, CarriesAByteOrACharacter) {
  const KeyTextCase& c = GetParam();
  EXPECT_EQ(key::ByteOf(c.keyText), c.byte) << c.what;
  EXPECT_EQ(key::CharacterOf(c.keyText), c.character) << c.what;
}

// clang-format off
const KeyTextCase kKeyTexts[] = {
    {"typed letter", "A", std::nullopt, U'A'},
    {"typed blank", " ", std::nullopt, U' '},
    {"typed tilde", "~", std::nullopt, U'~'},
    {"typed Cyrillic Zhe", "\xd0\x96", std::nullopt, U'\u0416'},
    {"typed e acute", "\xc3\xa9", std::nullopt, U'\u00e9'},
    {"typed character beyond 16 bits", "\xf0\x9f\x98\x80", std::nullopt, U'\U0001F600'},
    {"Alt byte of a letter", key::Byte('A'), 65, std::nullopt},
    {"Alt byte of a blank", key::Byte(' '), 32, std::nullopt},
    {"Alt byte from 128 up", key::Byte(208), 208, std::nullopt},
    {"lone byte from 128 up is a byte", std::string(1, '\xd0'), 208, std::nullopt},
    {"TAB", "\t", 9, std::nullopt},
    {"CTRL+X", std::string(1, key::kCtrlX), 24, std::nullopt},
    {"ENTER", std::string(1, key::kEnter), 13, std::nullopt},
    {"CTRL+BACKSPACE", std::string(1, key::kCtrlBackspace), 127, std::nullopt},
    {"extended key", key::Extended(key::kF1), std::nullopt, std::nullopt},
    {"no key", "", std::nullopt, std::nullopt},
    {"C1 control code", "\xc2\x85", std::nullopt, std::nullopt},
    {"two characters", "\xd0\x96\xd0\x96", std::nullopt, std::nullopt},
    {"cut UTF-8", "\xd0", 208, std::nullopt},
    {"surrogate in UTF-8 form", "\xed\xa0\x80", std::nullopt, std::nullopt},
    {"overlong slash", "\xc0\xaf", std::nullopt, std::nullopt},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(KeyTexts, KeyTextTable, ::testing::ValuesIn(kKeyTexts));

TEST(KeyTexts, AnAltByteIsNoTypedCharacterAndNoExtendedKey) {
  // Starts at 1, so code 0 is left out. Codes from 128 up matter most, since such a byte could be
  // mistaken for Latin-1 or for the start of a UTF-8 character.
  for (int code = 1; code < 256; ++code) {
    const std::string keyText = key::Byte(static_cast<std::uint8_t>(code));
    EXPECT_EQ(key::ByteOf(keyText), code) << code;
    EXPECT_FALSE(key::CharacterOf(keyText)) << code;
    EXPECT_FALSE(key::IsExtended(keyText)) << code;
  }
  // Codes of keys of their own are those keys, as DOS gave them.
  EXPECT_TRUE(key::IsCharacter(key::Byte(13), key::kEnter));
  EXPECT_TRUE(key::IsCharacter(key::Byte(27), key::kEscape));
  // The code of G entered with Alt and the typed letter G must remain different texts, or the two
  // could not be told apart later.
  EXPECT_NE(key::Byte('G'), "G");
}

}  // namespace
}  // namespace platform
