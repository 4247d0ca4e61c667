/*
 * Builds the text that accompanies a drawn sheet and the name it is stored under. SheetNotesText
 * writes the layout rules from the sheet's constants and chosen colours, then walks the cells in
 * byte order, matching each against the glyphs and, if there is a map, against the bytes that
 * share its glyph. SheetNotesFileName works on the name alone and touches no file.
 */
#include "tools/tblfont/sheet_notes.h"

#include <algorithm>

#include "gameview/game_font.h"
#include "patch/ascii_case.h"
#include "platform/path_parts.h"
#include "platform/unicode_text.h"

namespace tools::tblfont {

std::string SheetNotesText(const DrawnSheet& drawn, const std::vector<SheetGlyph>& glyphs,
                           const model::CharacterMap* map) {
  std::string text =
      "# A tblfont glyph sheet: " + std::to_string(kSheetColumns) + " columns by " +
      std::to_string(kSheetRows) + " rows of cells of " + std::to_string(drawn.cellWidth) + " by " +
      std::to_string(drawn.cellHeight) +
      " pixels; the glyph of byte c in column c % 16, row c / 16 - 2; each cell's top " +
      std::to_string(kLabelStripHeight) + " rows its label, the glyph's origin " +
      std::to_string(kOriginX) + " pixels right and " + std::to_string(kOriginY) +
      " down of the top-left of the area below; the background is palette index " +
      std::to_string(drawn.background) + " (the top-left pixel), the box colour index " +
      std::to_string(drawn.box) + " (the pixel right of it). See tblfont(1).\n";
  text += map ? "# column\trow\tlump\tglyph\tcharacters\n" : "# column\trow\tlump\tglyph\n";
  // Starts one past the space, whose cell has no lump. For byte 65 the line begins with column 65
  // % 16 = 1 and row 65 / 16 - 2 = 2.
  for (int byte = kFirstCellByte + 1; byte <= kLastCellByte; ++byte) {
    const bool held =
        std::ranges::any_of(glyphs, [byte](const SheetGlyph& glyph) { return glyph.byte == byte; });
    text += std::to_string(byte % kSheetColumns) + "\t" +
            std::to_string(byte / kSheetColumns - kFirstCellByte / kSheetColumns) + "\t" +
            CellLumpName(byte) + (held ? "\tyes" : "\tempty");
    if (map) {
      std::string characters;
      // Every byte value is tried because several may be drawn with one glyph; the counter is an
      // int, as an unsigned char could never reach 256 and end the loop.
      for (int other = 0; other < 256; ++other) {
        const auto otherByte = static_cast<unsigned char>(other);
        if (gameview::GlyphIndexOfByte(otherByte) != byte - gameview::GameFont::kFirst) continue;
        if (const std::optional<char32_t> character = map->CharacterOf(otherByte)) {
          characters += (characters.empty() ? "" : " ") + platform::Utf8Of(*character);
        }
      }
      // Written even when no character was found, so each line has as many fields as the heading.
      text += "\t" + characters;
    }
    text += "\n";
  }
  return text;
}

std::string SheetNotesFileName(const std::string& sheetFileName) {
  const platform::PathParts parts = platform::SplitPath(sheetFileName);
  // The extension is compared with its dot: "font.PNG" gives "font.txt", while "font.bmp" gives
  // "font.bmp.txt".
  if (patch::EqualIgnoringAsciiCase(parts.extension, ".png")) {
    return parts.folder + parts.base + ".txt";
  }
  return sheetFileName + ".txt";
}

}  // namespace tools::tblfont
