#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The little-endian numbers and the lump names of a WAD's bytes, shared by its readers.
namespace gameview {

// The caller has checked that the bytes reach that far.
inline std::int32_t LittleInt32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  }
  return static_cast<std::int32_t>(value);
}

inline std::int16_t LittleInt16(std::string_view bytes, std::size_t at) {
  const auto value = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                                static_cast<unsigned char>(bytes[at + 1]) << 8);
  return static_cast<std::int16_t>(value);
}

// Lump names compare as the game compares them: case-insensitive, at most 8 characters.
bool SameLumpName(std::string_view stored, std::string_view wanted);
// A lump name's first 8 characters as one number, each upper-cased: names of no NUL have
// equal numbers where SameLumpName finds them the same (a shorter name never packs as a
// longer one), so a directory's names can be sorted and searched by it.
std::uint64_t LumpNameKey(std::string_view name);

// A lump's name for a message: a byte that is no printable ASCII as \xNN.
std::string ShownName(std::string_view name);

}  // namespace gameview
