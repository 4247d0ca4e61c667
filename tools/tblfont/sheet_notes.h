#pragma once

#include <string>
#include <vector>

#include "model/character_map.h"
#include "tools/tblfont/glyph_sheet.h"

namespace tools::tblfont {

// The small text export writes beside a sheet: a line on the rules, then a line for each cell
// from '!' to byte 127, tab-separated: its column, row, lump name and whether it holds a
// glyph, and where a map is given the characters of the bytes drawn with it (the tiny label
// font cannot draw them). Import never reads it.
std::string SheetNotesText(const DrawnSheet& drawn, const std::vector<SheetGlyph>& glyphs,
                           const model::CharacterMap* map);

// The notes' file name beside the sheet's: its .png (in any letter case) made .txt, or .txt
// added to a name that does not end in .png.
std::string SheetNotesFileName(const std::string& sheetFileName);

}  // namespace tools::tblfont
