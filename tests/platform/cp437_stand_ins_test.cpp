#include "platform/cp437_stand_ins.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Cp437, StandInsArePrintableAscii) {
  for (int byte = 0; byte < 256; ++byte) {
    const GlyphStandIn standIn = Cp437StandIn(static_cast<std::uint8_t>(byte));
    EXPECT_GE(standIn.ascii, 32) << "byte " << byte;
    EXPECT_LE(standIn.ascii, 126) << "byte " << byte;
    // Zero means the byte has no line-drawing letter, so the range is checked only for the others.
    if (standIn.lineDrawing != 0) {
      EXPECT_GE(standIn.lineDrawing, '+') << "byte " << byte;
      EXPECT_LE(standIn.lineDrawing, '~') << "byte " << byte;
    }
  }
  EXPECT_EQ(Cp437StandIn('x').ascii, 'x');
  // The frame characters draw as line drawing.
  const std::pair<int, char> frame[] = {{218, 'l'}, {191, 'k'}, {192, 'm'},
                                        {217, 'j'}, {179, 'x'}, {196, 'q'}};
  // Byte 218 is the upper left corner, for example, whose letter in the VT100 line-drawing set is
  // 'l'.
  for (const auto& [byte, letter] : frame) {
    EXPECT_EQ(Cp437StandIn(static_cast<std::uint8_t>(byte)).lineDrawing, letter) << byte;
  }
}

}  // namespace
}  // namespace platform
