#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gameview_port {

// A captured frame: one value per pixel, row by row. For the port's own screenshot the value
// is the palette index; for a capture of the X display it is the colour, 0xRRGGBB.
struct Frame {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// A paletted PNG (as the port writes its screenshots): the palette index of every pixel, and
// the PNG's palette (256 entries of red, green, blue; missing entries are 0). None, with the
// reason in `error`, for anything else.
struct PalettedPng {
  Frame frame;
  std::array<std::uint8_t, 768> palette{};
};
std::optional<PalettedPng> ReadPalettedPng(std::string_view bytes, std::string& error);

// Any PNG as colours 0xRRGGBB (ImageMagick's capture of the X display).
std::optional<Frame> ReadColourPng(std::string_view bytes, std::string& error);

}  // namespace gameview_port
