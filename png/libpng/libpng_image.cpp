// The png layer on Debian's libpng. libpng reports a fault by calling back and then jumping
// out of itself (longjmp) to the setjmp of the call that started it; each function below that
// calls libpng sets that point first, holds nothing there that needs destroying, and turns the
// jump into an ordinary result.
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <new>

#include "png/png_checks.h"
#include "png/png_image.h"

namespace png {
namespace {

// The words of the last fault libpng reported on a struct, kept until its jump lands.
struct Fault {
  std::string words;
};

void OnError(png_structp png, png_const_charp message) {
  auto* fault = static_cast<Fault*>(png_get_error_ptr(png));
  if (fault != nullptr && fault->words.empty()) fault->words = message;
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

struct ReadCursor {
  std::string_view bytes;
  std::size_t at = 0;
};

void ReadBytes(png_structp png, png_bytep into, std::size_t length) {
  auto* cursor = static_cast<ReadCursor*>(png_get_io_ptr(png));
  if (cursor->bytes.size() - cursor->at < length) png_error(png, "the file ends too early");
  std::memcpy(into, cursor->bytes.data() + cursor->at, length);
  cursor->at += length;
}

void AppendBytes(png_structp png, png_bytep data, std::size_t length) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  try {
    out->append(reinterpret_cast<const char*>(data), length);
  } catch (const std::bad_alloc&) {
    png_error(png, "not enough memory for the PNG's bytes");
  }
}

void FlushNothing(png_structp) {}

// A read struct and its info, destroyed together.
struct Reader {
  png_structp png = nullptr;
  png_infop info = nullptr;
  explicit Reader(Fault& fault) {
    png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &fault, OnError, OnWarning);
    if (png != nullptr) info = png_create_info_struct(png);
  }
  ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;
};

struct Writer {
  png_structp png = nullptr;
  png_infop info = nullptr;
  explicit Writer(Fault& fault) {
    png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &fault, OnError, OnWarning);
    if (png != nullptr) info = png_create_info_struct(png);
  }
  ~Writer() { png_destroy_write_struct(&png, &info); }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;
};

// Reads the header, the picture and the chunks after it into `image`; false with the fault
// in `fault` when libpng jumped out. The vectors are sized before the jump point can be
// reached from their growth, so nothing is left half made but `image`, which the caller drops.
bool ReadInto(Reader& reader, ReadCursor& cursor, Fault& fault, PngImage& image,
              std::vector<png_bytep>& rows) {
  png_structp png = reader.png;
  png_infop info = reader.info;
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, &cursor, ReadBytes);
  // Every chunk's check sum is checked, an ancillary one's too, as the codec on zlib does.
  png_set_crc_action(png, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
  png_set_user_limits(png, 0x7fffffff, 0x7fffffff);
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  if (fault.words = ReadSizeFault(width, height); !fault.words.empty()) return false;
  const int colourType = png_get_color_type(png, info);
  const int depth = png_get_bit_depth(png, info);
  fault.words = DataSizeFault(png_get_rowbytes(png, info), height, cursor.bytes.size());
  if (!fault.words.empty()) return false;
  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  image.indexed = colourType == PNG_COLOR_TYPE_PALETTE;
  std::size_t pixelBytes = 4;
  if (image.indexed) {
    png_colorp entries = nullptr;
    int count = 0;
    if (png_get_PLTE(png, info, &entries, &count) == 0 || count <= 0) {
      png_error(png, "the palette picture has no palette");
    }
    png_bytep alpha = nullptr;
    int alphaCount = 0;
    png_get_tRNS(png, info, &alpha, &alphaCount, nullptr);
    image.palette.resize(static_cast<std::size_t>(count));
    image.paletteAlpha.assign(static_cast<std::size_t>(count), 255);
    for (int i = 0; i < count; ++i) {
      image.palette[static_cast<std::size_t>(i)] = {entries[i].red, entries[i].green,
                                                    entries[i].blue};
      if (alpha != nullptr && i < alphaCount) {
        image.paletteAlpha[static_cast<std::size_t>(i)] = alpha[i];
      }
    }
    if (depth < 8) png_set_packing(png);
    pixelBytes = 1;
  } else {
    if (colourType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    const bool transparentColour = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (transparentColour) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_strip_16(png);
    if ((colourType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
    if ((colourType & PNG_COLOR_MASK_ALPHA) == 0 && !transparentColour) {
      png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    }
  }
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != pixelBytes * width) {
    png_error(png, "the rows do not come out as one byte or four a pixel");
  }
  std::vector<std::uint8_t>& pixels = image.indexed ? image.indices : image.rgba;
  pixels.resize(pixelBytes * width * height);
  rows.resize(height);
  for (png_uint_32 y = 0; y < height; ++y) rows[y] = pixels.data() + pixelBytes * width * y;
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  return true;
}

}  // namespace

std::optional<PngImage> ReadPng(std::string_view bytes, std::string& error) {
  constexpr std::size_t kSignatureSize = 8;
  if (bytes.size() < kSignatureSize ||
      png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, kSignatureSize) != 0) {
    error = "it is not a PNG file (its first 8 bytes are not PNG's signature)";
    return std::nullopt;
  }
  Fault fault;
  PngImage image;
  std::vector<png_bytep> rows;
  try {
    Reader reader(fault);
    if (reader.info == nullptr) {
      error = "not enough memory to read the PNG";
      return std::nullopt;
    }
    ReadCursor cursor{bytes, 0};
    if (!ReadInto(reader, cursor, fault, image, rows)) {
      error = fault.words.empty() ? "libpng could not read it" : fault.words;
      return std::nullopt;
    }
  } catch (const std::bad_alloc&) {
    error = "not enough memory to read the PNG";
    return std::nullopt;
  }
  if (image.indexed) {
    if (error = IndexFault(image.indices, image.width, image.palette.size()); !error.empty()) {
      return std::nullopt;
    }
  }
  return image;
}

