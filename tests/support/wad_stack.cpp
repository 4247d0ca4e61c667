/*
 * Parses each byte string and stacks those that succeed, in the order given.
 */
#include "support/wad_stack.h"

#include <gtest/gtest.h>

#include <optional>

namespace support {

gameview::WadStack StackOfWads(const std::vector<std::string>& wads) {
  gameview::WadStack stack;
  for (const std::string& bytes : wads) {
    gameview::WadError error;
    std::optional<gameview::Wad> wad = gameview::ReadWad(bytes, error);
    // EXPECT_TRUE does not return, so later WADs are still read.
    EXPECT_TRUE(wad) << error.text;
    if (wad) stack.Add(std::move(*wad));
  }
  return stack;
}

}  // namespace support
