#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// PNG pictures read from bytes and written into bytes. One header, two backends: Debian's
// libpng where the system has it, and on Windows a small codec of our own on zlib
// (png/codec/), which is built and tested against libpng everywhere.
namespace png {

struct Rgb {
  std::uint8_t red, green, blue;
};

// A PNG as read. A palette picture (of any bit depth) keeps its indices, one byte each, and its
// palette, each entry's alpha from tRNS (255 where it gives none); any other (grey, RGB, with or
// without alpha, 1 to 16 bits) comes as 8-bit RGBA, a 16-bit sample by its high byte.
struct PngImage {
  int width = 0, height = 0;
  bool indexed = false;
  std::vector<Rgb> palette;
  std::vector<std::uint8_t> paletteAlpha;  // indexed only, one per palette entry
  std::vector<std::uint8_t> indices;       // indexed: width*height
  std::vector<std::uint8_t> rgba;          // otherwise: width*height*4
};

// The most pixels a picture read may have; a larger one is refused before anything is
// allocated for it.
inline constexpr std::int64_t kMaxReadPixels = std::int64_t{64} * 1024 * 1024;

// The picture that `bytes` hold, or nothing with `error` saying in words what is wrong: a
// damaged or cut file, a chunk whose check sum is wrong, a size, colour type or depth PNG does
// not have, a pixel past its palette, a picture over kMaxReadPixels.
std::optional<PngImage> ReadPng(std::string_view bytes, std::string& error);

// An 8-bit indexed PNG of `indices` (width*height, row by row) with `palette` as given (1 to
// 256 entries; the game's has 256). Empty when they make no picture: a size of 0 or less,
// indices not width*height, an index past the palette.
std::string IndexedPngBytes(int width, int height, const std::vector<Rgb>& palette,
                            std::span<const std::uint8_t> indices);

// An 8-bit RGB PNG written a row at a time, each compressed as it comes, so a tall picture is
// never held whole.
class RgbRowWriter {
 public:
  RgbRowWriter(int width, int height);
  ~RgbRowWriter();
  RgbRowWriter(RgbRowWriter&&) noexcept;
  RgbRowWriter& operator=(RgbRowWriter&&) noexcept;

  // The next row, width*3 bytes of red, green and blue. A row of another length, or one past
  // the height, spoils the picture.
  void WriteRow(std::span<const std::uint8_t> rgb);
  // The PNG's bytes once every row is written; empty when the picture was spoilt, rows are
  // missing or the size makes no picture.
  std::string Finish();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace png
