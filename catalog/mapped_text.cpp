/*
 * Converts text between an entry's bytes and UTF-8 through a character map, one byte to one
 * character. Both directions pass line breaks around the map and, on request, copy printf items
 * unchanged. Both stop at the first byte or character the map lacks, and return what came before
 * it together with its position or code point.
 */
#include "catalog/mapped_text.h"

#include "model/printf_items.h"
#include "platform/unicode_text.h"

namespace catalog {
namespace {

constexpr char kLineBreak = '\n';

}  // namespace

TextOfBytes Utf8OfBytes(std::string_view bytes, const platform::CharacterMap& map,
                        bool keepPrintfItems) {
  TextOfBytes result;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (keepPrintfItems && bytes[i] == '%') {
      if (const std::size_t length = model::PrintfItemLength(bytes, i); length > 0) {
        result.text.append(bytes.substr(i, length));
        // The loop's own increment takes the last step: an item of length 2 at index 4 moves i to
        // 5, then to 6. A '%' that starts no item has length 0 and is mapped like other bytes.
        i += length - 1;
        continue;
      }
    }
    if (bytes[i] == kLineBreak) {
      result.text += kLineBreak;
      continue;
    }
    const std::optional<char32_t> shown = map.CharacterOf(static_cast<std::uint8_t>(bytes[i]));
    if (!shown) {
      result.unmapped = i;
      return result;
    }
    result.text += platform::Utf8Of(*shown);
  }
  return result;
}

BytesOfText BytesOfUtf8(std::string_view text, const platform::CharacterMap& map,
                        bool keepPrintfItems) {
  BytesOfText result;
  for (std::size_t i = 0; i < text.size();) {
    if (keepPrintfItems && text[i] == '%') {
      if (const std::size_t length = model::PrintfItemLength(text, i); length > 0) {
        // An item adds one element to characters for each of its bytes, so both sequences stay the
        // same length and an index into one is valid in the other.
        for (const char c : text.substr(i, length)) {
          result.bytes += c;
          result.characters.push_back(static_cast<unsigned char>(c));
        }
        i += length;
        continue;
      }
    }
    const std::optional<platform::Utf8Character> character = platform::DecodeUtf8(text.substr(i));
    // A read catalog is UTF-8 throughout; a stray byte stands for the replacement character.
    const char32_t codePoint = character ? character->codePoint : U'\uFFFD';
    // Steps over the whole UTF-8 sequence, or one byte when decoding fails, so the loop always
    // moves forward.
    i += character ? character->length : 1;
    const std::optional<std::uint8_t> byte =
        codePoint == U'\n' ? std::optional<std::uint8_t>(kLineBreak) : map.ByteOf(codePoint);
    if (!byte) {
      result.missing = codePoint;
      return result;
    }
    result.bytes += static_cast<char>(*byte);
    result.characters.push_back(codePoint);
  }
  return result;
}

}  // namespace catalog
