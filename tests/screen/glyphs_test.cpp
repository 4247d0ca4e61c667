#include "screen/glyphs.h"

#include <gtest/gtest.h>

#include <map>

#include "kit_fixture.h"

namespace screen::testing {
namespace {

// The substitutes as the key legend lists them; every other code outside 32 to 126 is 177.
const std::map<int, int> kListed = {
    {1, 178},   {8, 243},   {9, 205},   {10, 127},  {135, 243}, {156, 128}, {169, 241},
    {183, 143}, {198, 174}, {199, 24},  {200, 244}, {202, 27},  {204, 26},  {206, 175},
    {207, 25},  {208, 245}, {209, 140}, {210, 240}, {255, 219},
};

int ExpectedCell(int code) {
  if (code >= 32 && code <= 126) return code;
  auto it = kListed.find(code);
  return it == kListed.end() ? 177 : it->second;
}

TEST(Glyphs, PrintAreaShowsEveryCodeThroughTheTable) {
  KitFixture f;
  std::string all;
  for (int code = 0; code < 256; ++code) all.push_back(static_cast<char>(code));
  f.kit.PrintArea(all, 11, 3, 26, 18, 14, 1);
  for (int code = 0; code < 256; ++code) {
    const Cell cell = f.machine.screen.At(11 + code % 16, 3 + code / 16);
    EXPECT_EQ(cell.character, ExpectedCell(code)) << "code " << code;
    EXPECT_EQ(cell.attribute, MakeAttribute(14, 1)) << "code " << code;
  }
}

TEST(Glyphs, GlyphForGivesTheListedSubstitutes) {
  for (int code = 0; code < 256; ++code) {
    if (code >= 32 && code <= 126) continue;
    EXPECT_EQ(GlyphFor(static_cast<unsigned char>(code)), ExpectedCell(code)) << code;
  }
}

}  // namespace
}  // namespace screen::testing
