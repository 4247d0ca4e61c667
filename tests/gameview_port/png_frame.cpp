/*
 * Decodes PNG bytes into a Frame holding either palette indices or packed colours. Both readers go
 * through png::ReadPng, give up with its failure, and size the frame before filling it by
 * position.
 */
#include "png_frame.h"

#include "png/png_image.h"

namespace gameview_port {
namespace {

Frame SizedFrame(const png::PngImage& image) {
  Frame frame;
  frame.width = image.width;
  frame.height = image.height;
  // Widened before multiplying, so the product isn't computed in int; the new pixels start at 0.
  frame.pixels.resize(static_cast<std::size_t>(image.width) *
                      static_cast<std::size_t>(image.height));
  return frame;
}

// Red 255, green 128, blue 0 gives 0xFF8000.
std::uint32_t ColourOf(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return static_cast<std::uint32_t>(red) << 16 | static_cast<std::uint32_t>(green) << 8 | blue;
}

}  // namespace

std::optional<PalettedPng> ReadPalettedPng(std::string_view bytes, std::string& error) {
  const std::optional<png::PngImage> image = png::ReadPng(bytes, error);
  if (!image) return std::nullopt;
  if (!image->indexed) {
    // Decoding succeeded here, so the reason has to be set by hand.
    error = "the PNG has no palette";
    return std::nullopt;
  }
  PalettedPng result;
  result.frame = SizedFrame(*image);
  for (std::size_t i = 0; i < image->indices.size(); ++i)
    result.frame.pixels[i] = image->indices[i];
  // Entry 2 fills bytes 6 to 8; the 768 bytes have room for 256 entries at most.
  for (std::size_t i = 0; i < image->palette.size(); ++i) {
    result.palette[3 * i] = image->palette[i].red;
    result.palette[3 * i + 1] = image->palette[i].green;
    result.palette[3 * i + 2] = image->palette[i].blue;
  }
  return result;
}

std::optional<Frame> ReadColourPng(std::string_view bytes, std::string& error) {
  const std::optional<png::PngImage> image = png::ReadPng(bytes, error);
  if (!image) return std::nullopt;
  Frame frame = SizedFrame(*image);
  for (std::size_t i = 0; i < frame.pixels.size(); ++i) {
    if (image->indexed) {
      const png::Rgb& colour = image->palette[image->indices[i]];
      frame.pixels[i] = ColourOf(colour.red, colour.green, colour.blue);
    } else {
      // Four bytes per pixel, so pixel 2 starts at byte 8; its alpha, byte 11, is dropped.
      frame.pixels[i] =
          ColourOf(image->rgba[4 * i], image->rgba[4 * i + 1], image->rgba[4 * i + 2]);
    }
  }
  return frame;
}

}  // namespace gameview_port
