/*
 * Builds a PWAD in memory, summing the lump sizes first because the header, written before the
 * data, must already say where the directory starts.
 */
#include "gameview/wad_writer.h"

#include <cstdint>

namespace gameview {
namespace {

constexpr std::size_t kHeaderSize = 12;
constexpr std::size_t kNameSize = 8;

void AppendInt32(std::string& bytes, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

std::string PwadBytes(const std::vector<WadLump>& lumps) {
  std::size_t dataSize = 0;
  for (const WadLump& lump : lumps) dataSize += lump.bytes.size();
  std::string bytes = "PWAD";
  AppendInt32(bytes, static_cast<std::uint32_t>(lumps.size()));
  // Lumps of 5 and 7 bytes put the directory at 12 + 5 + 7 = 24.
  AppendInt32(bytes, static_cast<std::uint32_t>(kHeaderSize + dataSize));
  for (const WadLump& lump : lumps) bytes += lump.bytes;
  // The entries follow the order in which the data was appended, so this running offset matches
  // where each lump lies.
  std::size_t offset = kHeaderSize;
  for (const WadLump& lump : lumps) {
    AppendInt32(bytes, static_cast<std::uint32_t>(offset));
    AppendInt32(bytes, static_cast<std::uint32_t>(lump.bytes.size()));
    std::string name = lump.name.substr(0, kNameSize);
    name.resize(kNameSize, '\0');
    bytes += name;
    offset += lump.bytes.size();
  }
  return bytes;
}

}  // namespace gameview
