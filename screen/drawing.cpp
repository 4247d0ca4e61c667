#include <algorithm>

#include "screen/screen_kit.h"

namespace screen {
namespace {

enum FramePart { kTopLeft, kTopRight, kBottomLeft, kBottomRight, kVertical, kHorizontal };

std::uint8_t FrameCode(const std::string& frame, FramePart part) {
  return part < static_cast<int>(frame.size()) ? static_cast<unsigned char>(frame[part]) : ' ';
}

constexpr int kStatusTextLimit = 79;

}  // namespace

void ScreenKit::FillArea(int left, int top, int right, int bottom, int fg, int bg, int fillCode) {
  platform::TextScreen& screen = console_.screen;
  const int column = screen.CursorColumn();
  const int row = screen.CursorRow();
  screen.SetColours(fg, bg);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) PutCharacter(x, y, static_cast<std::uint8_t>(fillCode));
  }
  screen.PlaceCursor(column, row);
}

void ScreenKit::DrawWindow(int left, int top, int right, int bottom, int fg, int bg, int fillCode,
                           const std::string& frame) {
  platform::TextScreen& screen = console_.screen;
  const int column = screen.CursorColumn();
  const int row = screen.CursorRow();
  screen.SetColours(fg, bg);
  for (int y = top + 1; y <= bottom - 1; ++y) {
    for (int x = left + 1; x <= right - 1; ++x) {
      PutCharacter(x, y, static_cast<std::uint8_t>(fillCode));
    }
  }
  for (int y = top + 1; y <= bottom - 1; ++y) {
    PutCharacter(left, y, FrameCode(frame, kVertical));
    PutCharacter(right, y, FrameCode(frame, kVertical));
  }
  for (int x = left + 1; x <= right - 1; ++x) {
    PutCharacter(x, top, FrameCode(frame, kHorizontal));
    PutCharacter(x, bottom, FrameCode(frame, kHorizontal));
  }
  PutCharacter(left, top, FrameCode(frame, kTopLeft));
  PutCharacter(right, top, FrameCode(frame, kTopRight));
  PutCharacter(left, bottom, FrameCode(frame, kBottomLeft));
  PutCharacter(right, bottom, FrameCode(frame, kBottomRight));
  screen.PlaceCursor(column, row);
}

void ScreenKit::PrintArea(const std::string& text, int left, int top, int right, int bottom, int fg,
                          int bg) {
  console_.screen.SetColours(fg, bg);
  int column = left;
  int row = top;
  for (char c : text) {
    if (row > bottom) break;
    PutCharacter(column, row, ShownCharacter(static_cast<unsigned char>(c)));
    if (++column > right) {
      column = left;
      ++row;
    }
  }
}

void ScreenKit::PrintLines(const std::string& text, int left, int top, int right, int bottom,
                           int fg, int bg) {
  platform::TextScreen& screen = console_.screen;
  screen.SetColours(fg, bg);
  int column = left;
  int row = top;
  for (char c : text) {
    if (row > bottom) break;
    screen.PlaceCursor(column, row);
    const unsigned char code = static_cast<unsigned char>(c);
    if (c == ';') {
      column = left - 1;
      ++row;
    } else if (code >= 32 && code <= 126) {
      screen.WriteCharacter(code);
    }
    if (++column > right) {
      column = left;
      ++row;
    }
  }
}

void ScreenKit::PrintTitle(const std::string& title, int left, int right, int row, int fg, int bg) {
  platform::TextScreen& screen = console_.screen;
  screen.SetColours(fg, bg);
  screen.PlaceCursor(TitleColumn(left, right, title), row);
  for (char c : title) screen.WriteCharacter(static_cast<unsigned char>(c));
}

void ScreenKit::StatusLine(const std::string& text, int row, int align, int fg, int bg) {
  platform::TextScreen& screen = console_.screen;
  screen.PlaceCursor(1, row);
  screen.SetColours(fg, bg);
  for (int column = 1; column <= platform::TextScreen::kColumns; ++column) {
    screen.WriteCharacter(' ');
  }
  screen.PlaceCursor(align == 1 ? TitleColumn(1, 80, text) : 1, row);
  const std::size_t shown = std::min<std::size_t>(text.size(), kStatusTextLimit);
  for (std::size_t i = 0; i < shown; ++i) {
    screen.WriteCharacter(static_cast<unsigned char>(text[i]));
  }
}

void ScreenKit::UpperPanel(const std::string& title) {
  DrawWindow(3, 3, 78, 11, 9, 1, 32, frame_);
  PrintTitle(title, 3, 78, 3, 14, 1);
}

void ScreenKit::LowerPanel(const std::string& title) {
  DrawWindow(3, 13, 78, 23, 9, 1, 32, frame_);
  PrintTitle(title, 3, 78, 13, 14, 1);
}

}  // namespace screen
