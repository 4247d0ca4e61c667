/*
 * Builds the bytes of an entry table file in memory, gathering header, records and texts in
 * separate strings and joining them once the offsets are known.
 */
#include "support/etf_image.h"

namespace support {

std::string LittleEndian16(int value) {
  // The conversion keeps the low 16 bits, so -1 becomes the bytes FF FF.
  const auto bits = static_cast<uint16_t>(value);
  return std::string{static_cast<char>(bits & 0xFF), static_cast<char>(bits >> 8)};
}

std::string EtfImage(std::string_view versionText, int16_t lastEntry, int16_t firstCheatEntry,
                     const std::vector<std::string>& texts) {
  std::string header = "QLNET";
  header += versionText;
  header += '\0';
  header += LittleEndian16(lastEntry);
  header += LittleEndian16(firstCheatEntry);
  std::string records;
  std::string body;
  // Offsets count from the start of the file and a record takes four bytes: an 11-byte header with
  // two records puts the first text at 19.
  const std::size_t textsStart = header.size() + 4 * texts.size();
  for (const std::string& text : texts) {
    records += LittleEndian16(static_cast<int>(textsStart + body.size()));
    records += LittleEndian16(static_cast<int>(text.size()));
    body += text;
  }
  return header + records + body;
}

std::string EtfImage(std::string_view versionText, int16_t firstCheatEntry,
                     const std::vector<std::string>& texts) {
  return EtfImage(versionText, static_cast<int16_t>(texts.size() - 1), firstCheatEntry, texts);
}

}  // namespace support
