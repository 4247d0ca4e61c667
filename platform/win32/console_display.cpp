#include "platform/win32/console_display.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "model/cp437.h"

namespace platform {
namespace {

bool BlinkHidden(double now) {
  return std::fmod(now, 2 * ConsoleDisplay::kBlinkHalfPeriod) >= ConsoleDisplay::kBlinkHalfPeriod;
}

// A character code page 437 lacks (from a file name) shows as itself where one console cell
// holds it (one UTF-16 unit), otherwise as the cell's stand-in byte.
char16_t GlyphOf(Cell cell) {
  if (cell.unicode != 0 && cell.unicode <= 0xFFFF &&
      (cell.unicode < 0xD800 || cell.unicode > 0xDFFF)) {
    return static_cast<char16_t>(cell.unicode);
  }
  return static_cast<char16_t>(model::Cp437Glyph(cell.character));
}

ConsoleCell CellShown(Cell cell, bool blinkHidden) {
  ConsoleCell shown;
  const AttributeParts parts = PartsOf(cell.attribute);
  shown.character = blinkHidden && parts.blink ? u' ' : GlyphOf(cell);
  // The console's attribute word has the same colour bits; its bit 7 is a bright background.
  shown.attributes = static_cast<std::uint16_t>(parts.foreground | parts.background << 4);
  return shown;
}

}  // namespace

void ConsoleDisplay::Open(ConsoleHandle buffer) {
  buffer_ = buffer;
  repaintAll_ = true;
  measure_ = true;
  tooSmall_ = false;
  blinkShown_ = false;
}

void ConsoleDisplay::Measure() {
  measure_ = false;
  ConsoleWindow window;
  if (!calls_.GetWindow(buffer_, window)) window = ConsoleWindow{0, 0, 80, 25};
  window_ = window;
  tooSmall_ = window_.columns < TextScreen::kColumns || window_.rows < TextScreen::kRows;
  repaintAll_ = true;
  // The whole window is cleared first, as a terminal is after a size change, so nothing of
  // the notice or of an earlier place of the cells stays beside them.
  ClearWindow(tooSmall_);
}

void ConsoleDisplay::ClearWindow(bool withNotice) {
  if (window_.columns <= 0 || window_.rows <= 0) return;
  std::vector<ConsoleCell> cells(static_cast<std::size_t>(window_.columns) * window_.rows);
  const int lines = withNotice ? static_cast<int>(kSmallWindowNotice.size()) : 0;
  for (int line = 0; line < lines && line < window_.rows; ++line) {
    const char* text = kSmallWindowNotice[line];
    const int length = static_cast<int>(std::strlen(text));
    for (int column = 0; column < length && column < window_.columns; ++column) {
      cells[static_cast<std::size_t>(line) * window_.columns + column].character =
          static_cast<char16_t>(text[column]);
    }
  }
  calls_.WriteCells(buffer_, cells, window_.left, window_.top, window_.columns, window_.rows);
}

void ConsoleDisplay::Show(const TextScreen& textScreen, double now) {
  if (buffer_ == nullptr) return;
  if (measure_) Measure();
  if (tooSmall_) return;
  const bool blinkHidden = BlinkHidden(now);
  const bool blinkChanged = blinkShown_ && blinkHidden != shownBlinkHidden_;
  if (!repaintAll_ && !blinkChanged && textScreen.Revision() == shownRevision_) return;

  constexpr int kColumns = TextScreen::kColumns;
  std::vector<ConsoleCell> run;  // the cells of the rows changed in a row so far
  int runTop = 0;
  auto writeRun = [&] {
    if (run.empty()) return;
    calls_.WriteCells(buffer_, run, window_.left, window_.top + runTop - 1, kColumns,
                      static_cast<int>(run.size()) / kColumns);
    run.clear();
  };
  blinkShown_ = false;
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    std::array<ConsoleCell, kColumns> cells;
    bool changed = repaintAll_;
    for (int column = 1; column <= kColumns; ++column) {
      const Cell cell = textScreen.At(column, row);
      if (PartsOf(cell.attribute).blink) blinkShown_ = true;
      cells[column - 1] = CellShown(cell, blinkHidden);
      ConsoleCell& shown = shown_[(row - 1) * kColumns + (column - 1)];
      if (shown != cells[column - 1]) changed = true;
      shown = cells[column - 1];
    }
    if (!changed) {
      writeRun();
      continue;
    }
    if (run.empty()) runTop = row;
    run.insert(run.end(), cells.begin(), cells.end());
  }
  writeRun();
  shownRevision_ = textScreen.Revision();
  shownBlinkHidden_ = blinkHidden;
  repaintAll_ = false;
}

double ConsoleDisplay::NextBlinkChange(double now) const {
  if (buffer_ == nullptr || tooSmall_ || !blinkShown_) {
    return std::numeric_limits<double>::infinity();
  }
  const double period = kBlinkHalfPeriod;
  return (std::floor(now / period) + 1) * period;
}

}  // namespace platform
