#include "tools/tblview/png_file.h"

#include "platform/whole_file.h"

// The one definition of the encoder, from Debian's libstb-dev.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace tools::tblview {
namespace {

void Append(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                             static_cast<std::size_t>(size));
}

}  // namespace

std::string PngBytes(const RgbImage& image) {
  std::string bytes;
  if (image.width <= 0 || image.height <= 0) return bytes;
  // A sheet is large areas of one colour, each game pixel doubled: the "sub" filter and a
  // short search already find nearly all there is, in a fraction of the default's time.
  stbi_write_png_compression_level = 2;
  stbi_write_force_png_filter = 1;
  if (stbi_write_png_to_func(Append, &bytes, image.width, image.height, 3, image.bytes.data(),
                             image.width * 3) == 0) {
    bytes.clear();
  }
  return bytes;
}

platform::FileResult WritePngFile(const std::string& fileName, const RgbImage& image) {
  const std::string bytes = PngBytes(image);
  if (bytes.empty()) return platform::FileResult::kNotEnoughMemory;
  return platform::WriteWholeFile(fileName, bytes);
}

}  // namespace tools::tblview
