/*
 * Turns the bytes of an entry text into roles and characters, one result per byte and in the same
 * order. DirectiveBytes first marks the bytes that belong to printf directives, then MappedBytes
 * gives those their ASCII value and passes the others to MappedByteOf, which asks the character
 * map.
 */
#include "model/mapped_bytes.h"

#include <algorithm>

#include "model/entry_text.h"
#include "model/printf_items.h"

namespace model {
namespace {

constexpr std::uint8_t kLineBreak = '\n';

bool IsTextByte(std::uint8_t byte) {
  return byte >= 32 && byte <= 126;
}

}  // namespace

MappedByte MappedByteOf(std::uint8_t byte, const CharacterMap& map) {
  if (byte == kLineBreak) return {ByteRole::kLineBreak, U'\n'};
  return {IsTextByte(byte) ? ByteRole::kText : ByteRole::kControlOrHigh, map.CharacterOf(byte)};
}

bool IsFormattedText(std::string_view bytes) {
  return IsCFormat(SplitEntryView(bytes).visibleText);
}

std::vector<bool> DirectiveBytes(std::string_view text, bool formatted) {
  std::vector<bool> marked(text.size(), false);
  if (!formatted) return marked;
  const std::vector<bool> visible = PrintfItemBytes(SplitEntryView(text).visibleText);
  // The marks are copied to the front because the visible text begins the entry; bytes from the
  // first stop byte on keep false.
  std::copy(visible.begin(), visible.end(), marked.begin());
  return marked;
}

std::vector<MappedByte> MappedBytes(std::string_view bytes, const CharacterMap& map) {
  return MappedBytes(bytes, map, IsFormattedText(bytes));
}

std::vector<MappedByte> MappedBytes(std::string_view bytes, const CharacterMap& map,
                                    bool formatted) {
  const std::vector<bool> directive = DirectiveBytes(bytes, formatted);
  std::vector<MappedByte> mapped;
  mapped.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<std::uint8_t>(bytes[i]);
    // The directive test comes first, so the d of "%d" stays a d even where the map gives byte 100
    // another character.
    mapped.push_back(directive[i] ? MappedByte{ByteRole::kDirective, byte}
                                  : MappedByteOf(byte, map));
  }
  return mapped;
}

}  // namespace model
