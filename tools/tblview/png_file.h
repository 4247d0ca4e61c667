#pragma once

#include <string>

#include "platform/file_services.h"
#include "tools/tblview/rgb_image.h"

namespace tools::tblview {

// The image as PNG bytes (8-bit RGB), encoded by stb_image_write; empty when it cannot be
// encoded.
std::string PngBytes(const RgbImage& image);

// The image written as a PNG file, as every output is written: whole under a temporary name
// beside it, then put in its place.
platform::FileResult WritePngFile(const std::string& fileName, const RgbImage& image);

}  // namespace tools::tblview
