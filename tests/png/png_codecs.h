#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "png/png_image.h"

namespace png_test {

// One implementation of the png layer's functions, so that every test runs over each.
struct Codec {
  const char* name;
  std::function<std::optional<png::PngImage>(std::string_view, std::string&)> read;
  std::function<std::string(int, int, const std::vector<png::Rgb>&, std::span<const std::uint8_t>)>
      writeIndexed;
  // The rows given (each width*3) through the codec's RgbRowWriter, then its Finish.
  std::function<std::string(int, int, const std::vector<std::vector<std::uint8_t>>&)> writeRgb;
};

// The layer's own functions (libpng here, or the codec on zlib on Windows), and where it is
// built apart, the codec on zlib.
const std::vector<Codec>& Codecs();

}  // namespace png_test
