#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// PNG files put together chunk by chunk, so that a test can make any colour type and depth
// and any damage to one.
namespace support::png_parts {

std::string Signature();
// One chunk: its length, type, data and check sum.
std::string Chunk(std::string_view type, std::string_view data);
std::string Ihdr(std::uint32_t width, std::uint32_t height, int depth, int colourType,
                 int interlace = 0);
// A chunk of 2-byte values, as tRNS gives a grey or RGB picture's transparent colour.
std::string Shorts(const std::vector<std::uint16_t>& values);
std::string Compressed(std::string_view raw);
// Rows of `samples` packed at `depth` bits, `perRow` samples a row, each row led by filter 0.
std::string Rows(const std::vector<std::uint16_t>& samples, int perRow, int depth);
// A whole file: IHDR, the chunks given, the rows in one IDAT, IEND.
std::string File(const std::string& ihdr, const std::vector<std::string>& chunksBeforeData,
                 std::string_view raw);
// The check sum of a chunk at `at` (its length field's first byte) made wrong.
std::string WithBadCheckSum(std::string file, std::size_t at);

}  // namespace support::png_parts
