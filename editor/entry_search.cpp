#include "editor/entry_search.h"

#include <string_view>

#include "editor/entry_values.h"
#include "model/entry_description.h"
#include "model/mapped_bytes.h"
#include "platform/unicode_text.h"

namespace editor {
namespace {

// Stands for a byte that no typed character matches: a Unicode noncharacter.
constexpr char32_t kUnmatchable = 0xFFFF;

std::u32string Folded(std::u32string text) {
  for (char32_t& character : text) character = platform::SmallLetterOf(character);
  return text;
}

// The visible text as Find reads it: each byte the character the map gives it (a format's
// directives as themselves), the line break as a blank.
std::u32string SearchedText(std::string_view visibleText, const model::CharacterMap& map) {
  std::u32string text;
  for (const model::MappedByte& mapped : model::MappedBytes(visibleText, map)) {
    if (mapped.role == model::ByteRole::kLineBreak) {
      text.push_back(U' ');
    } else {
      text.push_back(mapped.character.value_or(kUnmatchable));
    }
  }
  return text;
}

// Descriptions are plain ASCII.
std::u32string DescriptionText(const model::EntryTable& table, int number) {
  const std::string description = model::EntryDescription(table.version.Row(), number);
  return std::u32string(description.begin(), description.end());
}

bool Holds(const model::EntryTable& table, const model::CharacterMap& map, int number,
           const std::u32string& folded) {
  if (Folded(DescriptionText(table, number)).find(folded) != std::u32string::npos) return true;
  const std::u32string searched = SearchedText(SplitEntry(table, number).visibleText, map);
  return Folded(searched).find(folded) != std::u32string::npos;
}

}  // namespace

std::optional<int> FindEntry(const model::EntryTable& table, const model::CharacterMap& map,
                             const std::u32string& query, int after) {
  const int count = table.entryCount;
  if (query.empty() || count <= 0) return std::nullopt;
  const std::u32string folded = Folded(query);
  // From the paste buffer's row (or any row outside the entries) the search starts at entry 0.
  const int start = after >= 0 && after < count ? after + 1 : 0;
  for (int step = 0; step < count; ++step) {
    const int number = (start + step) % count;
    if (Holds(table, map, number, folded)) return number;
  }
  return std::nullopt;
}

}  // namespace editor
