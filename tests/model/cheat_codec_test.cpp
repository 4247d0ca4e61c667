/*
 * Checks the translation between the cheat characters as shown to the user and the bytes the game
 * stores for them. A hand-written list of pairs is run through both directions, and the codec's
 * own table is then checked for size and for duplicates. The remaining tests cover bytes outside
 * the table and small letters, where encoding and decoding do not undo each other.
 */
#include "model/cheat_codec.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace model {
namespace {

// Takes the bytes as numbers, so that zeros and values above 127 can be written without escapes or
// an explicit length.
std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int value : values) bytes.push_back(static_cast<char>(value));
  return bytes;
}

// Both ends are included: '0' to '9' gives ten bytes.
std::string Range(int first, int last) {
  std::string bytes;
  for (int value = first; value <= last; ++value) bytes.push_back(static_cast<char>(value));
  return bytes;
}

// The shown characters with the stored bytes the game uses for them.
struct Row {
  std::string shown;
  std::string stored;
};

std::vector<Row> ListedPairs() {
  // The two strings of a row pair up by position: '0' is stored as 40 and 'A' as 162. The rows
  // hold 10, 26, 5, 5 and 14 pairs, together the 60 of the codec's table.
  return {
      {Range('0', '9'), Bytes({40, 168, 104, 232, 44, 172, 108, 236, 56, 184})},
      {Range('A', 'Z'), Bytes({162, 98,  226, 38,  166, 102, 230, 50,  178, 114, 242, 54,  182,
                               118, 246, 42,  170, 106, 234, 46,  174, 110, 238, 58,  186, 122})},
      {"'*+./", Bytes({228, 112, 240, 116, 244})},
      {";[\\]`", Bytes({248, 218, 30, 158, 34})},
      {Bytes({9, 156, 169, 183, 198, 199, 200, 202, 204, 206, 207, 208, 209, 210}),
       Bytes({128, 157, 109, 57, 199, 181, 146, 53, 117, 215, 245, 139, 75, 203})},
  };
}

TEST(CheatCodec, EveryListedPairBothWays) {
  for (const Row& row : ListedPairs()) {
    EXPECT_EQ(EncodeCheatText(row.shown), row.stored);
    EXPECT_EQ(DecodeCheatText(row.stored), row.shown);
  }
}

TEST(CheatCodec, TheTableHasSixtyDistinctPairsAndNothingElseChanges) {
  // Sets drop duplicates, so 60 members on each side mean that no shown or stored byte occurs
  // twice and each pair can be reversed.
  std::set<int> shown, stored;
  for (const CheatCharacterPair& pair : CheatCharacterPairs()) {
    shown.insert(pair.shown);
    stored.insert(pair.stored);
  }
  EXPECT_EQ(CheatCharacterPairs().size(), 60u);
  EXPECT_EQ(shown.size(), 60u);
  EXPECT_EQ(stored.size(), 60u);
  int decodedChanges = 0;
  for (int value = 0; value < 256; ++value) {
    const std::string byte(1, static_cast<char>(value));
    if (DecodeCheatText(byte) != byte) ++decodedChanges;
    // A byte that is no stored byte must pass through decoding unchanged.
    if (!stored.count(value)) {
      EXPECT_EQ(DecodeCheatText(byte), byte) << value;
    }
  }
  EXPECT_EQ(decodedChanges, 60 - 1);  // the digit 8 is stored as itself
}

TEST(CheatCodec, DocumentedCases) {
  struct Case {
    std::string from;
    std::string to;
  };
  const Case decodings[] = {
      {Bytes({162, 98, 168, 104, 255}), Bytes({'A', 'B', '1', '2', 255})},
      {Bytes({128}), Bytes({9})},
      {Bytes({135}), Bytes({135})},
      {Bytes({65}), Bytes({65})},  // a shown byte, but no stored one: unchanged
      {Bytes({97}), Bytes({97})},
      {Bytes({56}), Bytes({56})},  // the digit 8 is stored as itself
      {Bytes({1, 0, 0, 255}), Bytes({1, 0, 0, 255})},
      {"", ""},
  };
  const Case encodings[] = {
      {Bytes({'A', 'B', '1', '2', 255}), Bytes({162, 98, 168, 104, 255})},
      {"abc", Bytes({162, 98, 226})},
      {Bytes({135}), Bytes({128})},  // BACKSPACE of the help page becomes 128 by upper-casing
      {Bytes({65}), Bytes({162})},
      {Bytes({97}), Bytes({162})},
      {Bytes({56}), Bytes({56})},
      {Bytes({1, 0, 0, 255}), Bytes({1, 0, 0, 255})},
      {Bytes({0, 0, 0}), Bytes({0, 0, 0})},
      {"", ""},
  };
  for (const Case& c : decodings) EXPECT_EQ(DecodeCheatText(c.from), c.to);
  for (const Case& c : encodings) EXPECT_EQ(EncodeCheatText(c.from), c.to);
  // Stored bytes that are not stored bytes of the table do not survive decode and encode.
  EXPECT_EQ(EncodeCheatText(DecodeCheatText(Bytes({65}))), Bytes({162}));
  // 97 is not a stored byte, so decoding keeps it; encoding then takes it as the letter a and
  // gives 162, the byte of A.
  EXPECT_EQ(EncodeCheatText(DecodeCheatText(Bytes({97}))), Bytes({162}));
  EXPECT_EQ(EncodeCheatText(DecodeCheatText(Bytes({162, 98, 168, 104, 255}))),
            Bytes({162, 98, 168, 104, 255}));
}

TEST(CheatCodec, SmallLettersEncodeLikeCapitals) {
  EXPECT_EQ(EncodeCheatText(Range('a', 'z')), EncodeCheatText(Range('A', 'Z')));
  // The case is lost on the way: 'a' is stored as 162, which decodes to 'A'.
  EXPECT_EQ(DecodeCheatText(EncodeCheatText(Range('a', 'z'))), Range('A', 'Z'));
}

}  // namespace
}  // namespace model
