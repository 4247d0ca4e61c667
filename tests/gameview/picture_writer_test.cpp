/*
 * Checks the writer of column-and-post pictures from three sides. Pictures that fit the format are
 * written and read back with ReadPicture, and must come out the same. Two tests then look at the
 * bytes themselves, since a writer and a reader that shared a mistake would still agree with each
 * other. Pictures that do not fit must be turned down by FitsPictureFormat and make PictureBytes
 * throw.
 */
#include "gameview/picture_writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "gameview/wad_bytes.h"

namespace gameview {
namespace {

// The short name lets the pixel lists below be read as little drawings, with a gap where nothing
// is drawn.
constexpr int _ = Picture::kTransparent;

// Pixels go row by row from the top. Their number is not checked against the sides, which one of
// the refused cases relies on.
Picture PictureOf(int width, int height, std::vector<int> pixels, int left = 0, int top = 0) {
  return Picture{width, height, left, top, std::move(pixels)};
}

// A column of `height` rows, opaque where `opaque` says, in index row % 256.
Picture Column(int height, const std::function<bool(int)>& opaque) {
  Picture picture = PictureOf(1, height, std::vector<int>(static_cast<std::size_t>(height), _));
  for (int y = 0; y < height; ++y) {
    if (opaque(y)) picture.pixels[static_cast<std::size_t>(y)] = y % 256;
  }
  return picture;
}

// Comparing field by field makes a failure name the part that differs.
void ExpectSame(const Picture& got, const Picture& wanted) {
  EXPECT_EQ(got.width, wanted.width);
  EXPECT_EQ(got.height, wanted.height);
  EXPECT_EQ(got.leftOffset, wanted.leftOffset);
  EXPECT_EQ(got.topOffset, wanted.topOffset);
  EXPECT_EQ(got.pixels, wanted.pixels);
}

struct RoundTrip {
  const char* what;
  Picture picture;
};

void PrintTo(const RoundTrip& trip, std::ostream* out) {
  *out << trip.what;
}

class PictureRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(PictureRoundTrip, ReadsBackAsTheSamePicture) {
  const Picture& picture = GetParam().picture;
  // PictureBytes throws for a picture that does not fit, so an ill-chosen case stops here with a
  // clear failure.
  ASSERT_TRUE(FitsPictureFormat(picture));
  std::string error;
  const std::optional<Picture> read = ReadPicture(PictureBytes(picture), error);
  ASSERT_TRUE(read) << error;
  ExpectSame(*read, picture);
}

// The columns probe how runs are split. 200 rows need posts at 0 and 128, of 128 and 72 rows. 255
// rows end with a post of 127 at row 128. A run from row 200 to 299 is one post of 100 that starts
// within a byte's range and ends beyond it. Every other row of 60 gives 30 posts of one pixel.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureRoundTrip,
    testing::Values(
        RoundTrip{"empty", PictureOf(0, 0, {})},
        RoundTrip{"all transparent, negative offsets", PictureOf(2, 2, {_, _, _, _}, -3, -4)},
        RoundTrip{"posts in every column, indices 0 and 255",
                  PictureOf(3, 4, {0, _, 255, _, 200, 1, 3, 255, _, 4, 0, 7}, 5, 12)},
        RoundTrip{"a run of 200 rows", Column(200, [](int) { return true; })},
        RoundTrip{"255 rows, opaque to the last", Column(255, [](int) { return true; })},
        RoundTrip{"a run from row 200 past row 255",
                  Column(300, [](int y) { return y >= 200 && y < 320; })},
        RoundTrip{"every other row", Column(60, [](int y) { return y % 2 == 0; })}));

// After the 8-byte header stands a table of 4-byte positions, one a column, counted from the start
// of the picture.
std::size_t ColumnStart(const std::string& bytes, int x) {
  return static_cast<std::size_t>(LittleInt32(bytes, 8 + 4 * static_cast<std::size_t>(x)));
}

TEST(PictureBytes, WritesTheHeaderAndLeavesTransparentPixelsOut) {
  // Column 0: a post at row 1 of two pixels; column 1: nothing.
  const std::string bytes = PictureBytes(PictureOf(2, 4, {_, _, 9, _, 8, _, _, _}, -1, 300));
  EXPECT_EQ(LittleInt16(bytes, 0), 2);
  EXPECT_EQ(LittleInt16(bytes, 2), 4);
  EXPECT_EQ(LittleInt16(bytes, 4), -1);
  EXPECT_EQ(LittleInt16(bytes, 6), 300);
  // Column 0 is top 1, length 2, a padding byte, pixels 9 and 8, another padding byte and the end
  // mark. The eighth byte is the end mark of the empty column 1. The length is passed because the
  // string holds zero bytes.
  EXPECT_EQ(bytes.substr(ColumnStart(bytes, 0)),
            std::string("\x01\x02\x00\x09\x08\x00\xFF\xFF", 8));
  EXPECT_EQ(ColumnStart(bytes, 1), ColumnStart(bytes, 0) + 7);
  EXPECT_EQ(bytes.size(), 8u + 2 * 4 + 7 + 1);
}

// Rows 100 to 299 are 200 rows: a post of 128 from row 100, then 72 from row 228.
TEST(PictureBytes, SplitsALongRunIntoPostsOf128Rows) {
  const std::string bytes = PictureBytes(Column(300, [](int y) { return y >= 100; }));
  std::size_t at = ColumnStart(bytes, 0);
  std::vector<std::pair<int, int>> posts;  // top, length
  while (at < bytes.size() && static_cast<unsigned char>(bytes[at]) != 0xFF) {
    posts.emplace_back(static_cast<unsigned char>(bytes[at]),
                       static_cast<unsigned char>(bytes[at + 1]));
    // A post takes its pixels plus 4 bytes: top, length and a padding byte on either side of the
    // pixels.
    at += 4 + static_cast<std::size_t>(posts.back().second);
  }
  EXPECT_EQ(posts, (std::vector<std::pair<int, int>>{{100, 128}, {228, 72}}));
  EXPECT_EQ(at, bytes.size() - 1);
}

struct Unwritable {
  const char* what;
  Picture picture;
};

void PrintTo(const Unwritable& unwritable, std::ostream* out) {
  *out << unwritable.what;
}

class UnwritablePicture : public testing::TestWithParam<Unwritable> {};

// The test and the writer must agree, so that a caller who asks first never meets the exception.
TEST_P(UnwritablePicture, IsRefused) {
  EXPECT_FALSE(FitsPictureFormat(GetParam().picture));
  EXPECT_THROW(PictureBytes(GetParam().picture), std::invalid_argument);
}

// A post's top is one byte, and the value 255 there is the column's end mark, so no post can start
// at row 255 or below. An offset is a signed 16-bit number, so 40000 is past its limit of 32767.
INSTANTIATE_TEST_SUITE_P(
    Pictures, UnwritablePicture,
    testing::Values(
        // Its third post would start at row 256.
        Unwritable{"300 opaque rows", Column(300, [](int) { return true; })},
        Unwritable{"a pixel at row 255 on its own", Column(256, [](int y) { return y == 255; })},
        Unwritable{"an offset past 16 bits", PictureOf(1, 1, {3}, 40000, 0)},
        Unwritable{"an index past 255", PictureOf(1, 1, {256})},
        Unwritable{"fewer pixels than its sides", PictureOf(2, 2, {1, 2, 3})}));

// The height alone is no bar: posts at rows 0 and 128 cover the 250 opaque rows, and the
// transparent rest needs no post.
TEST(FitsPictureFormat, TakesTransparentRowsBelowRow255) {
  EXPECT_TRUE(FitsPictureFormat(Column(400, [](int y) { return y < 250; })));
}

}  // namespace
}  // namespace gameview
