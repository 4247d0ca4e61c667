#include "screen/drawing.h"

#include "platform/text_colours.h"

namespace screen {
namespace {

// The two panels of the main screen.
constexpr platform::TextColour kPanelFrame = platform::kLightBlue,
                               kPanelBackground = platform::kBlue, kPanelTitle = platform::kYellow;

// The order is that of the codes in a frame string: the value of each part is its index there.
enum FramePart { kTopLeft, kTopRight, kBottomLeft, kBottomRight, kVertical, kHorizontal };

// A frame string shorter than six codes is accepted: the parts it lacks come out as blanks, so a
// string of four codes gives corners but blank sides.
std::uint8_t FrameCode(const std::string& frame, FramePart part) {
  return part < static_cast<int>(frame.size()) ? static_cast<unsigned char>(frame[part]) : ' ';
}

// A cell in the screen's current colours, the cursor left where it is: a window's corner. A
// cell off the screen is not written.
void SetCell(platform::TextScreen& screen, int column, int row, std::uint8_t code) {
  platform::Cell cell;
  cell.character = code;
  cell.attribute = screen.Attribute();
  screen.Set(column, row, cell);
}

}  // namespace

Drawing::Drawing(const platform::Console& console)
    : screen_(console.screen), palette_(console.palette), frame_(StandardFrameCharacters()) {}

void Drawing::StartPalette() {
  for (int entry = 1; entry <= 7; ++entry) palette_.SetEntry(entry, 8 * entry);
}

void Drawing::PutCharacter(int column, int row, std::uint8_t character) {
  PutCharacter(column, row, platform::DisplayCharacter{character});
}

void Drawing::PutCharacter(int column, int row, const platform::DisplayCharacter& character) {
  // Cells off the screen are not written: placing the cursor there would land on the edge.
  if (column < 1 || column > platform::TextScreen::kColumns || row < 1 ||
      row > platform::TextScreen::kRows) {
    return;
  }
  screen_.PlaceCursor(column, row);
  screen_.WriteCharacter(character.byte, character.unicode);
}

// The fills and the frame leave the cursor where it was: none of them moves it.
void Drawing::FillArea(int left, int top, int right, int bottom, int fg, int bg, int fillCode) {
  screen_.SetColours(fg, bg);
  screen_.FillRectangle(left, top, right, bottom, static_cast<std::uint8_t>(fillCode));
}

void Drawing::DrawWindow(int left, int top, int right, int bottom, int fg, int bg, int fillCode,
                         const std::string& frame) {
  screen_.SetColours(fg, bg);
  screen_.FillRectangle(left + 1, top + 1, right - 1, bottom - 1,
                        static_cast<std::uint8_t>(fillCode));
  screen_.FillRectangle(left, top + 1, left, bottom - 1, FrameCode(frame, kVertical));
  screen_.FillRectangle(right, top + 1, right, bottom - 1, FrameCode(frame, kVertical));
  screen_.FillRectangle(left + 1, top, right - 1, top, FrameCode(frame, kHorizontal));
  screen_.FillRectangle(left + 1, bottom, right - 1, bottom, FrameCode(frame, kHorizontal));
  SetCell(screen_, left, top, FrameCode(frame, kTopLeft));
  SetCell(screen_, right, top, FrameCode(frame, kTopRight));
  SetCell(screen_, left, bottom, FrameCode(frame, kBottomLeft));
  SetCell(screen_, right, bottom, FrameCode(frame, kBottomRight));
}

// The title must follow the window, whose top row would overwrite it. PrintTitle does not put the
// cursor back, so a panel moves it although DrawWindow does not.
void Drawing::UpperPanel(const std::string& title) {
  DrawWindow(3, 3, 78, 11, kPanelFrame, kPanelBackground, ' ', frame_);
  PrintTitle(title, 3, 78, 3, kPanelTitle, kPanelBackground);
}

void Drawing::LowerPanel(const std::string& title) {
  DrawWindow(3, 13, 78, 23, kPanelFrame, kPanelBackground, ' ', frame_);
  PrintTitle(title, 3, 78, 13, kPanelTitle, kPanelBackground);
}

}  // namespace screen
