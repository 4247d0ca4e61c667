/*
 * Converts between entry bytes and UTF-8 through a character map, one function for each direction.
 * Towards UTF-8 the first byte without a character ends the work; towards bytes the scan goes on
 * and collects every character that is missing.
 */
#include "catalog/mapped_text.h"

#include "model/mapped_bytes.h"
#include "platform/unicode_text.h"

namespace catalog {
namespace {

constexpr char kLineBreak = '\n';

}  // namespace

TextOfBytes Utf8OfBytes(std::string_view bytes, const model::CharacterMap& map,
                        bool keepPrintfItems) {
  TextOfBytes result;
  const std::vector<model::MappedByte> mapped = model::MappedBytes(bytes, map, keepPrintfItems);
  for (std::size_t i = 0; i < mapped.size(); ++i) {
    // The text so far stays in the result, so a caller has to look at unmapped before using it.
    if (!mapped[i].character) {
      result.unmapped = i;
      return result;
    }
    result.text += platform::Utf8Of(*mapped[i].character);
  }
  return result;
}

BytesOfText BytesOfUtf8(std::string_view text, const model::CharacterMap& map,
                        bool keepPrintfItems) {
  BytesOfText result;
  const std::vector<bool> directive = model::DirectiveBytes(text, keepPrintfItems);
  std::size_t position = 0;
  for (std::size_t i = 0; i < text.size();) {
    // Counted before the character is judged, so a missing one takes a place too: "a", a character
    // the map lacks, "b" gives the bytes "ab" with positions 1 and 3, and the missing one at 2.
    ++position;
    if (directive[i]) {
      result.bytes += text[i];
      result.characters.push_back(static_cast<unsigned char>(text[i]));
      result.positions.push_back(position);
      ++i;
      continue;
    }
    const std::optional<platform::Utf8Character> character = platform::DecodeUtf8(text.substr(i));
    // A read catalog is UTF-8 throughout; a stray byte stands for the replacement character.
    const char32_t codePoint = character ? character->codePoint : U'\uFFFD';
    // A stray byte advances by one, so the loop ends on any input.
    i += character ? character->length : 1;
    const std::optional<std::uint8_t> byte =
        codePoint == U'\n' ? std::optional<std::uint8_t>(kLineBreak) : map.ByteOf(codePoint);
    if (!byte) {
      result.missing.push_back({codePoint, position});
      continue;
    }
    result.bytes += static_cast<char>(*byte);
    result.characters.push_back(codePoint);
    result.positions.push_back(position);
  }
  return result;
}

}  // namespace catalog
