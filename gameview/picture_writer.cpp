/*
 * Encodes a decoded Picture as a picture lump, the reverse of ReadPicture. PictureBytes has
 * FitsPictureFormat vet the picture, then builds the column data and notes where each column
 * starts, and last puts the header and those offsets in front. Both functions cut columns through
 * ColumnPosts, so the posts checked are the very ones written.
 */
#include "gameview/picture_writer.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

namespace gameview {
namespace {

constexpr std::uint8_t kEndOfColumn = 0xFF;

struct Post {
  int top = 0;
  int length = 0;
};

// Column x's opaque runs, each cut into posts of at most kMaxPostLength pixels.
std::vector<Post> ColumnPosts(const Picture& picture, int x) {
  std::vector<Post> posts;
  int y = 0;
  while (y < picture.height) {
    if (picture.At(x, y) == Picture::kTransparent) {
      ++y;
      continue;
    }
    Post post{y, 0};
    // Stopping at the length limit leaves y on an opaque pixel, so the outer loop opens the next
    // post right there: 200 opaque rows from row 0 give posts {0, 128} and {128, 72}.
    while (y < picture.height && picture.At(x, y) != Picture::kTransparent &&
           post.length < kMaxPostLength) {
      ++post.length;
      ++y;
    }
    posts.push_back(post);
  }
  return posts;
}

bool FitsInt16(int value) {
  return value >= std::numeric_limits<std::int16_t>::min() &&
         value <= std::numeric_limits<std::int16_t>::max();
}

void AppendInt16(std::string& bytes, int value) {
  // The cast wraps a negative offset into two's complement: -5 becomes 0xFFFB, written as FB FF.
  const auto bits = static_cast<std::uint16_t>(value);
  bytes += static_cast<char>(bits & 0xFF);
  bytes += static_cast<char>(bits >> 8);
}

void AppendInt32(std::string& bytes, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

bool FitsPictureFormat(const Picture& picture) {
  // The size test must come before the loops below, since At indexes pixels without a bounds
  // check.
  if (picture.width < 0 || picture.height < 0 || !FitsInt16(picture.width) ||
      !FitsInt16(picture.height) || !FitsInt16(picture.leftOffset) ||
      !FitsInt16(picture.topOffset) ||
      picture.pixels.size() !=
          static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height)) {
    return false;
  }
  for (int x = 0; x < picture.width; ++x) {
    for (const Post& post : ColumnPosts(picture, x)) {
      // A run of 300 rows from row 0 fails here: its third post would start at 256.
      if (post.top > kMaxPostTop) return false;
    }
  }
  for (const int index : picture.pixels) {
    if (index != Picture::kTransparent && (index < 0 || index > 255)) return false;
  }
  return true;
}

std::string PictureBytes(const Picture& picture) {
  // The casts below would silently drop high bits, so nothing is written before this check passes.
  if (!FitsPictureFormat(picture)) {
    throw std::invalid_argument("a picture of " + std::to_string(picture.width) + " by " +
                                std::to_string(picture.height) +
                                " pixels that the game's picture format cannot hold");
  }
  std::string columns;
  std::vector<std::uint32_t> offsets;
  // Offsets count from the start of the lump, past header and offset table: with 2 columns the
  // first is 8 + 4 * 2 = 16.
  const std::size_t first = 8 + 4 * static_cast<std::size_t>(picture.width);
  for (int x = 0; x < picture.width; ++x) {
    offsets.push_back(static_cast<std::uint32_t>(first + columns.size()));
    for (const Post& post : ColumnPosts(picture, x)) {
      columns += static_cast<char>(post.top);
      columns += static_cast<char>(post.length);
      columns += '\0';  // the pad byte the game reads past
      for (int row = post.top; row < post.top + post.length; ++row) {
        columns += static_cast<char>(picture.At(x, row));
      }
      columns += '\0';
    }
    // A fully transparent column is this byte alone, yet still has its own offset.
    columns += static_cast<char>(kEndOfColumn);
  }
  std::string bytes;
  AppendInt16(bytes, picture.width);
  AppendInt16(bytes, picture.height);
  AppendInt16(bytes, picture.leftOffset);
  AppendInt16(bytes, picture.topOffset);
  for (const std::uint32_t offset : offsets) AppendInt32(bytes, offset);
  return bytes + columns;
}

}  // namespace gameview
