/*
 * Walks the bytes front to back with a single cursor and returns at the first thing that stops it,
 * so the result keeps what was read up to then. The flags tell which header fields were reached,
 * and the ending tells why the walk stopped.
 */
#include "support/table_file_oracle.h"

#include <cstdint>

namespace support {
namespace {

// The bytes pass through unsigned char so that one of 0x80 or more does not spread its sign: FE FF
// gives 0xFFFE, hence -2. The caller checks that both bytes exist.
int Int16At(std::string_view bytes, std::size_t offset) {
  const auto low = static_cast<unsigned char>(bytes[offset]);
  const auto high = static_cast<unsigned char>(bytes[offset + 1]);
  return static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
}

}  // namespace

TableFileReading ReadTableFileBytes(std::string_view bytes, int lowestLastEntry,
                                    int highestLastEntry) {
  using Ending = TableFileReading::Ending;
  TableFileReading reading;
  if (bytes.substr(0, 5) != "QLNET") return reading;
  std::size_t at = 5;
  std::string versionText;
  while (true) {
    if (at >= bytes.size()) {
      reading.ending = Ending::kFailed;
      return reading;
    }
    const char byte = bytes[at++];
    if (byte == '\0') break;
    versionText += byte;
    // Twenty bytes may pass; the twenty-first returns with the ending still at its default,
    // kNotATable.
    if (versionText.size() > 20) return reading;
  }
  reading.versionTextRead = true;
  reading.versionText = versionText;
  if (at + 2 > bytes.size()) {
    reading.ending = Ending::kFailed;
    return reading;
  }
  reading.lastEntryRead = true;
  reading.lastEntry = Int16At(bytes, at);
  at += 2;
  if (reading.lastEntry < lowestLastEntry || reading.lastEntry > highestLastEntry) {
    reading.ending = Ending::kRefusedCount;
    return reading;
  }
  if (at + 2 > bytes.size()) {
    reading.ending = Ending::kFailed;
    return reading;
  }
  reading.firstCheatEntryRead = true;
  reading.firstCheatEntry = Int16At(bytes, at);
  at += 2;
  // The last entry number is inclusive: 0 means one record, -1 none.
  for (int entry = 0; entry <= reading.lastEntry; ++entry, at += 4) {
    if (at + 4 > bytes.size()) {
      reading.ending = Ending::kFailed;
      return reading;
    }
    const int offset = Int16At(bytes, at);
    const int length = Int16At(bytes, at + 2);
    // Two values of at most 32767 cannot overflow the sum, and a text may end exactly at the
    // file's end.
    if (offset < 0 || length < 0 || static_cast<std::size_t>(offset + length) > bytes.size()) {
      reading.ending = Ending::kRecordPastEnd;
      return reading;
    }
    reading.texts.emplace_back(bytes.substr(offset, length));
  }
  reading.ending = Ending::kLoaded;
  return reading;
}

}  // namespace support
