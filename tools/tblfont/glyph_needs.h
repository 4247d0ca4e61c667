#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gameview/wad.h"

// Which of the font's glyph lumps some texts use and which of them the WADs lack.
namespace tools::tblfont {

// A byte of a text the game draws, and the character it stands for under the map (none where
// the map lists none).
struct TextByte {
  unsigned char byte = 0;
  std::optional<char32_t> character;
};
using DrawnText = std::vector<TextByte>;

// A glyph lump the texts use: its index (for gameview::GlyphLumpName), whether the WADs hold
// it, and the characters of the texts drawn with it, each once, in the order first met.
struct GlyphUse {
  int index = 0;
  bool inWads = false;
  std::vector<std::string> characters;
};

struct GlyphNeeds {
  std::vector<GlyphUse> glyphs;  // in lump order
  // Characters of bytes that no glyph lump shows (beyond the font's reach; the space and the
  // line break aside), each once.
  std::vector<std::string> unshown;

  bool Lacking() const;
};

// A character for a listing: its UTF-8 form, or \xNN for a byte the map lists no character for.
std::string CharacterWord(const TextByte& textByte);

// The glyphs the texts are drawn with, by the byte each is drawn for as the game picks it.
GlyphNeeds NeedsOf(const std::vector<DrawnText>& texts, const gameview::WadStack& wads);

// The listing on standard output: one line a lump, tab-separated: the lump's name, "has" or
// "lacks", the characters; then, where some are, a line "-", "no glyph" and the characters no
// lump can show.
std::string NeedsListing(const GlyphNeeds& needs);

}  // namespace tools::tblfont
