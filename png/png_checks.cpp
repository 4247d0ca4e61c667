/*
 * Decides whether a picture's size, data and palette indices are acceptable, keeping no state
 * between calls. The reading checks return the fault in words, with an empty string for a pass,
 * while the writing checks return a bool. The libpng reader asks about the size first, then the
 * data, and about the indices once the pixels are decoded.
 */
#include "png/png_checks.h"

#include "png/png_image.h"

namespace png {

std::string ReadSizeFault(std::uint32_t width, std::uint32_t height) {
  constexpr std::uint32_t kLargestSide = 0x7fffffff;
  if (width == 0 || height == 0) {
    return "the picture is " + std::to_string(width) + " by " + std::to_string(height) +
           " pixels: it has no pixels";
  }
  if (width > kLargestSide || height > kLargestSide) {
    return "the picture's size " + std::to_string(width) + " by " + std::to_string(height) +
           " is past PNG's largest side, 2147483647";
  }
  // Both sides are below 2^31 by now, so the product stays under 2^62 and can't overflow.
  const std::int64_t pixels = std::int64_t{width} * std::int64_t{height};
  if (pixels > kMaxReadPixels) {
    return "the picture is " + std::to_string(width) + " by " + std::to_string(height) +
           " pixels, more than the " + std::to_string(kMaxReadPixels) + " read at most";
  }
  return "";
}

std::string DataSizeFault(std::uint64_t rowBytes, std::uint32_t height, std::size_t fileSize) {
  constexpr std::uint64_t kMostInflated = 1032;
  // A 100-byte file may claim up to 103200 bytes of rows: 200 rows of 600 bytes, 120000, are
  // refused.
  if (rowBytes * height > kMostInflated * fileSize) {
    return "the file of " + std::to_string(fileSize) + " bytes is too small to hold a picture of " +
           std::to_string(height) + " rows of " + std::to_string(rowBytes) + " bytes";
  }
  return "";
}

bool WritableSize(int width, int height) {
  return width > 0 && height > 0;
}

std::string IndexFault(std::span<const std::uint8_t> indices, int width, std::size_t paletteSize) {
  // A width of 0 or less counts as 1, so the divisions below never divide by zero. With width 4,
  // index 6 is reported as pixel 2, 1.
  const std::size_t rowLength = static_cast<std::size_t>(width > 0 ? width : 1);
  for (std::size_t at = 0; at < indices.size(); ++at) {
    if (indices[at] >= paletteSize) {
      return "the pixel at " + std::to_string(at % rowLength) + ", " +
             std::to_string(at / rowLength) + " has palette index " + std::to_string(indices[at]) +
             ", past the palette's " + std::to_string(paletteSize) + " entries";
    }
  }
  return "";
}

bool IndexedWritable(int width, int height, std::size_t paletteSize,
                     std::span<const std::uint8_t> indices) {
  // The order matters: the sides are known to be positive before they are cast and multiplied, and
  // the scan of every index comes last.
  return WritableSize(width, height) && paletteSize >= 1 && paletteSize <= 256 &&
         indices.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) &&
         IndexFault(indices, width, paletteSize).empty();
}

}  // namespace png
