#pragma once

#include <gtest/gtest.h>

#include <filesystem>

namespace support {

// Debian's Freedoom IWAD (package freedoom, installed for the tests against the game): the
// real font, palette and flats the game-view tests measure and draw with.
inline constexpr const char* kFreedoom2Wad = "/usr/share/games/doom/freedoom2.wad";

}  // namespace support

// Skips the test where Freedoom is not installed (a machine set up for the build alone).
#define SKIP_WITHOUT_FREEDOOM2()                                                             \
  do {                                                                                       \
    if (!std::filesystem::exists(support::kFreedoom2Wad)) {                                  \
      GTEST_SKIP() << support::kFreedoom2Wad << " is not there (Debian's package freedoom)"; \
    }                                                                                        \
  } while (false)