namespace {

bool WriteIndexed(Writer& writer, std::string& out, int width, int height,
                  const std::vector<png_color>& entries, std::span<const std::uint8_t> indices) {
  png_structp png = writer.png;
  png_infop info = writer.info;
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, &out, AppendBytes, FlushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, entries.data(), static_cast<int>(entries.size()));
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    png_write_row(png,
                  indices.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width));
  }
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

std::string IndexedPngBytes(int width, int height, const std::vector<Rgb>& palette,
                            std::span<const std::uint8_t> indices) {
  if (!IndexedWritable(width, height, palette.size(), indices)) return "";
  std::vector<png_color> entries;
  for (const Rgb& colour : palette) entries.push_back({colour.red, colour.green, colour.blue});
  Fault fault;
  std::string out;
  Writer writer(fault);
  if (writer.info == nullptr || !WriteIndexed(writer, out, width, height, entries, indices)) {
    return "";
  }
  return out;
}

namespace {

// The header of an 8-bit RGB picture, compressed for the sheets tblview draws: large areas of
// one colour, each game pixel doubled, which the "sub" filter and a short search compress
// nearly as well as the defaults do, in a fraction of their time.
bool StartRgb(Writer& writer, std::string& out, int width, int height) {
  png_structp png = writer.png;
  png_infop info = writer.info;
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, &out, AppendBytes, FlushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_set_compression_level(png, 2);
  png_write_info(png, info);
  return true;
}

bool WriteRgbRow(Writer& writer, std::span<const std::uint8_t> rgb) {
  png_structp png = writer.png;
  if (setjmp(png_jmpbuf(png))) return false;
  png_write_row(png, rgb.data());
  return true;
}

bool EndRgb(Writer& writer) {
  png_structp png = writer.png;
  if (setjmp(png_jmpbuf(png))) return false;
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

struct RgbRowWriter::State {
  Fault fault;
  Writer writer{fault};
  std::string out;
  int width = 0;
  int height = 0;
  int rowsWritten = 0;
  bool spoilt = false;
};

RgbRowWriter::RgbRowWriter(int width, int height) : state_(std::make_unique<State>()) {
  state_->width = width;
  state_->height = height;
  state_->spoilt = !WritableSize(width, height) || state_->writer.info == nullptr ||
                   !StartRgb(state_->writer, state_->out, width, height);
}

RgbRowWriter::~RgbRowWriter() = default;
RgbRowWriter::RgbRowWriter(RgbRowWriter&&) noexcept = default;
RgbRowWriter& RgbRowWriter::operator=(RgbRowWriter&&) noexcept = default;

void RgbRowWriter::WriteRow(std::span<const std::uint8_t> rgb) {
  State& state = *state_;
  if (state.spoilt) return;
  if (state.rowsWritten >= state.height ||
      rgb.size() != static_cast<std::size_t>(state.width) * 3 || !WriteRgbRow(state.writer, rgb)) {
    state.spoilt = true;
    return;
  }
  ++state.rowsWritten;
}

std::string RgbRowWriter::Finish() {
  State& state = *state_;
  if (state.spoilt || state.rowsWritten != state.height || !EndRgb(state.writer)) {
    state.spoilt = true;
    return "";
  }
  state.spoilt = true;  // written once
  return std::move(state.out);
}

}  // namespace png
