#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// The checks both backends make the same way, so that they refuse the same pictures in the
// same words.
namespace png {

// What is wrong with a picture of `width` by `height` pixels to be read: none, one side 0 or
// over PNG's 2^31-1, more than kMaxReadPixels. Empty when it may be read.
std::string ReadSizeFault(std::uint32_t width, std::uint32_t height);

// What is wrong with a file of `fileSize` bytes that says its picture is `height` rows of
// `rowBytes` bytes: deflate makes at most 1032 bytes of one, so a file too small to hold its
// picture is refused before room is made for the picture. Empty when it may hold it.
std::string DataSizeFault(std::uint64_t rowBytes, std::uint32_t height, std::size_t fileSize);

// Whether a picture of `width` by `height` can be written: both at least 1 and at most
// PNG's 2^31-1 (an int is no larger).
bool WritableSize(int width, int height);

// What is wrong with `indices`, rows of `width`, under a palette of `paletteSize` entries: the
// first pixel whose index is past it. Empty when none is.
std::string IndexFault(std::span<const std::uint8_t> indices, int width, std::size_t paletteSize);

// Whether an indexed picture can be written: a writable size, a palette of 1 to 256 entries,
// and width times height indices, each inside the palette.
bool IndexedWritable(int width, int height, std::size_t paletteSize,
                     std::span<const std::uint8_t> indices);

}  // namespace png
