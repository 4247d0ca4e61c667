// Pictures of every colour type and depth, put together by hand, read by each codec.
#include <gtest/gtest.h>

#include "png_codecs.h"
#include "support/png_builder.h"

namespace png_test {
namespace {

using namespace support::png_parts;

// One picture a single row high, with the pixels a reader must give for it.
struct ColourCase {
  const char* what;
  std::string file;
  int width;
  std::vector<std::uint8_t> rgba;  // the pixels of one row as RGBA
};

// The second argument of Rows counts samples, not pixels: two RGB pixels are 6 samples, two of
// grey and alpha are 4. Colour type 3, the palette, is left out because such pictures come back as
// indices and have a test of their own.
std::vector<ColourCase> ColourCases() {
  constexpr int kGrey = 0, kRgb = 2, kGreyAlpha = 4, kRgbAlpha = 6;
  // Greys of few bits are spread over 0 to 255: 2-bit steps are 85 apart and 4-bit steps 17, so 1
  // of 15 gives 17. A 16-bit sample is cut to its high byte and not rounded: 0x12ff gives 0x12.
  // The transparent colour is compared before that cut, so 0x1234 is transparent and 0x1235 is
  // not, though both come out as 0x12. A transparent value too large for the depth counts by its
  // low bits: 6 is binary 110, at 2 bits 10, which is the grey 2.
  return {
      {"1-bit grey",
       File(Ihdr(3, 1, 1, kGrey), {}, Rows({0, 1, 0}, 3, 1)),
       3,
       {0, 0, 0, 255, 255, 255, 255, 255, 0, 0, 0, 255}},
      {"2-bit grey",
       File(Ihdr(4, 1, 2, kGrey), {}, Rows({0, 1, 2, 3}, 4, 2)),
       4,
       {0, 0, 0, 255, 85, 85, 85, 255, 170, 170, 170, 255, 255, 255, 255, 255}},
      {"4-bit grey",
       File(Ihdr(2, 1, 4, kGrey), {}, Rows({1, 15}, 2, 4)),
       2,
       {17, 17, 17, 255, 255, 255, 255, 255}},
      {"8-bit grey",
       File(Ihdr(2, 1, 8, kGrey), {}, Rows({9, 200}, 2, 8)),
       2,
       {9, 9, 9, 255, 200, 200, 200, 255}},
      {"16-bit grey by its high byte",
       File(Ihdr(2, 1, 16, kGrey), {}, Rows({0x12ff, 0xab01}, 2, 16)),
       2,
       {0x12, 0x12, 0x12, 255, 0xab, 0xab, 0xab, 255}},
      {"8-bit grey, one grey transparent",
       File(Ihdr(2, 1, 8, kGrey), {Chunk("tRNS", Shorts({200}))}, Rows({9, 200}, 2, 8)),
       2,
       {9, 9, 9, 255, 200, 200, 200, 0}},
      {"16-bit grey, transparent by all 16 bits",
       File(Ihdr(2, 1, 16, kGrey), {Chunk("tRNS", Shorts({0x1234}))},
            Rows({0x1234, 0x1235}, 2, 16)),
       2,
       {0x12, 0x12, 0x12, 0, 0x12, 0x12, 0x12, 255}},
      {"2-bit grey, the transparent grey past the depth taken by its low bits",
       File(Ihdr(4, 1, 2, kGrey), {Chunk("tRNS", Shorts({6}))}, Rows({0, 1, 2, 3}, 4, 2)),
       4,
       {0, 0, 0, 255, 85, 85, 85, 255, 170, 170, 170, 0, 255, 255, 255, 255}},
      {"8-bit RGB, the transparent colour past the depth taken by its low bits",
       File(Ihdr(1, 1, 8, kRgb), {Chunk("tRNS", Shorts({0x101, 2, 3}))}, Rows({1, 2, 3}, 3, 8)),
       1,
       {1, 2, 3, 0}},
      {"8-bit grey with a PLTE chunk of no whole entry, passed over",
       File(Ihdr(1, 1, 8, kGrey), {Chunk("PLTE", "\1\2")}, Rows({4}, 1, 8)),
       1,
       {4, 4, 4, 255}},
      {"8-bit RGBA with a transparency chunk it cannot have, passed over",
       File(Ihdr(1, 1, 8, kRgbAlpha), {Chunk("tRNS", Shorts({1, 2, 3}))}, Rows({1, 2, 3, 4}, 4, 8)),
       1,
       {1, 2, 3, 4}},
      {"8-bit grey and alpha",
       File(Ihdr(2, 1, 8, kGreyAlpha), {}, Rows({5, 6, 7, 8}, 4, 8)),
       2,
       {5, 5, 5, 6, 7, 7, 7, 8}},
      {"16-bit grey and alpha",
       File(Ihdr(1, 1, 16, kGreyAlpha), {}, Rows({0x4000, 0x8000}, 2, 16)),
       1,
       {0x40, 0x40, 0x40, 0x80}},
      {"8-bit RGB",
       File(Ihdr(2, 1, 8, kRgb), {}, Rows({1, 2, 3, 4, 5, 6}, 6, 8)),
       2,
       {1, 2, 3, 255, 4, 5, 6, 255}},
      {"8-bit RGB, one colour transparent",
       File(Ihdr(2, 1, 8, kRgb), {Chunk("tRNS", Shorts({4, 5, 6}))},
            Rows({1, 2, 3, 4, 5, 6}, 6, 8)),
       2,
       {1, 2, 3, 255, 4, 5, 6, 0}},
      {"16-bit RGB",
       File(Ihdr(1, 1, 16, kRgb), {}, Rows({0x1011, 0x2022, 0x3033}, 3, 16)),
       1,
       {0x10, 0x20, 0x30, 255}},
      {"8-bit RGBA", File(Ihdr(1, 1, 8, kRgbAlpha), {}, Rows({1, 2, 3, 4}, 4, 8)), 1, {1, 2, 3, 4}},
      {"16-bit RGBA",
       File(Ihdr(1, 1, 16, kRgbAlpha), {}, Rows({0x0100, 0x0200, 0x0300, 0x0400}, 4, 16)),
       1,
       {1, 2, 3, 4}},
      {"8-bit RGB with chunks to pass over",
       File(Ihdr(1, 1, 8, kRgb), {Chunk("gAMA", Shorts({0, 45455})), Chunk("tEXt", "a\0b")},
            Rows({7, 8, 9}, 3, 8)),
       1,
       {7, 8, 9, 255}},
  };
}

TEST(ReadPng, GivesEveryColourTypeAndDepthAsRgba) {
  for (const Codec& codec : Codecs()) {
    for (const ColourCase& colourCase : ColourCases()) {
      SCOPED_TRACE(std::string(codec.name) + ": " + colourCase.what);
      std::string error;
      const std::optional<png::PngImage> image = codec.read(colourCase.file, error);
      ASSERT_TRUE(image) << error;
      // A picture without a palette fills rgba and leaves indices empty; the palette test below
      // expects the reverse.
      EXPECT_FALSE(image->indexed);
      EXPECT_EQ(image->width, colourCase.width);
      EXPECT_EQ(image->height, 1);
      EXPECT_EQ(image->rgba, colourCase.rgba);
      EXPECT_TRUE(image->indices.empty());
    }
  }
}

// Makes a PLTE chunk of three bytes an entry, in the order red, green, blue. The chunk carries no
// count: a reader finds the number of entries from its length divided by 3.
std::string PaletteOf(const std::vector<png::Rgb>& colours) {
  std::string data;
  for (const png::Rgb& colour : colours) {
    data += static_cast<char>(colour.red);
    data += static_cast<char>(colour.green);
    data += static_cast<char>(colour.blue);
  }
  return Chunk("PLTE", data);
}

// Five pixels do not fill whole bytes below 8 bits: they take 5 of 8 bits at depth 1, 10 of 16 at
// depth 2 and 20 of 24 at depth 4. The rest of each row is padding.
TEST(ReadPng, KeepsAPalettePicturesIndicesAtEveryDepthWithItsAlpha) {
  const std::vector<png::Rgb> colours = {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}};
  struct IndexedCase {
    int depth;
    std::vector<std::uint16_t> indices;
  };
  const std::vector<IndexedCase> cases = {
      {1, {0, 1, 1, 0, 1}}, {2, {2, 0, 1, 2, 0}}, {4, {1, 2, 0, 0, 2}}, {8, {2, 2, 1, 0, 1}}};
  for (const Codec& codec : Codecs()) {
    for (const IndexedCase& indexedCase : cases) {
      SCOPED_TRACE(std::string(codec.name) + ": depth " + std::to_string(indexedCase.depth));
      // Two rows, so that a row's padding bits are seen to be passed over.
      std::vector<std::uint16_t> both = indexedCase.indices;
      // The second row is the first reversed, so a reader that repeats a row, or takes padding for
      // pixels, gives other indices.
      both.insert(both.end(), indexedCase.indices.rbegin(), indexedCase.indices.rend());
      // A 1-bit picture's palette has at most 2 entries.
      const std::size_t entries = indexedCase.depth == 1 ? 2 : 3;
      // The tRNS chunk has alpha for entries 0 and 1 only. Its length is given because the first
      // byte is zero and would end a plain C string.
      const std::string file = File(
          Ihdr(5, 2, indexedCase.depth, 3),
          {PaletteOf({colours.begin(), colours.begin() + static_cast<std::ptrdiff_t>(entries)}),
           Chunk("tRNS", std::string("\x00\x80", 2))},
          Rows(both, 5, indexedCase.depth));
      std::string error;
      const std::optional<png::PngImage> image = codec.read(file, error);
      ASSERT_TRUE(image) << error;
      EXPECT_TRUE(image->indexed);
      // Stops here on a wrong size, since the next lines read entry 1.
      ASSERT_EQ(image->palette.size(), entries);
      EXPECT_EQ(image->palette[1].red, 40);
      EXPECT_EQ(image->palette[1].green, 50);
      EXPECT_EQ(image->palette[1].blue, 60);
      // An entry past the end of tRNS is opaque, so the third gets 255. With the 2 entries of
      // depth 1 just the first two values are compared.
      const std::vector<std::uint8_t> alpha = {0, 0x80, 255};
      EXPECT_EQ(image->paletteAlpha,
                std::vector<std::uint8_t>(alpha.begin(),
                                          alpha.begin() + static_cast<std::ptrdiff_t>(entries)));
      // The indices come back one to a byte, not packed, whatever the depth in the file.
      EXPECT_EQ(image->indices, std::vector<std::uint8_t>(both.begin(), both.end()));
      EXPECT_TRUE(image->rgba.empty());
    }
  }
}

TEST(ReadPng, ReadsEachOfTheFiveRowFilters) {
  // 2 by 1 RGB rows over a first row of (10, 20, 30), (40, 50, 60); each second row gives
  // (11, 22, 33), (44, 55, 66) through its filter.
  const std::string first = std::string("\0", 1) + "\x0a\x14\x1e\x28\x32\x3c";
  struct FilterCase {
    const char* name;
    std::string secondRow;
  };
  // Each string is the filter type and 6 filtered bytes. Sub adds the byte one pixel to the left:
  // 0x21 is 33, and 11 + 33 = 44. Up adds the byte above: 40 + 4 = 44. Average for the second red:
  // (11 + 40) / 2 is 25 rounded down, and 25 + 19 = 44. For Paeth the upper byte is the nearest
  // predictor for all six samples, so its bytes are the same as those of up.
  const std::vector<FilterCase> cases = {
      {"none", std::string("\x00\x0b\x16\x21\x2c\x37\x42", 7)},
      {"sub", std::string("\x01\x0b\x16\x21\x21\x21\x21", 7)},
      {"up", std::string("\x02\x01\x02\x03\x04\x05\x06", 7)},
      // average: the left and the upper byte's mean, rounded down
      {"average", std::string("\x03\x06\x0c\x12\x13\x13\x14", 7)},
      // Paeth: the first pixel's predictor is the upper (left and upper-left are 0), the
      // second's the left (a, b, c = 11, 40, 10: p = 41, |p-a| 30, |p-b| 1, |p-c| 31: b)
      {"paeth", std::string("\x04\x01\x02\x03\x04\x05\x06", 7)},
  };
  for (const Codec& codec : Codecs()) {
    for (const FilterCase& filterCase : cases) {
      SCOPED_TRACE(std::string(codec.name) + ": " + filterCase.name);
      const std::string file = File(Ihdr(2, 2, 8, 2), {}, first + filterCase.secondRow);
      std::string error;
      const std::optional<png::PngImage> image = codec.read(file, error);
      ASSERT_TRUE(image) << error;
      // Skips the first row, 2 pixels of 4 bytes, which is not what the filters differ in.
      const std::vector<std::uint8_t> second(image->rgba.begin() + 8, image->rgba.end());
      EXPECT_EQ(second, (std::vector<std::uint8_t>{11, 22, 33, 255, 44, 55, 66, 255}));
    }
  }
}

TEST(ReadPng, PassesOverDamageInTheImageDataPastTheLastRow) {
  // A stored block of the rows, then in the next chunk one of a type deflate does not have:
  // zlib meets it only once every row is read.
  const std::string rows = Rows({1, 2, 3, 4, 5, 6}, 3, 8);
  // After the zlib header 78 01 comes a stored block, not marked as the last, with length 8 (08
  // 00) and its complement (f7 ff); 8 is two rows of a filter byte and 3 samples. The low three
  // bits of 0xff mark a last block of type 3, which deflate reserves. The damage test uses the
  // same first chunk with nothing behind it and expects a refusal, so a change to how a reader
  // ends the stream must satisfy both.
  const std::string file = Signature() + Ihdr(1, 2, 8, 2) +
                           Chunk("IDAT", std::string("\x78\x01\x00\x08\x00\xf7\xff", 7) + rows) +
                           Chunk("IDAT", "\xff\xff") + Chunk("IEND", "");
  for (const Codec& codec : Codecs()) {
    SCOPED_TRACE(codec.name);
    std::string error;
    const std::optional<png::PngImage> image = codec.read(file, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->rgba, (std::vector<std::uint8_t>{1, 2, 3, 255, 4, 5, 6, 255}));
  }
}

TEST(ReadPng, PassesOverEveryChunkBetweenTheWholeImageAndItsEnd) {
  const std::string rows = Rows({1, 2, 3, 4, 5, 6}, 3, 8);
  // Once the rows are complete, chunks are passed over that would matter earlier: an unknown one
  // whose capital first letter marks it as critical, a PLTE of one byte, and a second full set of
  // image data. The damage test has the opposite case, where a chunk between two halves of the
  // image data is refused.
  const std::string file = Signature() + Ihdr(1, 2, 8, 2) + Chunk("IDAT", Compressed(rows)) +
                           Chunk("ABCD", "") + Chunk("PLTE", "\1") +
                           Chunk("IDAT", Compressed(rows)) + Chunk("IEND", "");
  for (const Codec& codec : Codecs()) {
    SCOPED_TRACE(codec.name);
    std::string error;
    const std::optional<png::PngImage> image = codec.read(file, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->rgba, (std::vector<std::uint8_t>{1, 2, 3, 255, 4, 5, 6, 255}));
  }
}

TEST(ReadPng, ReadsImageDataSplitOverManyChunks) {
  const std::string raw = Rows({1, 2, 3, 4, 5, 6, 7, 8, 9}, 3, 8);
  const std::string data = Compressed(raw);
  std::string file = Signature() + Ihdr(1, 3, 8, 2);
  // With one byte to a chunk, the zlib header, the compressed rows and the closing check sum are
  // all split across chunks, so a reader must carry its inflate state from one to the next.
  for (char byte : data) file += Chunk("IDAT", std::string(1, byte));
  file += Chunk("IEND", "");
  for (const Codec& codec : Codecs()) {
    SCOPED_TRACE(codec.name);
    std::string error;
    const std::optional<png::PngImage> image = codec.read(file, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->rgba, (std::vector<std::uint8_t>{1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255}));
  }
}

}  // namespace
}  // namespace png_test
