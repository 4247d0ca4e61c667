// The png layer on the codec of png/codec/, where libpng is not at hand (Windows).
#include "png/codec/png_codec.h"
#include "png/png_image.h"

namespace png {

std::optional<PngImage> ReadPng(std::string_view bytes, std::string& error) {
  return codec::ReadPng(bytes, error);
}

std::string IndexedPngBytes(int width, int height, const std::vector<Rgb>& palette,
                            std::span<const std::uint8_t> indices) {
  return codec::IndexedPngBytes(width, height, palette, indices);
}

// Holds the codec's writer by value; codec::RgbRowWriter keeps its own state behind a pointer.
struct RgbRowWriter::State {
  codec::RgbRowWriter writer;
};

// Moving the temporary writer into State moves only its pointer, so the deflater inside still
// refers to the right output string. A size that can't be written doesn't throw here: rows are
// then ignored and Finish returns "".
RgbRowWriter::RgbRowWriter(int width, int height)
    : state_(std::make_unique<State>(State{codec::RgbRowWriter(width, height)})) {}
RgbRowWriter::~RgbRowWriter() = default;
RgbRowWriter::RgbRowWriter(RgbRowWriter&&) noexcept = default;
RgbRowWriter& RgbRowWriter::operator=(RgbRowWriter&&) noexcept = default;

void RgbRowWriter::WriteRow(std::span<const std::uint8_t> rgb) {
  state_->writer.WriteRow(rgb);
}

// Empties the writer, so a second call returns "".
std::string RgbRowWriter::Finish() {
  return state_->writer.Finish();
}

}  // namespace png
