#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A file name's bytes as the characters the user's terminal spells them, and back, in the
// system's encoding for names (the locale's on POSIX systems, UTF-8 on Windows, where the file
// services hold names so). Nothing is lost: a byte that does not decode is carried as the
// escape character kEscapedByteBase + byte (a lone surrogate, which no decoded character is)
// and comes back as that byte, so any name survives NameBytes(NameCharacters(name)). A
// character the encoding cannot write goes out as its UTF-8 form.
std::u32string NameCharacters(std::string_view name);
std::string NameBytes(std::u32string_view characters);

inline constexpr char32_t kEscapedByteBase = 0xDC00;
// The byte an escape character carries; none for any other character.
inline std::optional<std::uint8_t> EscapedByteOf(char32_t character) {
  if (character < kEscapedByteBase || character > kEscapedByteBase + 0xFF) return std::nullopt;
  return static_cast<std::uint8_t>(character - kEscapedByteBase);
}
inline char32_t EscapedByte(std::uint8_t byte) {
  return kEscapedByteBase + byte;
}

}  // namespace platform
