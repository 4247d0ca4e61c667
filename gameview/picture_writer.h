#pragma once

#include <string>

#include "gameview/picture.h"

namespace gameview {

// The longest post written: the game's own pictures keep their posts to 128 pixels, and a
// longer run is written as several posts one below the other.
constexpr int kMaxPostLength = 128;
// A post's first row is one byte below the column's end mark (255).
constexpr int kMaxPostTop = 254;

// Whether the picture can be written in the game's picture format: its sides and offsets fit
// their 16 bits and every post it is written as starts at a row the format can name. A picture
// of at most 255 rows always can.
bool FitsPictureFormat(const Picture& picture);

// The picture in the game's picture format: the header, one column offset per x, and each
// column's opaque runs as posts (split at kMaxPostLength rows), transparent pixels left out.
// ReadPicture gives the same picture back. Throws std::invalid_argument for a picture that
// does not FitsPictureFormat.
std::string PictureBytes(const Picture& picture);

}  // namespace gameview
