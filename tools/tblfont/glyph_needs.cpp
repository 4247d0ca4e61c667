/*
 * Works out which font lumps a set of texts is drawn with. NeedsOf sorts each byte into a use of a
 * lump or into the characters no lump shows, NeedsListing turns the result into tab-separated
 * lines, and GlyphNeeds::Lacking condenses it to one answer for the exit status. Printing is left
 * to the caller.
 */
#include "tools/tblfont/glyph_needs.h"

#include <algorithm>
#include <map>

#include "gameview/game_font.h"
#include "platform/unicode_text.h"

namespace tools::tblfont {
namespace {

void AddOnce(std::vector<std::string>& words, std::string word) {
  if (std::ranges::find(words, word) == words.end()) words.push_back(std::move(word));
}

std::string Joined(const std::vector<std::string>& words) {
  std::string joined;
  for (const std::string& word : words) joined += (joined.empty() ? "" : " ") + word;
  return joined;
}

}  // namespace

bool GlyphNeeds::Lacking() const {
  return !unshown.empty() ||
         std::ranges::any_of(glyphs, [](const GlyphUse& use) { return !use.inWads; });
}

std::string CharacterWord(const TextByte& textByte) {
  if (textByte.character) return platform::Utf8Of(*textByte.character);
  static constexpr char kHex[] = "0123456789ABCDEF";
  // Byte 0xF1 gives F from its high half and 1 from its low. The std::string is needed because
  // adding a char to a bare literal would move a pointer.
  return std::string("\\x") + kHex[textByte.byte >> 4] + kHex[textByte.byte & 15];
}

GlyphNeeds NeedsOf(const std::vector<DrawnText>& texts, const gameview::WadStack& wads) {
  std::map<int, GlyphUse> uses;
  GlyphNeeds needs;
  for (const DrawnText& text : texts) {
    for (const TextByte& textByte : text) {
      // Neither needs a lump, so neither may end up among the unshown characters.
      if (textByte.byte == ' ' || textByte.byte == '\n') continue;
      const std::optional<int> index = gameview::GlyphIndexOfByte(textByte.byte);
      if (!index) {
        AddOnce(needs.unshown, CharacterWord(textByte));
        continue;
      }
      auto [use, added] = uses.try_emplace(*index);
      if (added) {
        use->second.index = *index;
        use->second.inWads = wads.Find(gameview::GlyphLumpName(*index)) != nullptr;
      }
      AddOnce(use->second.characters, CharacterWord(textByte));
    }
  }
  // The map hands its entries over by ascending index, which gives the listing its lump order
  // whatever order the texts used them in.
  for (auto& [index, use] : uses) needs.glyphs.push_back(std::move(use));
  return needs;
}

std::string NeedsListing(const GlyphNeeds& needs) {
  std::string listing;
  for (const GlyphUse& use : needs.glyphs) {
    listing += gameview::GlyphLumpName(use.index) + (use.inWads ? "\thas\t" : "\tlacks\t") +
               Joined(use.characters) + "\n";
  }
  if (!needs.unshown.empty()) listing += "-\tno glyph\t" + Joined(needs.unshown) + "\n";
  return listing;
}

}  // namespace tools::tblfont
