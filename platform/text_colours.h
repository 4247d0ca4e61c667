#pragma once

namespace platform {

// The sixteen colours of the text screen by their numbers in an attribute byte. Every
// background is one of the first eight; a foreground may be any of them, and blinks 16 higher.
enum TextColour : int {
  kBlack = 0,
  kBlue = 1,
  kGreen = 2,
  kCyan = 3,
  kRed = 4,
  kMagenta = 5,
  kBrown = 6,
  kLightGray = 7,
  kDarkGray = 8,
  kLightBlue = 9,
  kLightGreen = 10,
  kLightCyan = 11,
  kLightRed = 12,
  kLightMagenta = 13,
  kYellow = 14,
  kWhite = 15,
};

// The foreground number of a colour that blinks.
constexpr int Blinking(TextColour colour) {
  return colour + 16;
}

}  // namespace platform
