// The fuzz check of PNG reading: any bytes as a PNG file, read by the png layer and, where it
// is built apart, by the codec on zlib too; what is read is written and read back.
#include <algorithm>

#include "png/codec/png_codec.h"
#include "png/png_image.h"
#include "support/fuzz_checks.h"
#include "support/png_builder.h"

namespace support {
namespace {

// Runs bytes through the PNG readers and returns the first problem found as text, an empty string
// meaning none. CheckPngInput checks the input as it came and then, if that changes anything, a
// copy with the chunk check sums corrected. Each pass first has ImageProblems judge the shape of
// what was read, since the later steps index into the pixel vectors and count on their sizes.
// Where the codec is built apart, the two readers must agree, and a picture that was read then
// goes through RoundTripProblems. PngSeeds gives small valid files to start from.
std::string ImageProblems(const std::optional<png::PngImage>& image, const std::string& error,
                          const std::string& who) {
  if (!image) return error.empty() ? who + " refused the picture without a message" : "";
  const png::PngImage& picture = *image;
  // This comes before the casts below, where a negative side would turn into a huge unsigned one.
  if (picture.width <= 0 || picture.height <= 0) return who + " read a picture with no pixels";
  const auto pixels =
      static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
  if (static_cast<std::int64_t>(pixels) > png::kMaxReadPixels) return who + " read past the limit";
  if (picture.indexed) {
    // An indexed picture has 1 to 256 colours and exactly one alpha for each, so a file whose tRNS
    // chunk is shorter than its palette must still come back with the list filled up.
    if (picture.palette.empty() || picture.palette.size() > 256 ||
        picture.paletteAlpha.size() != picture.palette.size()) {
      return who + " read a palette of " + std::to_string(picture.palette.size()) +
             " entries and " + std::to_string(picture.paletteAlpha.size()) + " alphas";
    }
    // A picture keeps its pixels in one form only: one index a pixel with rgba empty, or four
    // bytes a pixel with indices and palette empty. A 4 by 3 picture has 12 indices or 48 RGBA
    // bytes.
    if (picture.indices.size() != pixels || !picture.rgba.empty()) {
      return who + " read " + std::to_string(picture.indices.size()) + " indices for " +
             std::to_string(pixels) + " pixels";
    }
    for (std::uint8_t index : picture.indices) {
      if (index >= picture.palette.size()) return who + " kept an index past the palette";
    }
  } else if (picture.rgba.size() != 4 * pixels || !picture.indices.empty() ||
             !picture.palette.empty()) {
    return who + " read " + std::to_string(picture.rgba.size()) + " RGBA bytes for " +
           std::to_string(pixels) + " pixels";
  }
  return "";
}

bool SamePalette(const std::vector<png::Rgb>& a, const std::vector<png::Rgb>& b) {
  return std::ranges::equal(a, b, [](const png::Rgb& x, const png::Rgb& y) {
    return x.red == y.red && x.green == y.green && x.blue == y.blue;
  });
}

bool SamePicture(const png::PngImage& a, const png::PngImage& b) {
  return a.width == b.width && a.height == b.height && a.indexed == b.indexed &&
         SamePalette(a.palette, b.palette) && a.paletteAlpha == b.paletteAlpha &&
         a.indices == b.indices && a.rgba == b.rgba;
}

// The picture written again (its RGB, as alpha is not written) and read back.
std::string RoundTripProblems(const png::PngImage& picture) {
  // Pictures of more than 1,048,576 pixels are not written again, which bounds the time one input
  // takes; 1024 by 1024 is still within it.
  constexpr std::size_t kLargestRoundTrip = 1 << 20;
  const auto pixels =
      static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
  if (pixels > kLargestRoundTrip) return "";
  std::string bytes;
  if (picture.indexed) {
    bytes = png::IndexedPngBytes(picture.width, picture.height, picture.palette, picture.indices);
  } else {
    png::RgbRowWriter writer(picture.width, picture.height);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(picture.width) * 3);
    for (std::size_t y = 0; y < static_cast<std::size_t>(picture.height); ++y) {
      for (std::size_t x = 0; x < static_cast<std::size_t>(picture.width); ++x) {
        // Four bytes a pixel are read and three written. With a width of 3, the pixel at x 2, y 1
        // starts at byte 4 * (1 * 3 + 2) = 20 of rgba and goes to bytes 6 to 8 of the row.
        const std::size_t from = 4 * (y * static_cast<std::size_t>(picture.width) + x);
        std::copy_n(picture.rgba.begin() + static_cast<std::ptrdiff_t>(from), 3,
                    row.begin() + static_cast<std::ptrdiff_t>(3 * x));
      }
      writer.WriteRow(row);
    }
    bytes = writer.Finish();
  }
  if (bytes.empty()) return "a picture read could not be written again";
  std::string error;
  const std::optional<png::PngImage> again = png::ReadPng(bytes, error);
  if (!again) return "a picture written again could not be read back: " + error;
  if (again->width != picture.width || again->height != picture.height) {
    return "a picture written again came back in another size";
  }
  if (picture.indexed) {
    // The palette's alphas are left out of this comparison because the writer was given only
    // colours and indices.
    if (again->indices != picture.indices || !SamePalette(again->palette, picture.palette)) {
      return "an indexed picture written again came back with other indices or colours";
    }
    return "";
  }
  // Each step covers one pixel: its three colour bytes must match, and its alpha must be 255
  // whatever it was before, as the file written holds none.
  for (std::size_t at = 0; at < picture.rgba.size(); at += 4) {
    if (!std::equal(picture.rgba.begin() + static_cast<std::ptrdiff_t>(at),
                    picture.rgba.begin() + static_cast<std::ptrdiff_t>(at + 3),
                    again->rgba.begin() + static_cast<std::ptrdiff_t>(at)) ||
        again->rgba[at + 3] != 255) {
      return "an RGB picture written again came back with other colours";
    }
  }
  return "";
}

// Whether the file says it is interlaced, which libpng reads and the codec refuses.
bool SaysInterlaced(std::string_view input) {
  // The interlace byte is the last of IHDR's 13 data bytes: 8 of signature, 8 of length and type,
  // then 12 data bytes before it make offset 28. A shorter input says nothing and counts as not
  // interlaced.
  return input.size() > 28 && input[28] == 1;
}

// The input with the check sum of every whole chunk made right, so that a mutation reaches past
// the check sums into what the chunks say.
std::string WithCheckSumsMadeRight(std::string_view input) {
  std::string file(input);
  // Chunks start after the 8 bytes of signature, which are left as they are even when wrong.
  std::size_t at = 8;
  // A chunk takes at least 12 bytes: length, type and check sum. The size is tested first because
  // the subtraction is unsigned and would wrap round on a shorter file.
  while (file.size() >= 12 && at <= file.size() - 12) {
    std::uint32_t length = 0;
    for (std::size_t i = 0; i < 4; ++i)
      length = (length << 8) | static_cast<unsigned char>(file[at + i]);
    // Written as a subtraction so that a length near the top of 32 bits cannot overflow a sum. In
    // a file of 33 bytes a first chunk of length 13 just fits, as 33 - 12 - 8 = 13; one of 14 is
    // cut off and ends the walk, its bytes kept.
    if (length > file.size() - 12 - at) break;
    const std::string chunk = png_parts::Chunk(std::string_view(file).substr(at + 4, 4),
                                               std::string_view(file).substr(at + 8, length));
    file.replace(at, chunk.size(), chunk);
    at += chunk.size();
  }
  return file;
}

std::string CheckOnePngInput(std::string_view input) {
  std::string error;
  const std::optional<png::PngImage> layer = png::ReadPng(input, error);
  if (std::string problem = ImageProblems(layer, error, "the png layer"); !problem.empty()) {
    return problem;
  }
#if defined(QUILL_PNG_CODEC_APART)
  std::string codecError;
  const std::optional<png::PngImage> codec = png::codec::ReadPng(input, codecError);
  if (std::string problem = ImageProblems(codec, codecError, "the codec"); !problem.empty()) {
    return problem;
  }
  if (layer && codec && !SamePicture(*layer, *codec))
    return "libpng and the codec read other pixels";
  // Interlacing is the one excuse for the codec refusing what libpng reads; in the other direction
  // there is none. When both refuse, their messages are not compared.
  if (layer && !codec && !SaysInterlaced(input)) {
    return "the codec refused what libpng read: " + codecError;
  }
  if (codec && !layer) return "libpng refused what the codec read: " + error;
#endif
  return layer ? RoundTripProblems(*layer) : "";
}

}  // namespace

