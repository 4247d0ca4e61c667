/*
 * Builds the HUD font from WAD lumps and answers lookups by character. LoadGameFont decodes the
 * glyph lumps first, then the optional backquote, and adds colour translations once the font
 * object exists. The backquote is held apart from the glyph array, although its index follows
 * directly on the last glyph's.
 */
#include "gameview/game_font.h"

#include <algorithm>
#include <string>

#include "model/game_targets.h"

namespace gameview {

// The game's lump names of its HUD font, STCFN033 for '!' on (HU_Init).
std::string GlyphLumpName(int index) {
  const std::string number = std::to_string(GameFont::kFirst + index);
  // Pads to three digits, so index 0 gives STCFN033. The size test keeps the unsigned subtraction
  // from wrapping when the number is longer than that.
  return "STCFN" + std::string(number.size() < 3 ? 3 - number.size() : 0, '0') + number;
}

unsigned char GameUpper(unsigned char c) {
  return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

std::optional<int> GlyphIndexOfByte(unsigned char byte) {
  const unsigned char upper = GameUpper(byte);
  if (upper >= GameFont::kFirst && upper <= GameFont::kLast) return upper - GameFont::kFirst;
  // The backquote is 96, one past '_', so it gets 63: good for GlyphLumpName, but past the end of
  // the glyph array.
  if (upper == '`') return GameFont::kCount;
  return std::nullopt;
}

GameFont::GameFont(std::array<std::optional<Picture>, kCount> glyphs,
                   std::optional<Picture> backquote)
    : glyphs_(std::move(glyphs)), backquote_(std::move(backquote)) {}

const Picture* GameFont::Glyph(unsigned char c) const {
  // The range test guards the subscript below. Lower-case letters fail it, so a caller upper-cases
  // first.
  if (c < kFirst || c > kLast) return nullptr;
  const std::optional<Picture>& glyph = glyphs_[c - kFirst];
  return glyph ? &*glyph : nullptr;
}

const GameFont::ColourTranslation* GameFont::Translation(std::string_view lump) const {
  for (const auto& [name, translation] : translations_) {
    if (name == lump) return &translation;
  }
  return nullptr;
}

// Appending can move the stored tables, so a pointer got earlier from Translation must not be used
// after this call.
void GameFont::AddTranslation(std::string name, const ColourTranslation& translation) {
  translations_.emplace_back(std::move(name), translation);
}

int GameFont::Height() const {
  return glyphs_[0] ? glyphs_[0]->height : 0;
}

std::optional<GameFont> LoadGameFont(const WadStack& wads, std::string& error) {
  std::array<std::optional<Picture>, GameFont::kCount> glyphs;
  bool any = false;
  for (int i = 0; i < GameFont::kCount; ++i) {
    const std::string name = GlyphLumpName(i);
    const std::string* bytes = wads.Find(name);
    // A missing lump just leaves its glyph empty, while one that is there but cannot be decoded
    // fails the whole load.
    if (bytes == nullptr) continue;
    std::string problem;
    glyphs[i] = ReadPicture(*bytes, problem);
    if (!glyphs[i]) {
      error = "the font's lump " + name + " is no picture: " + problem;
      return std::nullopt;
    }
    any = true;
  }
  // Only the ports read STCFN096; one that is no picture is left out as the DOS game leaves it.
  std::optional<Picture> backquote;
  if (const std::string* bytes = wads.Find(GlyphLumpName(GameFont::kCount))) {
    std::string problem;
    backquote = ReadPicture(*bytes, problem);
  }
  // The backquote does not count here: WADs holding only STCFN096 still give an error.
  if (!any) {
    error = "the WADs hold none of the font's lumps " + GlyphLumpName(0) + " to " +
            GlyphLumpName(GameFont::kCount - 1);
    return std::nullopt;
  }
  GameFont font(std::move(glyphs), std::move(backquote));
  // A translation lump is 256 indices (a port's own may hold more tables after the first).
  for (const model::GameTarget& target : model::kGameTargets) {
    const std::string_view name = target.hudMessageColours;
    // Targets may share a lump name; the lookup keeps a table from being added twice.
    if (name.empty() || font.Translation(name) != nullptr) continue;
    const std::string* bytes = wads.Find(std::string(name));
    // A missing or short lump is passed over without an error, and the size test keeps the copy of
    // 256 bytes inside the lump.
    if (bytes == nullptr || bytes->size() < 256) continue;
    GameFont::ColourTranslation translation;
    std::copy_n(bytes->begin(), translation.size(), translation.begin());
    font.AddTranslation(std::string(name), translation);
  }
  return font;
}

}  // namespace gameview
