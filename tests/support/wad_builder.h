#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Synthetic WADs and picture lumps for the tests and the fuzzers' seeds, laid out as the
// game's files are, so that a test can also damage them field by field.
namespace support {

// A WAD's lumps in directory order; Bytes() lays out the header, the lumps' bytes one after
// the other, and the directory last.
class WadBuilder {
 public:
  explicit WadBuilder(bool iwad = true) : iwad_(iwad) {}
  WadBuilder& Lump(std::string name, std::string bytes);
  std::string Bytes() const;

  // Where lump i's directory entry stands in Bytes() (its offset, size and name fields at
  // +0, +4 and +8), and where the header's count and directory offset stand.
  std::size_t DirectoryEntry(std::size_t i) const;
  static constexpr std::size_t kCountField = 4;
  static constexpr std::size_t kDirectoryField = 8;

 private:
  struct Entry {
    std::string name;
    std::string bytes;
  };
  bool iwad_;
  std::vector<Entry> lumps_;
};

// Overwrites 4 bytes at `at` with the little-endian value.
void PutInt32(std::string& bytes, std::size_t at, std::int32_t value);
void PutInt16(std::string& bytes, std::size_t at, std::int16_t value);

// A picture lump of the rows given (each the same length; kClear is transparent),
// each column's opaque runs one post each.
constexpr int kClear = -1;
std::string PictureBytes(const std::vector<std::vector<int>>& rows, int leftOffset = 0,
                         int topOffset = 0);
// Where column x's offset stands in PictureBytes(), to damage it.
constexpr std::size_t PictureColumnOffsetField(int x) {
  return 8 + 4 * static_cast<std::size_t>(x);
}

// A solid glyph of the size in colour index `colour`, for a font.
std::string SolidPictureBytes(int width, int height, int colour);

}  // namespace support
