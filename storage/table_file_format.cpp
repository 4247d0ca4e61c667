/*
 * Builds the bytes of a table file in memory and decodes its 16-bit numbers. TableFileImage writes
 * the header, reserves zeroed records, then appends the texts one by one and fills in each record
 * as its text is placed.
 */
#include "storage/table_file_format.h"

namespace storage {

int16_t ReadInt16(std::string_view twoBytes) {
  // Through unsigned char, because a signed low byte of 0x80 or more would extend its sign over
  // the high byte. The bytes FE FF give 0xFFFE, which is -2.
  const auto low = static_cast<unsigned char>(twoBytes[0]);
  const auto high = static_cast<unsigned char>(twoBytes[1]);
  return static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
}

namespace {

void AppendInt16(std::string& bytes, int16_t value) {
  const auto bits = static_cast<uint16_t>(value);
  bytes.push_back(static_cast<char>(bits & 0xFF));
  bytes.push_back(static_cast<char>(bits >> 8));
}

void PutInt16(std::string& bytes, std::size_t offset, int16_t value) {
  const auto bits = static_cast<uint16_t>(value);
  bytes[offset] = static_cast<char>(bits & 0xFF);
  bytes[offset + 1] = static_cast<char>(bits >> 8);
}

}  // namespace

std::string TableFileImage(std::string_view versionText, int16_t firstCheatEntry,
                           std::span<const std::string> texts) {
  std::string image(kTableFileSignature);
  image.append(versionText);
  image.push_back('\0');
  AppendInt16(image, static_cast<int16_t>(static_cast<int>(texts.size()) - 1));
  AppendInt16(image, firstCheatEntry);
  image.append(kTableRecordSize * texts.size(), '\0');
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::size_t record = TableRecordOffset(versionText.size(), static_cast<int>(i));
    // The image's size before the append is the text's offset. With a 3-byte version text and two
    // entries the records fill bytes 13 to 20, so the first text starts at 21.
    PutInt16(image, record, static_cast<int16_t>(image.size()));
    PutInt16(image, record + 2, static_cast<int16_t>(texts[i].size()));
    image.append(texts[i]);
  }
  return image;
}

}  // namespace storage
