/*
 * Frames data as PNG chunks and takes a file's chunks apart again. AppendChunk and
 * ChunkReader::Next share CheckSum and the big-endian layout, so what one writes the other
 * accepts. The reader hands out views into the file's bytes, which must outlive them.
 */
#include "png/codec/png_chunks.h"

#include <zlib.h>

namespace png::codec {
namespace {

std::uint32_t CheckSum(std::string_view type, std::string_view data) {
  uLong sum = crc32(0, reinterpret_cast<const Bytef*>(type.data()), static_cast<uInt>(type.size()));
  // zlib takes at most 4 GiB less a byte at once; a chunk is at most 2 GiB less a byte.
  sum = crc32(sum, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()));
  return static_cast<std::uint32_t>(sum);
}

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

std::uint32_t Big32(std::string_view bytes) {
  std::uint32_t value = 0;
  // Without the cast a byte of 0x80 or more could be sign-extended and spoil the higher bits. The
  // bytes 00 00 01 02 give 258.
  for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[i]);
  return value;
}

void AppendBig32(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
}

void AppendChunk(std::string& out, std::string_view type, std::string_view data) {
  AppendBig32(out, static_cast<std::uint32_t>(data.size()));
  out += type;
  out += data;
  AppendBig32(out, CheckSum(type, data));
}

std::optional<ChunkView> ChunkReader::Next(std::string& error) {
  constexpr std::size_t kFrame = 12;  // length, type and check sum
  constexpr std::uint32_t kLongest = 0x7fffffff;
  // The file must hold at least the signature, or this unsigned subtraction wraps; Read checks
  // that first.
  const std::size_t left = file_.size() - at_;
  if (left < 8) {
    error = "the file ends before its IEND chunk";
    return std::nullopt;
  }
  const std::uint32_t length = Big32(file_.substr(at_));
  const std::string_view type = file_.substr(at_ + 4, 4);
  std::string shownType;
  for (char c : type) shownType += IsLetter(c) ? c : '?';
  if (!IsLetter(type[0]) || !IsLetter(type[1]) || !IsLetter(type[2]) || !IsLetter(type[3])) {
    error = "a chunk's type \"" + shownType + "\" is not four letters";
    return std::nullopt;
  }
  if (length > kLongest) {
    error = "chunk " + shownType + " gives a length of " + std::to_string(length) +
            ", past PNG's largest, 2147483647";
    return std::nullopt;
  }
  // The first test keeps left - kFrame from wrapping. With 20 bytes left, up to 8 data bytes fit.
  if (left < kFrame || left - kFrame < length) {
    error = "the file ends inside chunk " + shownType;
    return std::nullopt;
  }
  const std::string_view data = file_.substr(at_ + 8, length);
  if (Big32(file_.substr(at_ + 8 + length)) != CheckSum(type, data)) {
    error = "chunk " + shownType + " is damaged: its check sum (CRC) is wrong";
    return std::nullopt;
  }
  // Moved only after every check, so a failed call stays at the same chunk. 13 data bytes move it
  // by 25.
  at_ += kFrame + length;
  return ChunkView{type, data};
}

}  // namespace png::codec
