/*
 * Builds PNG files as byte strings for tests. Samples go through Rows to become scanlines,
 * Compressed deflates them, and File joins signature, header, extra chunks, data and end. The
 * chunks made here pass through Chunk, which works out length and check sum, so a wrong sum has to
 * be put in afterwards. Nothing checks that the header agrees with the rows.
 */
#include "support/png_builder.h"

#include <zlib.h>

namespace support::png_parts {
namespace {

void PutBig32(std::string& out, std::uint32_t value) {
  // Highest byte first, as PNG stores its numbers: 258 becomes 00 00 01 02.
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
}

}  // namespace

std::string Signature() {
  return std::string("\x89PNG\r\n\x1a\n", 8);
}

std::string Chunk(std::string_view type, std::string_view data) {
  std::string out;
  PutBig32(out, static_cast<std::uint32_t>(data.size()));
  // Type and data are joined first because the check sum covers both, but not the length, which
  // counts the data alone.
  std::string typed(type);
  typed += data;
  out += typed;
  PutBig32(out, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                                                 static_cast<uInt>(typed.size()))));
  return out;
}

std::string Ihdr(std::uint32_t width, std::uint32_t height, int depth, int colourType,
                 int interlace) {
  std::string data;
  PutBig32(data, width);
  PutBig32(data, height);
  data.push_back(static_cast<char>(depth));
  data.push_back(static_cast<char>(colourType));
  // Compression method 0 and filter method 0, the only ones the PNG standard defines.
  data.push_back(0);
  data.push_back(0);
  data.push_back(static_cast<char>(interlace));
  return Chunk("IHDR", data);
}

std::string Shorts(const std::vector<std::uint16_t>& values) {
  std::string out;
  for (std::uint16_t value : values) {
    out.push_back(static_cast<char>(value >> 8));
    out.push_back(static_cast<char>(value & 0xff));
  }
  return out;
}

std::string Compressed(std::string_view raw) {
  // compress needs room for the worst case and then sets size to what it used; the resize below
  // drops the unused tail.
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::string out(size, '\0');
  compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
           static_cast<uLong>(raw.size()));
  out.resize(size);
  return out;
}

std::string Rows(const std::vector<std::uint16_t>& samples, int perRow, int depth) {
  std::string out;
  // Each pass reads a full row unchecked, so the sample count must be a multiple of perRow.
  for (std::size_t start = 0; start < samples.size(); start += static_cast<std::size_t>(perRow)) {
    out.push_back(0);
    if (depth == 16) {
      for (int i = 0; i < perRow; ++i)
        out += Shorts({samples[start + static_cast<std::size_t>(i)]});
      continue;
    }
    unsigned bits = 0;
    int filled = 0;
    for (int i = 0; i < perRow; ++i) {
      // The first sample takes the highest bits: 1, 2, 3, 0 at depth 2 pack to 01101100, or 0x6C.
      bits = (bits << depth) | samples[start + static_cast<std::size_t>(i)];
      filled += depth;
      if (filled == 8) {
        out.push_back(static_cast<char>(bits));
        bits = 0;
        filled = 0;
      }
    }
    // Each row ends on a whole byte, padded with zero bits: a lone last sample 5 at depth 4 gives
    // 0x50.
    if (filled > 0) out.push_back(static_cast<char>(bits << (8 - filled)));
  }
  return out;
}

std::string File(const std::string& ihdr, const std::vector<std::string>& chunksBeforeData,
                 std::string_view raw) {
  std::string out = Signature() + ihdr;
  for (const std::string& chunk : chunksBeforeData) out += chunk;
  out += Chunk("IDAT", Compressed(raw));
  out += Chunk("IEND", "");
  return out;
}

std::string WithBadCheckSum(std::string file, std::size_t at) {
  const std::size_t length =
      (static_cast<std::size_t>(static_cast<unsigned char>(file[at])) << 24) |
      (static_cast<std::size_t>(static_cast<unsigned char>(file[at + 1])) << 16) |
      (static_cast<std::size_t>(static_cast<unsigned char>(file[at + 2])) << 8) |
      static_cast<std::size_t>(static_cast<unsigned char>(file[at + 3]));
  // Skips four length bytes, four type bytes and the data to reach the check sum. Flipping one bit
  // is certain to change it.
  file[at + 8 + length] = static_cast<char>(file[at + 8 + length] ^ 0x01);
  return file;
}

}  // namespace support::png_parts
