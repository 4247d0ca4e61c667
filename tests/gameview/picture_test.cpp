/*
 * Decodes pictures built in memory from a table of rows, then damages one picture's bytes in a
 * dozen ways and checks the exact refusal. A picture is a header, one offset for each column and,
 * at each offset, posts of pixels closed by an end mark; pixels no post covers are transparent.
 * The damages patch or cut fixed byte positions, so they depend on the size and layout of the
 * sample picture.
 */
#include "gameview/picture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include "support/wad_builder.h"

namespace gameview {
namespace {

using support::kClear;
using support::PictureBytes;
using support::PutInt16;
using support::PutInt32;

constexpr int _ = kClear;

// 3 wide, 4 high: column 0 has two posts, column 1 one, column 2 none.
const std::vector<std::vector<int>> kRows = {
    {1, _, _},
    {_, 200, _},
    {3, 255, _},
    {4, 0, _},
};

TEST(ReadPicture, DecodesEveryColumnsPostsWithTheHeader) {
  std::string error;
  const std::optional<Picture> picture = ReadPicture(PictureBytes(kRows, -2, 5), error);
  ASSERT_TRUE(picture) << error;
  EXPECT_EQ(picture->width, 3);
  EXPECT_EQ(picture->height, 4);
  EXPECT_EQ(picture->leftOffset, -2);
  EXPECT_EQ(picture->topOffset, 5);
  std::vector<int> expected;
  // The decoded pixels lie row by row, although the bytes hold them column by column.
  for (const auto& row : kRows) expected.insert(expected.end(), row.begin(), row.end());
  EXPECT_EQ(picture->pixels, expected);
}

TEST(ReadPicture, TakesColumnsThatShareTheirPostsAndAnEmptyPicture) {
  std::string bytes = PictureBytes(kRows);
  // Offsets need not differ: column 2 now points at the first column's posts, so it reads 1,
  // transparent, 3, 4 like column 0.
  PutInt32(bytes, support::PictureColumnOffsetField(2), 20);  // column 2 as column 0
  std::string error;
  const std::optional<Picture> picture = ReadPicture(bytes, error);
  ASSERT_TRUE(picture) << error;
  EXPECT_EQ(picture->At(2, 0), 1);
  EXPECT_EQ(picture->At(2, 1), kClear);
  EXPECT_EQ(picture->At(2, 3), 4);
  // Eight zero bytes are a header of 0 by 0 pixels; with no columns, nothing has to follow it.
  EXPECT_TRUE(ReadPicture(std::string(8, '\0'), error));
}

// One way to spoil the sample picture and the exact message the reader must then give.
struct Damage {
  const char* what;
  std::function<void(std::string& bytes)> apply;
  std::string message;
};

// Lets GoogleTest print the case's phrase instead of the struct's bytes.
void PrintTo(const Damage& damage, std::ostream* out) {
  *out << damage.what;
}

class DamagedPicture : public testing::TestWithParam<Damage> {};

// The picture's bytes: the header (8), three column offsets (12), column 0 at 20 (a post of 1
// pixel at row 0, one of 2 at row 2 from 25, the end mark: 12 bytes), column 1 at 32 (a post
// of 3 and the end mark: 8 bytes), column 2 at 40 (the end mark alone); 41 bytes in all.
std::vector<Damage> Damages() {
  // Each case reaches its own check. Nine columns need 8 + 9 * 4 = 44 bytes, more than the 41.
  // Column 1's post takes bytes 32 to 38 and its end mark 39, so cutting to 37 breaks the post and
  // cutting to 39 loses only the mark. At 37 bytes column 2's offset of 40 is outside too, yet
  // column 1 is named, because columns are checked in order. Setting byte 25 to 3 moves a post of
  // two pixels to rows 3 and 4 of a height of 4. The length \xC8 must be read as 200, not as a
  // negative number.
  return {
      {"short header", [](std::string& bytes) { bytes.resize(7); },
       "7 bytes, too short for a picture's 8-byte header"},
      {"negative width", [](std::string& bytes) { PutInt16(bytes, 0, -3); },
       "a picture of -3 by 4 pixels is no picture the game draws"},
      {"negative height", [](std::string& bytes) { PutInt16(bytes, 2, -1); },
       "a picture of 3 by -1 pixels is no picture the game draws"},
      {"absurd height", [](std::string& bytes) { PutInt16(bytes, 2, 32767); },
       "a picture of 3 by 32767 pixels is no picture the game draws"},
      {"columns past the bytes", [](std::string& bytes) { PutInt16(bytes, 0, 9); },
       "the offsets of the picture's 9 columns run past the end of its 41 bytes"},
      {"column past the end",
       [](std::string& bytes) { PutInt32(bytes, support::PictureColumnOffsetField(1), 41); },
       "column 1 starts at offset 41, outside the 41 bytes of the picture"},
      {"negative column offset",
       [](std::string& bytes) { PutInt32(bytes, support::PictureColumnOffsetField(2), -1); },
       "column 2 starts at offset -1, outside the 41 bytes of the picture"},
      {"post past the bytes", [](std::string& bytes) { bytes.resize(37); },
       "column 1: the post of 3 pixels at offset 32 runs past the end of the picture's bytes"},
      {"post header cut", [](std::string& bytes) { bytes.resize(34); },
       "column 1: the post at offset 32 runs past the end of the picture's bytes"},
      {"no end mark", [](std::string& bytes) { bytes.resize(39); },
       "column 1 runs past the end of the picture's bytes without its end mark"},
      {"post past the column's height", [](std::string& bytes) { bytes[25] = 3; },
       "column 0: the post of rows 3 to 4 runs past the picture's height of 4"},
      {"long post", [](std::string& bytes) { bytes[33] = '\xC8'; },
       "column 1: the post of 200 pixels at offset 32 runs past the end of the picture's bytes"},
  };
}

TEST_P(DamagedPicture, IsRefusedWithWhatIsWrong) {
  std::string bytes = PictureBytes(kRows);
  // The damages write to fixed positions; if the builder's layout changed, this fails before they
  // hit the wrong bytes.
  ASSERT_EQ(bytes.size(), 41u);
  GetParam().apply(bytes);
  std::string error;
  EXPECT_FALSE(ReadPicture(bytes, error));
  EXPECT_EQ(error, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedPicture, testing::ValuesIn(Damages()),
                         [](const testing::TestParamInfo<Damage>& info) {
                           std::string name = info.param.what;
                           for (char& c : name) {
                             // GoogleTest allows only letters, digits and underscores here, so "no
                             // end mark" becomes "no_end_mark". The phrases must stay distinct
                             // after this change.
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace gameview
