/*
 * Lays out WADs and pictures as byte strings, working out each offset from the sizes of what
 * stands before it. Lump only stores its arguments; Bytes assembles the whole anew on each call,
 * and DirectoryEntry repeats its layout sum, so the two must change together. The Put functions
 * write over bytes that must already exist and never lengthen the string.
 */
#include "support/wad_builder.h"

namespace support {
namespace {

constexpr std::size_t kHeaderSize = 12;
constexpr std::size_t kEntrySize = 16;

std::string Int32Bytes(std::int32_t value) {
  std::string bytes(4, '\0');
  PutInt32(bytes, 0, value);
  return bytes;
}

std::string Int16Bytes(int value) {
  std::string bytes(2, '\0');
  PutInt16(bytes, 0, static_cast<std::int16_t>(value));
  return bytes;
}

}  // namespace

void PutInt32(std::string& bytes, std::size_t at, std::int32_t value) {
  // Shifting the unsigned form gives the two's complement bytes: -1 becomes four FF bytes.
  const auto bits = static_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
}

void PutInt16(std::string& bytes, std::size_t at, std::int16_t value) {
  const auto bits = static_cast<std::uint16_t>(value);
  bytes[at] = static_cast<char>(bits & 0xFF);
  bytes[at + 1] = static_cast<char>(bits >> 8);
}

WadBuilder& WadBuilder::Lump(std::string name, std::string bytes) {
  lumps_.push_back({std::move(name), std::move(bytes)});
  return *this;
}

std::size_t WadBuilder::DirectoryEntry(std::size_t i) const {
  // With lumps of 5 and 3 bytes the directory starts at 20 and entry 1 at 36. A lump added later
  // moves it.
  std::size_t at = kHeaderSize;
  for (const Entry& lump : lumps_) at += lump.bytes.size();
  return at + i * kEntrySize;
}

std::string WadBuilder::Bytes() const {
  std::string data;
  std::string directory;
  for (const Entry& lump : lumps_) {
    // Must run before the lump joins data, whose size is still the lump's start.
    directory += Int32Bytes(static_cast<std::int32_t>(kHeaderSize + data.size()));
    directory += Int32Bytes(static_cast<std::int32_t>(lump.bytes.size()));
    // The field is eight bytes: longer names are cut, shorter ones filled with zeros, and a full
    // one has no terminator.
    std::string name = lump.name.substr(0, 8);
    name.resize(8, '\0');
    directory += name;
    data += lump.bytes;
  }
  return std::string(iwad_ ? "IWAD" : "PWAD") +
         Int32Bytes(static_cast<std::int32_t>(lumps_.size())) +
         Int32Bytes(static_cast<std::int32_t>(kHeaderSize + data.size())) + data + directory;
}

std::string PictureBytes(const std::vector<std::vector<int>>& rows, int leftOffset, int topOffset) {
  const int height = static_cast<int>(rows.size());
  const int width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
  std::string columns;
  std::vector<std::int32_t> offsets;
  // Column offsets count from the picture's start, past 8 header bytes and 4 per column: 16 for a
  // width of 2.
  const std::size_t first = 8 + 4 * static_cast<std::size_t>(width);
  for (int x = 0; x < width; ++x) {
    offsets.push_back(static_cast<std::int32_t>(first + columns.size()));
    int y = 0;
    while (y < height) {
      if (rows[y][x] == kClear) {
        ++y;
        continue;
      }
      const int top = y;
      std::string pixels;
      while (y < height && rows[y][x] != kClear) pixels += static_cast<char>(rows[y++][x]);
      // The top row and the run length take one byte each, so heights up to 255 fit. The zeros
      // around the pixels are padding.
      columns += static_cast<char>(top);
      columns += static_cast<char>(pixels.size());
      columns += '\0';
      columns += pixels;
      columns += '\0';
    }
    // FF in place of a top row ends the column; a fully clear column is this byte alone.
    columns += '\xFF';
  }
  std::string bytes =
      Int16Bytes(width) + Int16Bytes(height) + Int16Bytes(leftOffset) + Int16Bytes(topOffset);
  for (const std::int32_t offset : offsets) bytes += Int32Bytes(offset);
  return bytes + columns;
}

// A height of 0 leaves no row to measure, so the width is written as 0 too.
std::string SolidPictureBytes(int width, int height, int colour) {
  return PictureBytes(std::vector<std::vector<int>>(
      static_cast<std::size_t>(height), std::vector<int>(static_cast<std::size_t>(width), colour)));
}

}  // namespace support
