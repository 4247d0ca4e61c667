#include "editor/entry_menu_drawing.h"

#include <algorithm>
#include <string>

#include "model/entry_description.h"
#include "model/game_targets.h"
#include "platform/display_text.h"
#include "platform/path_parts.h"
#include "platform/text_colours.h"
#include "screen/drawing.h"
#include "screen/text_rules.h"

namespace editor {
namespace {

using platform::kBlue, platform::kGreen, platform::kRed, platform::kLightCyan, platform::kYellow,
    platform::kWhite;
constexpr int kShade = 177;

constexpr int kListLeft = 4, kListRight = 77, kFirstListRow = 4, kLastListRow = 10;
constexpr int kViewLeft = 4, kViewTop = 14, kViewRight = 77, kViewBottom = 22;

std::string RowLabel(const model::EntryTable& table, int number) {
  if (number == table.entryCount) return "[paste buffer]";
  if (number > table.entryCount) return "[reserved]";
  return model::EntryDescription(table.version.Row(), number);
}

// The seven list rows from firstVisibleEntry, ending with the paste buffer's row.
void DrawEntryList(EditorState& state) {
  screen::Drawing& drawing = state.drawing;
  const model::EntryTable& table = state.table;
  const int barRow = kFirstListRow + (state.selectedEntry - state.firstVisibleEntry);
  if (barRow >= kFirstListRow && barRow <= kLastListRow) {
    drawing.PrintArea(std::string(kListRight - kListLeft + 1, ' '), kListLeft, barRow, kListRight,
                      barRow, kWhite, kRed);
  }
  int number = state.firstVisibleEntry;
  for (int row = kFirstListRow; row <= kLastListRow; ++row, ++number) {
    const bool selected = number == state.selectedEntry;
    drawing.PrintArea(RowLabel(table, number), kListLeft, row, kListRight, row,
                      selected ? kWhite : kYellow, selected ? kRed : kBlue);
    if (number >= table.entryCount) break;
  }
}

// The WAD in use on row 1, right of the centred version text: "WAD: " and its bare name, ending
// at column 79 and cut where it would come closer to the version text than one blank.
void DrawWadInUse(EditorState& state) {
  if (state.wadFile.empty()) return;
  constexpr int kRow = 1, kLastColumn = 79;
  const std::string& version = state.table.version.Text();
  const int length = static_cast<int>(version.size());
  const int afterVersion = length == 0 ? 1 : screen::TitleColumn(1, 80, length) + length + 1;
  platform::DisplayText text = platform::DisplayBytes("WAD: ");
  const platform::DisplayText name =
      platform::DisplayFileName(platform::SplitPath(state.wadFile).Name());
  text.insert(text.end(), name.begin(), name.end());
  const int left = std::max(kLastColumn + 1 - static_cast<int>(text.size()), afterVersion);
  if (left > kLastColumn) return;
  state.drawing.PrintDisplayText(text, left, kRow, kLastColumn, kYellow, kGreen);
}

// The target on row 1 when it is not the DOS executable (which leaves the row as it always
// was): "PORT: " and its name from column 2, cut where it would come closer to the centred
// version text than one blank; left out where not one character of the name fits. The WAD's
// name, drawn after it, wins where a table without a version text leaves them both the row.
void DrawTargetInUse(EditorState& state) {
  const model::GameTarget& target = *state.target;
  if (&target == &model::VanillaTarget()) return;
  constexpr int kRow = 1, kFirstColumn = 2, kPrefixLength = 6;
  const int length = static_cast<int>(state.table.version.Text().size());
  const int lastColumn = length == 0 ? 79 : screen::TitleColumn(1, 80, length) - 2;
  if (kFirstColumn + kPrefixLength > lastColumn) return;
  state.drawing.PrintDisplayText(platform::DisplayBytes("PORT: " + std::string(target.name)),
                                 kFirstColumn, kRow, lastColumn, kYellow, kGreen);
}

// The character map on row 25 when it is not the default one (which leaves the row as it always
// was): "MAP: " and its name, ending at column 79 and cut where it would come closer to the
// file row's text than one blank; left out where not one character of the name fits.
void DrawMapInUse(EditorState& state, int fileRowLength) {
  const model::CharacterMap& map = *state.characterMap;
  if (&map == &model::CharacterMap::Default()) return;
  constexpr int kRow = 25, kLastColumn = 79;
  platform::DisplayText text = platform::DisplayBytes("MAP: ");
  const platform::DisplayText name = platform::DisplayFileName(map.Name());
  text.insert(text.end(), name.begin(), name.end());
  const int left = std::max(kLastColumn + 1 - static_cast<int>(text.size()), fileRowLength + 2);
  constexpr int kPrefixLength = 5;
  if (left + kPrefixLength > kLastColumn) return;
  state.drawing.PrintDisplayText(text, left, kRow, kLastColumn, kLightCyan, kBlue);
}

}  // namespace

void DrawBackground(EditorState& state) {
  state.drawing.FillArea(1, 1, 80, 25, kWhite, kBlue, kShade);
  DrawStatus(state);
}

void DrawStatus(EditorState& state) {
  const model::EntryTable& table = state.table;
  state.drawing.StatusLine(table.version.Text(), 1, screen::Alignment::kCentred, kYellow, kGreen);
  DrawTargetInUse(state);
  DrawWadInUse(state);
  // The file name shows as the terminal's characters, the rest of the row as it is.
  platform::DisplayText fileRow = platform::DisplayBytes("FILE: ");
  const platform::DisplayText name = platform::DisplayFileName(state.currentFile);
  const platform::DisplayText rest =
      platform::DisplayBytes("    LAST ENTRY: " + screen::NumText(table.entryCount));
  fileRow.insert(fileRow.end(), name.begin(), name.end());
  fileRow.insert(fileRow.end(), rest.begin(), rest.end());
  state.drawing.StatusLine(fileRow, 25, screen::Alignment::kLeft, kLightCyan, kBlue);
  DrawMapInUse(state, static_cast<int>(fileRow.size()));
}

void DrawEntryMenu(EditorState& state) {
  state.drawing.UpperPanel("ENTRY: " + screen::NumText(state.selectedEntry));
  DrawEntryList(state);
  state.drawing.LowerPanel("ENTRY VIEW");
  state.drawing.PrintArea(state.table.texts[state.selectedEntry], *state.characterMap, kViewLeft,
                          kViewTop, kViewRight, kViewBottom, kYellow, kBlue);
}

}  // namespace editor
