// Writing a PNG: the header, a palette for an indexed picture, the rows deflated as they come
// into image data chunks of at most 64 KiB, and the end chunk.
#include <zlib.h>

#include <new>

#include "png/codec/png_chunks.h"
#include "png/codec/png_codec.h"
#include "png/png_checks.h"

namespace png::codec {
namespace {

constexpr int kPaletteType = 3;
constexpr int kRgbType = 2;

std::string HeaderChunk(int width, int height, int colourType) {
  std::string data;
  AppendBig32(data, static_cast<std::uint32_t>(width));
  AppendBig32(data, static_cast<std::uint32_t>(height));
  data += '\x08';  // bits a sample
  data += static_cast<char>(colourType);
  data += std::string(3, '\0');  // deflate, PNG's filters, not interlaced
  std::string out;
  AppendChunk(out, "IHDR", data);
  return out;
}

// The rows' bytes deflated into IDAT chunks appended to `out`.
class ImageData {
 public:
  ImageData(std::string& out, int level) : out_(out), buffer_(kChunkData) {
    started_ = deflateInit(&stream_, level) == Z_OK;
  }
  ~ImageData() {
    if (started_) deflateEnd(&stream_);
  }
  ImageData(const ImageData&) = delete;
  ImageData& operator=(const ImageData&) = delete;

  // The bytes given, and with `last` the end of the stream; false when zlib fails.
  bool Add(std::span<const std::uint8_t> bytes, bool last) {
    if (!started_) return false;
    stream_.next_in = const_cast<Bytef*>(bytes.data());
    stream_.avail_in = static_cast<uInt>(bytes.size());
    while (true) {
      stream_.next_out = buffer_.data() + filled_;
      stream_.avail_out = static_cast<uInt>(buffer_.size() - filled_);
      const int result = deflate(&stream_, last ? Z_FINISH : Z_NO_FLUSH);
      if (result == Z_STREAM_ERROR) return false;
      filled_ = buffer_.size() - stream_.avail_out;
      if (filled_ == buffer_.size() || (result == Z_STREAM_END && filled_ > 0)) Emit();
      if (result == Z_STREAM_END) return true;
      if (!last && stream_.avail_in == 0 && stream_.avail_out > 0) return true;
    }
  }

 private:
  static constexpr std::size_t kChunkData = 64 * 1024;

  void Emit() {
    AppendChunk(out_, "IDAT",
                std::string_view(reinterpret_cast<const char*>(buffer_.data()), filled_));
    filled_ = 0;
  }

  std::string& out_;
  std::vector<Bytef> buffer_;
  std::size_t filled_ = 0;
  z_stream stream_{};
  bool started_ = false;
};

std::string IndexedBytes(int width, int height, const std::vector<Rgb>& palette,
                         std::span<const std::uint8_t> indices) {
  std::string out(kSignature);
  out += HeaderChunk(width, height, kPaletteType);
  std::string entries;
  for (const Rgb& colour : palette) {
    entries += static_cast<char>(colour.red);
    entries += static_cast<char>(colour.green);
    entries += static_cast<char>(colour.blue);
  }
  AppendChunk(out, "PLTE", entries);
  {
    ImageData data(out, Z_DEFAULT_COMPRESSION);
    const std::size_t rowLength = static_cast<std::size_t>(width);
    std::vector<std::uint8_t> row(1 + rowLength, 0);  // filter 0, none
    for (int y = 0; y < height; ++y) {
      const auto source = indices.subspan(static_cast<std::size_t>(y) * rowLength, rowLength);
      std::copy(source.begin(), source.end(), row.begin() + 1);
      if (!data.Add(row, y + 1 == height)) return "";
    }
  }
  AppendChunk(out, "IEND", "");
  return out;
}

}  // namespace

std::string IndexedPngBytes(int width, int height, const std::vector<Rgb>& palette,
                            std::span<const std::uint8_t> indices) {
  if (!IndexedWritable(width, height, palette.size(), indices)) return "";
  try {
    return IndexedBytes(width, height, palette, indices);
  } catch (const std::bad_alloc&) {
    return "";
  }
}

struct RgbRowWriter::State {
  std::string out;
  // The sheets tblview draws are large areas of one colour, each game pixel doubled: the
  // "sub" filter and a short search compress them nearly as well as more effort would.
  ImageData data{out, 2};
  std::vector<std::uint8_t> row;  // the filter byte and the filtered row
  int width = 0;
  int height = 0;
  int rowsWritten = 0;
  bool spoilt = false;
};

RgbRowWriter::RgbRowWriter(int width, int height) : state_(std::make_unique<State>()) {
  State& state = *state_;
  state.width = width;
  state.height = height;
  state.spoilt = !WritableSize(width, height);
  if (state.spoilt) return;
  state.out = kSignature;
  state.out += HeaderChunk(width, height, kRgbType);
  state.row.resize(1 + static_cast<std::size_t>(width) * 3);
  state.row[0] = 1;  // sub
}

RgbRowWriter::~RgbRowWriter() = default;
RgbRowWriter::RgbRowWriter(RgbRowWriter&&) noexcept = default;
RgbRowWriter& RgbRowWriter::operator=(RgbRowWriter&&) noexcept = default;

void RgbRowWriter::WriteRow(std::span<const std::uint8_t> rgb) {
  State& state = *state_;
  if (state.spoilt) return;
  if (state.rowsWritten >= state.height || rgb.size() + 1 != state.row.size()) {
    state.spoilt = true;
    return;
  }
  for (std::size_t i = 0; i < rgb.size(); ++i) {
    state.row[1 + i] = static_cast<std::uint8_t>(rgb[i] - (i >= 3 ? rgb[i - 3] : 0));
  }
  ++state.rowsWritten;
  try {
    if (!state.data.Add(state.row, state.rowsWritten == state.height)) state.spoilt = true;
  } catch (const std::bad_alloc&) {
    state.spoilt = true;
  }
}

std::string RgbRowWriter::Finish() {
  State& state = *state_;
  if (state.spoilt || state.rowsWritten != state.height) {
    state.spoilt = true;
    return "";
  }
  state.spoilt = true;  // written once
  try {
    AppendChunk(state.out, "IEND", "");
  } catch (const std::bad_alloc&) {
    return "";
  }
  return std::move(state.out);
}

}  // namespace png::codec
