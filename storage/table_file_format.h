#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace storage {

// An entry table file: "QLNET", the version text and a byte 0, the last entry number and the
// first cheat entry, one record (offset, length) per entry, then the texts back to back. All
// numbers are signed 16-bit little-endian, so the whole file must stay below 32768 bytes.
inline constexpr std::string_view kTableFileSignature = "QLNET";
inline constexpr std::size_t kMaxTableVersionTextLength = 20;
inline constexpr std::size_t kTableFileSizeLimit = 32768;
inline constexpr std::size_t kTableRecordSize = 4;

// Offset of the record of entry i in a file whose version text has versionTextLength bytes.
inline std::size_t TableRecordOffset(std::size_t versionTextLength, int entry) {
  return kTableFileSignature.size() + versionTextLength + 5 + kTableRecordSize * entry;
}

// The bytes of the file for texts[0] to texts[size - 1], the last entry number being
// size - 1. The result may reach kTableFileSizeLimit; the writer refuses such a file.
std::string TableFileImage(std::string_view versionText, int16_t firstCheatEntry,
                           std::span<const std::string> texts);

// A signed 16-bit little-endian number of the file.
int16_t ReadInt16(std::string_view twoBytes);

}  // namespace storage
