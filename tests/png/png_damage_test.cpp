// Damaged and impossible files: each codec refuses them in words, and none of them crashes it.
#include <gtest/gtest.h>

#include "png/codec/png_codec.h"
#include "png_codecs.h"
#include "support/png_builder.h"

namespace png_test {
namespace {

using namespace support::png_parts;

// IHDR's data given byte for byte, for the fields Ihdr() makes right.
std::string RawIhdr(std::uint32_t width, std::uint32_t height, int depth, int colourType,
                    int compression, int filter, int interlace) {
  // Ihdr() gives a whole chunk: 4 bytes of length, 4 of type, 13 of data and 4 of check sum, so
  // the data starts at byte 8. Compression and filter method are its bytes 10 and 11. The data is
  // wrapped in a chunk again after the change, which keeps a stale check sum from being the reason
  // for the refusal.
  std::string data = Ihdr(width, height, depth, colourType, interlace).substr(8, 13);
  data[10] = static_cast<char>(compression);
  data[11] = static_cast<char>(filter);
  return Chunk("IHDR", data);
}

struct DamageCase {
  const char* what;
  std::string file;
  // Null where the codecs may word the refusal differently; then the message need only not be
  // empty.
  const char* words;  // a part of the message, where one is sure
};

std::vector<DamageCase> DamageCases() {
  const std::string rgbRows = Rows({1, 2, 3, 4, 5, 6}, 3, 8);
  const std::string good = File(Ihdr(1, 2, 8, 2), {}, rgbRows);
  // The signature takes 8 bytes and the IHDR chunk 4 + 4 + 13 + 4 = 25, so the chunk after the
  // header starts at byte 33.
  const std::size_t ihdrAt = 8;
  const std::size_t idatAt = ihdrAt + 25;
  // An IEND chunk has no data and is 12 bytes long: length, type and check sum.
  std::string noIend = good.substr(0, good.size() - 12);
  // A row here is its filter byte and 3 samples, so byte 4 is the filter type of the second row.
  // PNG defines the types 0 to 4.
  std::string badFilter = rgbRows;
  badFilter[4] = 5;
  // Two entries, so index 2 is the first one past the palette.
  const std::string palette = Chunk("PLTE", std::string("\x01\x02\x03\x04\x05\x06", 6));
  // 10000 x 10000 is 100000000 pixels, over the limit of 67108864; 4000 x 4000 is 16000000, under
  // it, so that file gets as far as the check of its size. The bad tEXt check sum is set at idatAt
  // because that chunk then stands right behind the header. The stream cut after the rows is a
  // zlib header and a stored block of 8 bytes not marked as the last, with no further block and no
  // check sum: all rows are there, and the file must still be refused.
  return {
      {"no bytes", "", "signature"},
      {"not a PNG", "GIF89a" + good.substr(6), "signature"},
      {"cut after the signature", good.substr(0, 8), nullptr},
      {"cut in the header", good.substr(0, 20), nullptr},
      {"cut in the image data", good.substr(0, idatAt + 12), nullptr},
      {"no end chunk", noIend, nullptr},
      {"the header's check sum wrong", WithBadCheckSum(good, ihdrAt), nullptr},
      {"the image data's check sum wrong", WithBadCheckSum(good, idatAt), nullptr},
      {"an ancillary chunk's check sum wrong",
       WithBadCheckSum(File(Ihdr(1, 2, 8, 2), {Chunk("tEXt", "a\0b")}, rgbRows), idatAt), nullptr},
      {"no width", File(Ihdr(0, 2, 8, 2), {}, rgbRows), nullptr},
      {"no height", File(Ihdr(1, 0, 8, 2), {}, ""), nullptr},
      {"a width past 2^31-1", File(Ihdr(0x80000000u, 1, 8, 2), {}, rgbRows), nullptr},
      {"more pixels than the limit", File(Ihdr(10000, 10000, 8, 2), {}, rgbRows), "67108864"},
      {"a file too small for its picture", File(Ihdr(4000, 4000, 8, 2), {}, rgbRows),
       "too small to hold"},
      {"grey of 3 bits", File(Ihdr(1, 2, 3, 0), {}, rgbRows), nullptr},
      {"palette of 16 bits", File(Ihdr(1, 2, 16, 3), {palette}, rgbRows), nullptr},
      {"RGB of 4 bits", File(Ihdr(1, 2, 4, 2), {}, rgbRows), nullptr},
      {"colour type 5", File(Ihdr(1, 2, 8, 5), {}, rgbRows), nullptr},
      {"compression method 1", File(RawIhdr(1, 2, 8, 2, 1, 0, 0), {}, rgbRows), nullptr},
      {"filter method 1", File(RawIhdr(1, 2, 8, 2, 0, 1, 0), {}, rgbRows), nullptr},
      {"interlace method 2", File(RawIhdr(1, 2, 8, 2, 0, 0, 2), {}, rgbRows), nullptr},
      {"a row of filter type 5", File(Ihdr(1, 2, 8, 2), {}, badFilter), nullptr},
      {"a row missing", File(Ihdr(1, 3, 8, 2), {}, rgbRows), nullptr},
      {"image data that is not zlib's",
       Signature() + Ihdr(1, 2, 8, 2) + Chunk("IDAT", "not deflated at all") + Chunk("IEND", ""),
       nullptr},
      {"image data split by another chunk",
       Signature() + Ihdr(1, 2, 8, 2) + Chunk("IDAT", Compressed(rgbRows).substr(0, 5)) +
           Chunk("tEXt", "a\0b") + Chunk("IDAT", Compressed(rgbRows).substr(5)) + Chunk("IEND", ""),
       nullptr},
      {"image data whose zlib stream is cut after the rows",
       Signature() + Ihdr(1, 2, 8, 2) +
           Chunk("IDAT", std::string("\x78\x01\x00\x08\x00\xf7\xff", 7) + rgbRows) +
           Chunk("IEND", ""),
       nullptr},
      {"image data whose zlib check sum is wrong",
       Signature() + Ihdr(1, 2, 8, 2) +
           Chunk("IDAT", Compressed(rgbRows).substr(0, Compressed(rgbRows).size() - 1) + "\x7f") +
           Chunk("IEND", ""),
       nullptr},
      {"no image data", Signature() + Ihdr(1, 2, 8, 2) + Chunk("IEND", ""), nullptr},
      {"the header not first", Signature() + Chunk("tEXt", "a\0b") + good.substr(8), nullptr},
      {"a palette picture without a palette", File(Ihdr(2, 1, 8, 3), {}, Rows({0, 0}, 2, 8)),
       nullptr},
      {"a pixel past the palette", File(Ihdr(2, 1, 8, 3), {palette}, Rows({1, 2}, 2, 8)),
       "palette index 2"},
      {"a palette of 257 entries",
       File(Ihdr(2, 1, 8, 3), {Chunk("PLTE", std::string(771, '\1'))}, Rows({0, 0}, 2, 8)),
       nullptr},
      {"a palette not a whole number of entries",
       File(Ihdr(2, 1, 8, 3), {Chunk("PLTE", std::string(7, '\1'))}, Rows({0, 0}, 2, 8)), nullptr},
  };
}

TEST(ReadPng, RefusesADamagedOrImpossibleFileInWords) {
  for (const Codec& codec : Codecs()) {
    for (const DamageCase& damage : DamageCases()) {
      SCOPED_TRACE(std::string(codec.name) + ": " + damage.what);
      std::string error;
      // The message starts empty for each file, so text found in it comes from this read and not
      // from the case before.
      EXPECT_FALSE(codec.read(damage.file, error));
      EXPECT_FALSE(error.empty());
      if (damage.words != nullptr) {
        EXPECT_NE(error.find(damage.words), std::string::npos) << error;
      }
    }
  }
}

TEST(ReadPng, ReadsTheUndamagedFileTheDamagesAreMadeFrom) {
  // So that each refusal above is the damage's.
  const std::string good =
      File(Ihdr(1, 2, 8, 2), {Chunk("tEXt", "a\0b")}, Rows({1, 2, 3, 4, 5, 6}, 3, 8));
  for (const Codec& codec : Codecs()) {
    std::string error;
    EXPECT_TRUE(codec.read(good, error)) << codec.name << ": " << error;
  }
}

// Calls the codec by its own name instead of going through Codecs(), so it is tested also where
// the list holds only the layer's functions.
TEST(CodecReadPng, RefusesAnInterlacedPictureSayingSo) {
  // libpng reads these; the codec on zlib does not.
  const std::string file = File(Ihdr(1, 1, 8, 2, 1), {}, Rows({1, 2, 3}, 3, 8));
  std::string error;
  EXPECT_FALSE(png::codec::ReadPng(file, error));
  EXPECT_NE(error.find("interlaced"), std::string::npos) << error;
}

}  // namespace
}  // namespace png_test
