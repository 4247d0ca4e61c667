/*
 * Builds, on the first call, the one list of png implementations that the tests loop over, and
 * hands out the same list afterwards.
 */
#include "png_codecs.h"

#include "png/codec/png_codec.h"

namespace png_test {
namespace {

template <typename Writer>
std::string WriteRows(int width, int height, const std::vector<std::vector<std::uint8_t>>& rows) {
  Writer writer(width, height);
  // Rows of a wrong length or number go through unchanged, for the writer to judge.
  for (const std::vector<std::uint8_t>& row : rows) writer.WriteRow(row);
  return writer.Finish();
}

}  // namespace

const std::vector<Codec>& Codecs() {
  static const std::vector<Codec> codecs = {
    {"layer", png::ReadPng, png::IndexedPngBytes, WriteRows<png::RgbRowWriter>},
#if defined(QUILL_PNG_CODEC_APART)
    {"codec", png::codec::ReadPng, png::codec::IndexedPngBytes,
     WriteRows<png::codec::RgbRowWriter>},
#endif
  };
  return codecs;
}

}  // namespace png_test
