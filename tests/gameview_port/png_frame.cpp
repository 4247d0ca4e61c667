/*
 * Decodes PNG bytes held in memory into Frames by two routes that share DecodeRgb. ReadPalettedPng
 * yields palette indices together with the palette, while ReadColourPng packs each pixel's colour
 * into one number. Both return nothing on failure and leave the reason in `error`. The body of
 * stb_image is compiled here, so no other source linked with this one may define its
 * implementation macro with external linkage.
 */
#include "png_frame.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

#include <cstring>
#include <memory>

namespace gameview_port {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr int kPaletteColourType = 3;

// Most significant byte first: 00 00 03 00 gives 768. The caller must make sure that four bytes
// are there.
std::uint32_t Big32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    // Without the cast, a byte of 0x80 or more could be negative and spoil the higher bits.
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  }
  return value;
}

struct StbPixels {
  int width = 0;
  int height = 0;
  std::unique_ptr<stbi_uc, void (*)(void*)> data{nullptr, stbi_image_free};
};

std::optional<StbPixels> DecodeRgb(std::string_view bytes, std::string& error) {
  StbPixels pixels;
  int channels = 0;
  // The final 3 asks for red, green and blue whatever the file holds, so a pixel takes three
  // bytes; `channels` receives the file's own count.
  pixels.data.reset(stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &pixels.width,
                                          &pixels.height, &channels, 3));
  if (!pixels.data) {
    error = std::string("stb_image: ") + stbi_failure_reason();
    return std::nullopt;
  }
  return pixels;
}

}  // namespace

std::optional<PalettedPng> ReadPalettedPng(std::string_view bytes, std::string& error) {
  // 33 is the 8-byte signature plus a header chunk of 4 + 4 + 13 + 4 bytes, so byte 25, read
  // below, exists.
  if (bytes.substr(0, kSignature.size()) != kSignature || bytes.size() < 33) {
    error = "no PNG";
    return std::nullopt;
  }
  // The header chunk comes first: its colour type is byte 9 of its data.
  if (static_cast<unsigned char>(bytes[kSignature.size() + 8 + 9]) != kPaletteColourType) {
    error = "the PNG has no palette";
    return std::nullopt;
  }
  // stb_image gives colours, not indices. Its decoding of a copy whose palette entry i is the
  // grey (i, i, i) gives the index of every pixel as its red; stb_image reads no chunk's CRC.
  PalettedPng result;
  std::string indexed(bytes);
  bool havePalette = false;
  // A chunk has 12 bytes besides its data: length, type and CRC. The loop condition also keeps the
  // subtraction below from wrapping.
  for (std::size_t at = kSignature.size(); at + 12 <= bytes.size();) {
    const std::uint32_t length = Big32(bytes, at);
    const std::string_view type = bytes.substr(at + 4, 4);
    if (length > bytes.size() - at - 12) break;
    if (type == "PLTE" && length % 3 == 0 && length <= result.palette.size()) {
      std::memcpy(result.palette.data(), bytes.data() + at + 8, length);
      // Bytes 0 to 2 become 0, bytes 3 to 5 become 1, and so on up to 255 for the last entry of a
      // full palette.
      for (std::uint32_t i = 0; i < length; ++i) indexed[at + 8 + i] = static_cast<char>(i / 3);
      havePalette = true;
    }
    at += 12 + length;
  }
  if (!havePalette) {
    error = "the PNG's palette chunk is missing or damaged";
    return std::nullopt;
  }
  const std::optional<StbPixels> pixels = DecodeRgb(indexed, error);
  if (!pixels) return std::nullopt;
  result.frame.width = pixels->width;
  result.frame.height = pixels->height;
  const std::size_t count = static_cast<std::size_t>(pixels->width) * pixels->height;
  result.frame.pixels.resize(count);
  for (std::size_t i = 0; i < count; ++i) result.frame.pixels[i] = pixels->data.get()[3 * i];
  return result;
}

std::optional<Frame> ReadColourPng(std::string_view bytes, std::string& error) {
  const std::optional<StbPixels> pixels = DecodeRgb(bytes, error);
  if (!pixels) return std::nullopt;
  Frame frame;
  frame.width = pixels->width;
  frame.height = pixels->height;
  const std::size_t count = static_cast<std::size_t>(pixels->width) * pixels->height;
  frame.pixels.resize(count);
  const stbi_uc* rgb = pixels->data.get();
  for (std::size_t i = 0; i < count; ++i) {
    // Red 0x12, green 0x34 and blue 0x56 give 0x123456.
    frame.pixels[i] = static_cast<std::uint32_t>(rgb[3 * i]) << 16 |
                      static_cast<std::uint32_t>(rgb[3 * i + 1]) << 8 | rgb[3 * i + 2];
  }
  return frame;
}

}  // namespace gameview_port
