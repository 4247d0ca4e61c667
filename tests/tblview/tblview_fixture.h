#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/entry_kinds.h"
#include "model/entry_table.h"
#include "support/temp_dir.h"

namespace tblview_test {

// The width of every glyph of the synthetic font: 20 of them fill the 320 pixels exactly.
inline constexpr int kGlyphWidth = 16;
inline constexpr int kGlyphHeight = 7;
// The font's colour index and its red; the palette is otherwise a grey ramp (i, i, i).
inline constexpr int kGlyphColour = 4;

struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
};

// tblview run in this process on the words.
RunResult RunTblview(const std::vector<std::string>& words);

// The number of the first entry of the version that has that description; fails the test
// when none has it.
int EntryNumber(std::string_view versionName, std::string_view description);

// A synthetic DOOM 1.9 executable (the base), a synthetic IWAD whose glyphs '!' to '_' are
// all kGlyphWidth by kGlyphHeight in kGlyphColour, with a palette and every finale flat, and
// a table of the executable's texts where SetText changed some.
class TblviewFixture {
 public:
  TblviewFixture();
  // Sets the entry's visible text in the table; the slot must take it.
  void SetText(int number, const std::string& visible);
  // Writes the table file and gives its name.
  std::string WriteTable();
  // The first HUD message entry whose slot takes `length` characters and whose text has as
  // many, so that a source port takes a patch's text of that length for it too.
  int HudEntryWithRoom(std::size_t length) const;

  support::TempDir dir;
  std::string exe;
  std::string wad;
  model::EntryTable table;
};

}  // namespace tblview_test