std::string CheckPngInput(std::string_view input) {
  if (std::string problem = CheckOnePngInput(input); !problem.empty()) return problem;
  const std::string mended = WithCheckSumsMadeRight(input);
  // With every check sum right already, a second pass would only repeat the first.
  if (mended == input) return "";
  if (std::string problem = CheckOnePngInput(mended); !problem.empty()) {
    return problem + " (with the check sums made right)";
  }
  return "";
}

std::vector<std::string> PngSeeds() {
  using namespace png_parts;
  const std::vector<png::Rgb> palette = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
  const std::vector<std::uint8_t> indices = {0, 1, 2, 3, 3, 2, 1, 0, 1, 1, 2, 2};
  std::vector<std::string> seeds = {png::IndexedPngBytes(4, 3, palette, indices)};
  png::RgbRowWriter writer(3, 2);
  writer.WriteRow(std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9});
  writer.WriteRow(std::vector<std::uint8_t>{9, 8, 7, 6, 5, 4, 3, 2, 1});
  seeds.push_back(writer.Finish());
  const std::string plte = Chunk("PLTE", std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09", 9));
  // The length is given because the first byte is a NUL, which would end a plain literal. Two
  // alphas for three colours leave the last one to the reader, and five pixels of 2 bits end
  // inside a byte, so each row is padded.
  seeds.push_back(File(Ihdr(5, 2, 2, 3), {plte, Chunk("tRNS", std::string("\x00\x80", 2))},
                       Rows({0, 1, 2, 1, 0, 2, 2, 1, 0, 0}, 5, 2)));
  seeds.push_back(File(Ihdr(3, 1, 1, 0), {}, Rows({0, 1, 0}, 3, 1)));
  // The transparent grey equals the first 16-bit sample and not the second, so both outcomes
  // occur.
  seeds.push_back(
      File(Ihdr(2, 1, 16, 0), {Chunk("tRNS", Shorts({0x1234}))}, Rows({0x1234, 9}, 2, 16)));
  // Colour type 4 is grey with alpha, so two pixels make four samples a row.
  seeds.push_back(File(Ihdr(2, 1, 8, 4), {}, Rows({5, 6, 7, 8}, 4, 8)));
  // The transparent colour 4, 5, 6 is that of the second pixel only.
  seeds.push_back(
      File(Ihdr(2, 1, 8, 2), {Chunk("tRNS", Shorts({4, 5, 6}))}, Rows({1, 2, 3, 4, 5, 6}, 6, 8)));
  seeds.push_back(File(Ihdr(1, 2, 16, 6), {}, Rows({1, 2, 3, 4, 5, 6, 7, 8}, 4, 16)));
  return seeds;
}

}  // namespace support
