#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace model {

// The maps every program knows by name, as constant data: each line one byte and a character
// it shows, in the order a mapping file would list them (the first line of a byte is the
// character shown, the first line of a character the byte it goes in as).
struct BuiltInCharacterMap {
  struct Line {
    std::uint8_t byte;
    char32_t character;
  };
  std::string_view name;
  std::span<const Line> lines;
};

inline constexpr std::string_view kDefaultCharacterMapName = "cp437";

std::span<const BuiltInCharacterMap> BuiltInCharacterMaps();

}  // namespace model
