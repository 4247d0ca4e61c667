#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// PNG's file layout: the signature, then chunks of a 4-byte length, a 4-letter type, the data
// and a check sum (CRC-32) of type and data.
namespace png::codec {

inline constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};

struct ChunkView {
  std::string_view type;
  std::string_view data;
};

// The chunks of a file, read one after another from just past the signature, each one's
// length and check sum checked.
class ChunkReader {
 public:
  explicit ChunkReader(std::string_view file) : file_(file), at_(kSignature.size()) {}
  // The next chunk, or nothing with `error` set when the file ends or a chunk is damaged.
  std::optional<ChunkView> Next(std::string& error);

 private:
  std::string_view file_;
  std::size_t at_;
};

std::uint32_t Big32(std::string_view bytes);
void AppendBig32(std::string& out, std::uint32_t value);
// One chunk onto `out`: length, type, data and check sum.
void AppendChunk(std::string& out, std::string_view type, std::string_view data);

}  // namespace png::codec
