#include "gameview/picture.h"

#include <cstdint>

#include "gameview/wad_bytes.h"

namespace gameview {
namespace {

constexpr std::int64_t kHeaderSize = 8;
constexpr std::int64_t kColumnOffsetSize = 4;
constexpr std::uint8_t kEndOfColumn = 0xFF;
// No picture the game draws comes near this; it keeps a damaged header from asking for
// gigabytes (a side is at most 32767 in the format).
constexpr int kMaxSide = 4096;

std::string ColumnLabel(int x) {
  return "column " + std::to_string(x);
}

// Fills column x from its posts: a row byte (0xFF ends the column), a length, a pad byte, the
// pixels and a pad byte, as the game's V_DrawPatch walks them.
bool ReadColumn(std::string_view bytes, int x, Picture& picture, std::string& error) {
  const auto size = static_cast<std::int64_t>(bytes.size());
  std::int64_t at =
      LittleInt32(bytes, static_cast<std::size_t>(kHeaderSize + x * kColumnOffsetSize));
  if (at < 0 || at >= size) {
    error = ColumnLabel(x) + " starts at offset " + std::to_string(at) + ", outside the " +
            std::to_string(size) + " bytes of the picture";
    return false;
  }
  // Each post takes at least 4 bytes, so the walk ends within the bytes.
  while (true) {
    if (at >= size) {
      error = ColumnLabel(x) + " runs past the end of the picture's bytes without its end mark";
      return false;
    }
    const auto top = static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(at)]);
    if (top == kEndOfColumn) return true;
    if (at + 3 > size) {
      error = ColumnLabel(x) + ": the post at offset " + std::to_string(at) +
              " runs past the end of the picture's bytes";
      return false;
    }
    const auto length = static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(at + 1)]);
    if (at + 3 + length > size) {
      error = ColumnLabel(x) + ": the post of " + std::to_string(length) + " pixels at offset " +
              std::to_string(at) + " runs past the end of the picture's bytes";
      return false;
    }
    if (top + length > picture.height) {
      error = ColumnLabel(x) + ": the post of rows " + std::to_string(top) + " to " +
              std::to_string(top + length - 1) + " runs past the picture's height of " +
              std::to_string(picture.height);
      return false;
    }
    for (int row = 0; row < length; ++row) {
      picture.pixels[static_cast<std::size_t>((top + row) * picture.width + x)] =
          static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(at + 3 + row)]);
    }
    at += 4 + length;
  }
}

}  // namespace

std::optional<Picture> ReadPicture(std::string_view bytes, std::string& error) {
  const auto size = static_cast<std::int64_t>(bytes.size());
  if (size < kHeaderSize) {
    error = std::to_string(size) + " bytes, too short for a picture's " +
            std::to_string(kHeaderSize) + "-byte header";
    return std::nullopt;
  }
  Picture picture;
  picture.width = LittleInt16(bytes, 0);
  picture.height = LittleInt16(bytes, 2);
  picture.leftOffset = LittleInt16(bytes, 4);
  picture.topOffset = LittleInt16(bytes, 6);
  if (picture.width < 0 || picture.height < 0 || picture.width > kMaxSide ||
      picture.height > kMaxSide) {
    error = "a picture of " + std::to_string(picture.width) + " by " +
            std::to_string(picture.height) + " pixels is no picture the game draws";
    return std::nullopt;
  }
  if (kHeaderSize + picture.width * kColumnOffsetSize > size) {
    error = "the offsets of the picture's " + std::to_string(picture.width) +
            " columns run past the end of its " + std::to_string(size) + " bytes";
    return std::nullopt;
  }
  picture.pixels.assign(
      static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height),
      Picture::kTransparent);
  for (int x = 0; x < picture.width; ++x) {
    if (!ReadColumn(bytes, x, picture, error)) return std::nullopt;
  }
  return picture;
}

}  // namespace gameview
