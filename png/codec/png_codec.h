#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "png/png_image.h"

// The png layer's functions as our own codec on zlib does them: the chunks and their check
// sums, the header, palette, transparency, image data and end chunks, the five row filters;
// pictures that are not interlaced (an interlaced one is refused in words). Windows builds the
// layer on it; elsewhere it is compared with libpng.
namespace png::codec {

std::optional<PngImage> ReadPng(std::string_view bytes, std::string& error);

std::string IndexedPngBytes(int width, int height, const std::vector<Rgb>& palette,
                            std::span<const std::uint8_t> indices);

// As png::RgbRowWriter.
class RgbRowWriter {
 public:
  RgbRowWriter(int width, int height);
  ~RgbRowWriter();
  RgbRowWriter(RgbRowWriter&&) noexcept;
  RgbRowWriter& operator=(RgbRowWriter&&) noexcept;

  void WriteRow(std::span<const std::uint8_t> rgb);
  std::string Finish();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace png::codec
