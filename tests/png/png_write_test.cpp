// What each codec writes, read back by every codec.
#include <gtest/gtest.h>

#include "png_codecs.h"

namespace png_test {
namespace {

// Makes a palette in which the three channels run differently, so that swapped channels show:
// entry 40 is (40, 215, 24), the blue being 280 less 256. Entry 256 would wrap round to the colour
// of entry 0, which does no harm where 257 entries are asked for, as only their number matters
// there.
std::vector<png::Rgb> GreyRamp(int entries) {
  std::vector<png::Rgb> palette;
  for (int i = 0; i < entries; ++i) {
    const auto level = static_cast<std::uint8_t>(i);
    palette.push_back(
        {level, static_cast<std::uint8_t>(255 - level), static_cast<std::uint8_t>(i * 7)});
  }
  return palette;
}

// Gives repeatable bytes from 0 to modulo - 1, the same for the same seed, so a failure can be run
// again. With modulo set to the number of palette entries each byte is a valid index; with 1 they
// are all 0. The unsigned state wraps on overflow by design, and the bytes come from its upper
// bits because the low bits of such a generator repeat quickly.
std::vector<std::uint8_t> Pattern(std::size_t count, int modulo, int seed) {
  std::vector<std::uint8_t> bytes(count);
  unsigned state = static_cast<unsigned>(seed);
  for (std::uint8_t& byte : bytes) {
    state = state * 1103515245u + 12345u;
    byte = static_cast<std::uint8_t>((state >> 16) % static_cast<unsigned>(modulo));
  }
  return bytes;
}

struct Size {
  int width, height;
};
// 17 x 3 and 3 x 17 have the same number of pixels, so width and height taken for one another show
// up.
const Size kSizes[] = {{1, 1}, {17, 3}, {3, 17}, {320, 200}};

TEST(IndexedPngBytes, EveryCodecReadsBackTheIndicesAndThePaletteAsGiven) {
  for (const Codec& writer : Codecs()) {
    for (const Codec& reader : Codecs()) {
      for (const Size& size : kSizes) {
        for (int entries : {1, 16, 256}) {
          SCOPED_TRACE(std::string(writer.name) + " read by " + reader.name + ", " +
                       std::to_string(size.width) + "x" + std::to_string(size.height) + ", " +
                       std::to_string(entries) + " entries");
          const std::vector<png::Rgb> palette = GreyRamp(entries);
          const std::vector<std::uint8_t> indices = Pattern(
              static_cast<std::size_t>(size.width * size.height), entries, size.width + entries);
          const std::string bytes = writer.writeIndexed(size.width, size.height, palette, indices);
          ASSERT_FALSE(bytes.empty());
          std::string error;
          const std::optional<png::PngImage> image = reader.read(bytes, error);
          ASSERT_TRUE(image) << error;
          EXPECT_TRUE(image->indexed);
          EXPECT_EQ(image->width, size.width);
          EXPECT_EQ(image->height, size.height);
          EXPECT_EQ(image->indices, indices);
          // The loop below indexes both palettes by the size of the one given, so a shorter one
          // must stop the test here.
          ASSERT_EQ(image->palette.size(), palette.size());
          for (std::size_t i = 0; i < palette.size(); ++i) {
            EXPECT_EQ(image->palette[i].red, palette[i].red);
            EXPECT_EQ(image->palette[i].green, palette[i].green);
            EXPECT_EQ(image->palette[i].blue, palette[i].blue);
          }
          // The writer is given no alpha, so each entry must read back as opaque.
          EXPECT_EQ(image->paletteAlpha, std::vector<std::uint8_t>(palette.size(), 255));
        }
      }
    }
  }
}

TEST(IndexedPngBytes, WritesNothingForArgumentsThatMakeNoPicture) {
  const std::vector<png::Rgb> four = GreyRamp(4);
  const std::vector<std::uint8_t> sixIndices = {0, 1, 2, 3, 0, 1};
  struct BadCase {
    const char* what;
    int width, height;
    std::vector<png::Rgb> palette;
    std::vector<std::uint8_t> indices;
  };
  // Six indices fit 3 x 2, so in the last three cases the size is right and only an index or the
  // palette is at fault: index 4 is the first past four entries. In 7 x 1 and 5 x 1 the count is
  // off by one.
  const std::vector<BadCase> cases = {
      {"no width", 0, 6, four, sixIndices},
      {"a negative height", 6, -1, four, sixIndices},
      {"too few indices", 7, 1, four, sixIndices},
      {"too many indices", 5, 1, four, sixIndices},
      {"an index past the palette", 3, 2, four, {0, 1, 2, 3, 4, 0}},
      {"no palette", 3, 2, {}, sixIndices},
      {"a palette of 257 entries", 3, 2, GreyRamp(257), sixIndices},
  };
  for (const Codec& codec : Codecs()) {
    for (const BadCase& badCase : cases) {
      SCOPED_TRACE(std::string(codec.name) + ": " + badCase.what);
      EXPECT_EQ(codec.writeIndexed(badCase.width, badCase.height, badCase.palette, badCase.indices),
                "");
    }
  }
}

// Each row gets its own seed, so that rows written twice or in the wrong order are noticed.
std::vector<std::vector<std::uint8_t>> RgbRows(int width, int height, int seed) {
  std::vector<std::vector<std::uint8_t>> rows;
  for (int y = 0; y < height; ++y) {
    rows.push_back(Pattern(static_cast<std::size_t>(width) * 3, 256, seed + y));
  }
  return rows;
}

TEST(RgbRowWriter, EveryCodecReadsBackEachRowsColours) {
  for (const Codec& writer : Codecs()) {
    for (const Codec& reader : Codecs()) {
      for (const Size& size : kSizes) {
        SCOPED_TRACE(std::string(writer.name) + " read by " + reader.name + ", " +
                     std::to_string(size.width) + "x" + std::to_string(size.height));
        const auto rows = RgbRows(size.width, size.height, size.height);
        const std::string bytes = writer.writeRgb(size.width, size.height, rows);
        ASSERT_FALSE(bytes.empty());
        std::string error;
        const std::optional<png::PngImage> image = reader.read(bytes, error);
        ASSERT_TRUE(image) << error;
        EXPECT_FALSE(image->indexed);
        ASSERT_EQ(image->width, size.width);
        ASSERT_EQ(image->height, size.height);
        // The rows hold three bytes a pixel and the reader gives four, so 255 is put in as alpha
        // after each pixel.
        std::vector<std::uint8_t> expected;
        for (const auto& row : rows) {
          for (std::size_t x = 0; x < row.size(); x += 3) {
            expected.insert(expected.end(), {row[x], row[x + 1], row[x + 2], 255});
          }
        }
        EXPECT_EQ(image->rgba, expected);
      }
    }
  }
}

TEST(RgbRowWriter, FinishesWithNothingWhenTheRowsDoNotMakeThePicture) {
  // Each row is 4 x 3 = 12 bytes; the short one below has 11 and the long one 13.
  const auto threeRows = RgbRows(4, 3, 1);
  auto shortRow = threeRows;
  shortRow[1].pop_back();
  auto longRow = threeRows;
  longRow[2].push_back(0);
  struct BadCase {
    const char* what;
    int width, height;
    std::vector<std::vector<std::uint8_t>> rows;
  };
  // The three empty rows are the right length for a width of 0 and the right number for a height
  // of 3, so only the width itself can be the reason for the empty result.
  const std::vector<BadCase> cases = {
      {"a row missing", 4, 4, threeRows},  {"a row past the height", 4, 2, threeRows},
      {"a row too short", 4, 3, shortRow}, {"a row too long", 4, 3, longRow},
      {"no width", 0, 3, {{}, {}, {}}},    {"no height", 4, 0, {}},
  };
  for (const Codec& codec : Codecs()) {
    for (const BadCase& badCase : cases) {
      SCOPED_TRACE(std::string(codec.name) + ": " + badCase.what);
      // All the rows are handed over before Finish is called, so a writer must remember a wrong
      // row until then, even if right ones follow it.
      EXPECT_EQ(codec.writeRgb(badCase.width, badCase.height, badCase.rows), "");
    }
  }
}

}  // namespace
}  // namespace png_test
