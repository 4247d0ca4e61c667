// Reading a PNG: the chunks in turn, the image data inflated as it comes, a row at a time,
// each row unfiltered against the one above it and turned into indices or RGBA at once.
#include <zlib.h>

#include <array>
#include <new>

#include "png/codec/png_chunks.h"
#include "png/codec/png_codec.h"
#include "png/png_checks.h"

namespace png::codec {
namespace {

enum ColourType : int { kGrey = 0, kRgb = 2, kPalette = 3, kGreyAlpha = 4, kRgbAlpha = 6 };

struct Header {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  int depth = 0;
  int colourType = 0;
  int channels = 0;
};

int ChannelsOf(int colourType) {
  switch (colourType) {
    case kGrey:
    case kPalette:
      return 1;
    case kGreyAlpha:
      return 2;
    case kRgb:
      return 3;
    case kRgbAlpha:
      return 4;
    default:
      return 0;
  }
}

bool DepthAllowed(int colourType, int depth) {
  switch (colourType) {
    case kGrey:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case kPalette:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case kRgb:
    case kGreyAlpha:
    case kRgbAlpha:
      return depth == 8 || depth == 16;
    default:
      return false;
  }
}

std::string HeaderFault(std::string_view data, Header& header) {
  if (data.size() != 13)
    return "its IHDR chunk is " + std::to_string(data.size()) + " bytes, not 13";
  header.width = Big32(data);
  header.height = Big32(data.substr(4));
  header.depth = static_cast<unsigned char>(data[8]);
  header.colourType = static_cast<unsigned char>(data[9]);
  header.channels = ChannelsOf(header.colourType);
  if (header.channels == 0) {
    return "its colour type " + std::to_string(header.colourType) + " is none of PNG's";
  }
  if (!DepthAllowed(header.colourType, header.depth)) {
    return "colour type " + std::to_string(header.colourType) + " has no depth of " +
           std::to_string(header.depth) + " bits";
  }
  if (data[10] != 0) return "its compression method is not 0, deflate";
  if (data[11] != 0) return "its filter method is not 0, PNG's five filters";
  if (data[12] == 1) {
    return "it is interlaced, which this reader does not read: save it without interlacing";
  }
  if (data[12] != 0) return "its interlace method is neither 0 nor 1";
  return ReadSizeFault(header.width, header.height);
}

// The filtered row `row` made the row itself, given the row above (all 0 for the first).
// `step` is the bytes of a pixel, at least 1.
bool Unfilter(std::uint8_t filter, std::span<std::uint8_t> row, std::span<const std::uint8_t> above,
              std::size_t step) {
  const std::size_t length = row.size();
  switch (filter) {
    case 0:
      return true;
    case 1:
      for (std::size_t i = step; i < length; ++i)
        row[i] = static_cast<std::uint8_t>(row[i] + row[i - step]);
      return true;
    case 2:
      for (std::size_t i = 0; i < length; ++i)
        row[i] = static_cast<std::uint8_t>(row[i] + above[i]);
      return true;
    case 3:
      for (std::size_t i = 0; i < length; ++i) {
        const unsigned left = i >= step ? row[i - step] : 0;
        row[i] = static_cast<std::uint8_t>(row[i] + ((left + above[i]) >> 1));
      }
      return true;
    case 4:
      for (std::size_t i = 0; i < length; ++i) {
        const int a = i >= step ? row[i - step] : 0;
        const int b = above[i];
        const int c = i >= step ? above[i - step] : 0;
        const int p = a + b - c;
        const int pa = p > a ? p - a : a - p;
        const int pb = p > b ? p - b : b - p;
        const int pc = p > c ? p - c : c - p;
        const int predictor = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
        row[i] = static_cast<std::uint8_t>(row[i] + predictor);
      }
      return true;
    default:
      return false;
  }
}

// The picture's state while its image data comes.
struct Decoding {
  Header header;
  std::size_t rowBytes = 0;
  std::size_t step = 1;
  std::vector<std::uint8_t> row;    // the filter byte and the row being inflated
  std::vector<std::uint8_t> above;  // the row before it, unfiltered
  std::size_t rowFilled = 0;
  std::uint32_t rowsDone = 0;
  bool streamEnded = false;
  // The transparent colour of a grey or RGB picture, in the picture's own samples.
  std::optional<std::array<std::uint16_t, 3>> transparent;
  PngImage image;
};

// Sample `index` of a row at the picture's depth.
unsigned SampleAt(std::span<const std::uint8_t> row, int depth, std::size_t index) {
  if (depth == 16) return (unsigned{row[2 * index]} << 8) | row[2 * index + 1];
  if (depth == 8) return row[index];
  const std::size_t bit = index * static_cast<std::size_t>(depth);
  const unsigned byte = row[bit / 8];
  const unsigned shift = 8 - static_cast<unsigned>(depth) - static_cast<unsigned>(bit % 8);
  return (byte >> shift) & ((1u << depth) - 1);
}

std::uint8_t AsEightBits(unsigned sample, int depth) {
  switch (depth) {
    case 1:
      return static_cast<std::uint8_t>(sample * 255);
    case 2:
      return static_cast<std::uint8_t>(sample * 85);
    case 4:
      return static_cast<std::uint8_t>(sample * 17);
    case 16:
      return static_cast<std::uint8_t>(sample >> 8);
    default:
      return static_cast<std::uint8_t>(sample);
  }
}

void Convert(Decoding& decoding, std::span<const std::uint8_t> row) {
  const Header& header = decoding.header;
  const std::size_t width = header.width;
  const std::size_t y = decoding.rowsDone;
  if (header.colourType == kPalette) {
    std::uint8_t* out = decoding.image.indices.data() + y * width;
    for (std::size_t x = 0; x < width; ++x) {
      out[x] = static_cast<std::uint8_t>(SampleAt(row, header.depth, x));
    }
    return;
  }
  std::uint8_t* out = decoding.image.rgba.data() + y * width * 4;
  const std::size_t channels = static_cast<std::size_t>(header.channels);
  const bool colour = header.colourType == kRgb || header.colourType == kRgbAlpha;
  const bool alpha = header.colourType == kGreyAlpha || header.colourType == kRgbAlpha;
  for (std::size_t x = 0; x < width; ++x, out += 4) {
    std::array<unsigned, 4> samples{};
    for (std::size_t c = 0; c < channels; ++c) {
      samples[c] = SampleAt(row, header.depth, x * channels + c);
    }
    const std::size_t colourChannels = colour ? 3 : 1;
    for (std::size_t c = 0; c < 3; ++c) {
      out[c] = AsEightBits(samples[colour ? c : 0], header.depth);
    }
    std::uint8_t opacity = alpha ? AsEightBits(samples[colourChannels], header.depth) : 255;
    if (decoding.transparent) {
      bool same = true;
      for (std::size_t c = 0; c < colourChannels; ++c) {
        same = same && samples[c] == (*decoding.transparent)[c];
      }
      if (same) opacity = 0;
    }
    out[3] = opacity;
  }
}

// The next IDAT's data inflated into rows; false with `error` set on damaged data. Past the
// last row the stream is still inflated to its end (into `rest`), as libpng does: it must end
// in the run of IDAT chunks, though damage there no longer matters.
bool TakeImageData(Decoding& decoding, z_stream& stream, std::string_view data,
                   std::string& error) {
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  std::array<std::uint8_t, 256> rest;
  // zlib may hold output back for want of room, so it is asked again after each full row
  // until it gives nothing more for the input it has.
  while (!decoding.streamEnded) {
    const bool rowsDone = decoding.rowsDone == decoding.header.height;
    stream.next_out = rowsDone ? rest.data() : decoding.row.data() + decoding.rowFilled;
    stream.avail_out =
        static_cast<uInt>(rowsDone ? rest.size() : decoding.row.size() - decoding.rowFilled);
    const int result = inflate(&stream, Z_NO_FLUSH);
    const bool failed = result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR;
    if (failed && rowsDone) {
      // Damage past every row's bytes is passed over, as libpng passes it over.
      decoding.streamEnded = true;
      break;
    }
    if (failed) {
      error = std::string("its image data is damaged (zlib: ") +
              (stream.msg != nullptr ? stream.msg : "error " + std::to_string(result)) + ")";
      return false;
    }
    decoding.streamEnded = result == Z_STREAM_END;
    if (rowsDone) {
      if (stream.avail_in == 0 || result == Z_BUF_ERROR) break;
      continue;
    }
    decoding.rowFilled = decoding.row.size() - stream.avail_out;
    if (decoding.rowFilled == decoding.row.size()) {
      const std::span<std::uint8_t> pixels = std::span(decoding.row).subspan(1);
      if (!Unfilter(decoding.row[0], pixels, decoding.above, decoding.step)) {
        error = "row " + std::to_string(decoding.rowsDone) + " has filter type " +
                std::to_string(decoding.row[0]) + ", none of PNG's five";
        return false;
      }
      Convert(decoding, pixels);
      std::copy(pixels.begin(), pixels.end(), decoding.above.begin());
      decoding.rowFilled = 0;
      ++decoding.rowsDone;
    } else if (stream.avail_in == 0 || result == Z_BUF_ERROR) {
      break;
    }
  }
  return true;
}

struct Inflater {
  z_stream stream{};
  bool started = false;
  ~Inflater() {
    if (started) inflateEnd(&stream);
  }
};

std::optional<PngImage> Read(std::string_view bytes, std::string& error) {
  if (bytes.size() < kSignature.size() || bytes.substr(0, kSignature.size()) != kSignature) {
    error = "it is not a PNG file (its first 8 bytes are not PNG's signature)";
    return std::nullopt;
  }
  ChunkReader chunks(bytes);
  std::optional<ChunkView> chunk = chunks.Next(error);
  if (!chunk) return std::nullopt;
  if (chunk->type != "IHDR") {
    error = "its first chunk is " + std::string(chunk->type) + ", not IHDR";
    return std::nullopt;
  }
  Decoding decoding;
  Header& header = decoding.header;
  if (error = HeaderFault(chunk->data, header); !error.empty()) return std::nullopt;
  const std::size_t bitsPerPixel = static_cast<std::size_t>(header.channels * header.depth);
  decoding.rowBytes = (bitsPerPixel * header.width + 7) / 8;
  decoding.step = bitsPerPixel < 8 ? 1 : bitsPerPixel / 8;
  if (error = DataSizeFault(decoding.rowBytes, header.height, bytes.size()); !error.empty()) {
    return std::nullopt;
  }
  PngImage& image = decoding.image;
  image.width = static_cast<int>(header.width);
  image.height = static_cast<int>(header.height);
  image.indexed = header.colourType == kPalette;
  bool paletteSeen = false;
  bool dataSeen = false;
  bool dataEnded = false;
  Inflater inflater;
  while (true) {
    chunk = chunks.Next(error);
    if (!chunk) return std::nullopt;
    const std::string_view type = chunk->type;
    const std::string_view data = chunk->data;
    if (dataSeen && !dataEnded && type != "IDAT") {
      // The image data is one run of IDAT chunks, and its stream ends in it.
      dataEnded = true;
      if (decoding.rowsDone < header.height || !decoding.streamEnded) {
        error = decoding.rowsDone < header.height
                    ? "its image data ends after " + std::to_string(decoding.rowsDone) +
                          " of its " + std::to_string(header.height) + " rows"
                    : "its image data stops before the end of its zlib stream";
        return std::nullopt;
      }
    }
    if (type == "IHDR") {
      error = "it has a second IHDR chunk";
      return std::nullopt;
    }
    if (type == "IEND") break;
    // Once the image is whole, libpng passes over whatever comes before the end but a second
    // header, and so does this reader.
    if (dataEnded) continue;
    if (type == "PLTE") {
      // A picture not of a palette may suggest one for a display of few colours; it is passed
      // over, whatever it holds, as libpng does.
      if (!image.indexed) continue;
      if (paletteSeen) {
        error = "it has two PLTE chunks";
        return std::nullopt;
      }
      paletteSeen = true;
      if (data.empty() || data.size() % 3 != 0 || data.size() > 256 * 3) {
        error = "its PLTE chunk is " + std::to_string(data.size()) +
                " bytes, not 3 for each of 1 to 256 entries";
        return std::nullopt;
      }
      // A palette longer than the depth can reach is cut to what it can, as libpng does.
      const std::size_t reachable = std::size_t{1} << header.depth;
      const std::size_t entries = std::min(data.size() / 3, reachable);
      for (std::size_t i = 0; i < entries; ++i) {
        image.palette.push_back({static_cast<std::uint8_t>(data[3 * i]),
                                 static_cast<std::uint8_t>(data[3 * i + 1]),
                                 static_cast<std::uint8_t>(data[3 * i + 2])});
      }
      image.paletteAlpha.assign(entries, 255);
      continue;
    }
    if (type == "tRNS") {
      // A transparency chunk that does not fit the picture is passed over, as libpng does.
      if (image.indexed && paletteSeen && data.size() <= image.palette.size()) {
        for (std::size_t i = 0; i < data.size(); ++i) {
          image.paletteAlpha[i] = static_cast<std::uint8_t>(data[i]);
        }
      } else if ((header.colourType == kGrey && data.size() == 2) ||
                 (header.colourType == kRgb && data.size() == 6)) {
        std::array<std::uint16_t, 3> colour{};
        for (std::size_t c = 0; c < data.size() / 2; ++c) {
          colour[c] = static_cast<std::uint16_t>((static_cast<unsigned char>(data[2 * c]) << 8) |
                                                 static_cast<unsigned char>(data[2 * c + 1]));
        }
        // A value past the depth is taken by its low bits, as libpng takes it.
        const unsigned mask = header.depth == 16 ? 0xffff : (1u << header.depth) - 1;
        for (std::uint16_t& sample : colour) sample = static_cast<std::uint16_t>(sample & mask);
        decoding.transparent = colour;
      }
      continue;
    }
    if (type == "IDAT") {
      if (!dataSeen) {
        if (image.indexed && image.palette.empty()) {
          error = "it is a palette picture with no PLTE chunk before its image data";
          return std::nullopt;
        }
        std::vector<std::uint8_t>& pixels = image.indexed ? image.indices : image.rgba;
        pixels.resize(std::size_t{header.width} * header.height * (image.indexed ? 1 : 4));
        decoding.row.resize(1 + decoding.rowBytes);
        decoding.above.assign(decoding.rowBytes, 0);
        if (inflateInit(&inflater.stream) != Z_OK) {
          error = "zlib could not start";
          return std::nullopt;
        }
        inflater.started = true;
        dataSeen = true;
      }
      if (!TakeImageData(decoding, inflater.stream, data, error)) return std::nullopt;
      continue;
    }
    if (type[0] >= 'A' && type[0] <= 'Z') {
      error = "it has a chunk " + std::string(type) +
              " that a reader must know to show the picture, and this reader does not";
      return std::nullopt;
    }
  }
  if (!dataSeen) {
    error = "it has no image data (no IDAT chunk)";
    return std::nullopt;
  }
  if (image.indexed) {
    if (error = IndexFault(image.indices, image.width, image.palette.size()); !error.empty()) {
      return std::nullopt;
    }
  }
  return std::move(decoding.image);
}

}  // namespace

std::optional<PngImage> ReadPng(std::string_view bytes, std::string& error) {
  try {
    return Read(bytes, error);
  } catch (const std::bad_alloc&) {
    error = "not enough memory to read the PNG";
    return std::nullopt;
  }
}

}  // namespace png::codec
