#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace support {

// The bytes of an entry table file, built here from the layout alone (not with the storage
// code under test): "QLNET", the version text and a byte 0, the last entry number and the
// first cheat entry as 16-bit little-endian values, one record (offset, length) per text, then
// the texts back to back in order.
std::string EtfImage(std::string_view versionText, int16_t firstCheatEntry,
                     const std::vector<std::string>& texts);

// The same with a last entry number of its own, which need not match the texts given.
std::string EtfImage(std::string_view versionText, int16_t lastEntry, int16_t firstCheatEntry,
                     const std::vector<std::string>& texts);

// Two bytes, low byte first.
std::string LittleEndian16(int value);

}  // namespace support
