#include "model/character_map.h"

#include <cstdio>
#include <deque>

#include "model/builtin_character_maps.h"
#include "model/text_line.h"

namespace model {
namespace {

// A "0x..." number at the start of text, its digits taken off text; none where there is none
// or it is longer than eight digits.
std::optional<unsigned long> TakeHexNumber(std::string_view& text) {
  if (text.size() < 3 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) return std::nullopt;
  std::size_t end = 2;
  unsigned long value = 0;
  while (end < text.size()) {
    const char c = text[end];
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      break;
    }
    if (end - 2 >= 8) return std::nullopt;
    value = value * 16 + static_cast<unsigned long>(digit);
    ++end;
  }
  if (end == 2) return std::nullopt;
  text.remove_prefix(end);
  return value;
}

std::string Hex(unsigned long value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%0*lX", digits, value);
  return text;
}

}  // namespace

CharacterMap::CharacterMap(std::string name, std::vector<Pair> pairs)
    : name_(std::move(name)), pairs_(std::move(pairs)) {
  for (auto it = pairs_.rbegin(); it != pairs_.rend(); ++it) {
    shown_[it->byte] = it->character;
    hasShown_[it->byte] = true;
  }
}

const CharacterMap& CharacterMap::Default() {
  return *BuiltIn(kDefaultCharacterMapName);
}

const CharacterMap* CharacterMap::BuiltIn(std::string_view name) {
  static const std::deque<CharacterMap> maps = [] {
    std::deque<CharacterMap> built;
    for (const BuiltInCharacterMap& map : BuiltInCharacterMaps()) {
      std::vector<Pair> pairs;
      for (const BuiltInCharacterMap::Line& line : map.lines) {
        pairs.push_back({line.byte, line.character});
      }
      built.push_back(CharacterMap(std::string(map.name), std::move(pairs)));
    }
    return built;
  }();
  for (const CharacterMap& map : maps) {
    if (map.Name() == name) return &map;
  }
  return nullptr;
}

const std::vector<std::string>& CharacterMap::BuiltInNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const BuiltInCharacterMap& map : BuiltInCharacterMaps()) all.emplace_back(map.name);
    return all;
  }();
  return names;
}

std::optional<CharacterMap> CharacterMap::FromMappingFile(std::string name, std::string_view text,
                                                          std::string& error) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<Pair> pairs;
  int lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    const std::size_t comment = line.find('#');
    if (comment != std::string_view::npos) line = line.substr(0, comment);
    line = TrimmedLine(line);
    if (line.empty()) continue;
    const std::string where = "line " + std::to_string(lineNumber) + ": ";
    const std::optional<unsigned long> byte = TakeHexNumber(line);
    if (!byte) {
      error = where + "a mapping line starts with a byte such as 0x41";
      return std::nullopt;
    }
    if (*byte > 0xFF) {
      error = where + Hex(*byte, 2) + " is more than one byte; a map gives one byte a character";
      return std::nullopt;
    }
    line = TrimmedLine(line);
    if (line.empty()) continue;  // a byte the code page leaves undefined
    const std::optional<unsigned long> character = TakeHexNumber(line);
    if (!character) {
      error = where + "the byte's character is a Unicode code point such as 0x0424";
      return std::nullopt;
    }
    if (*character > 0x10FFFF || (*character >= 0xD800 && *character <= 0xDFFF)) {
      error = where + Hex(*character, 4) + " is not a Unicode character";
      return std::nullopt;
    }
    if (!TrimmedLine(line).empty()) {
      error = where + "one byte gives one character; a sequence of characters cannot be mapped";
      return std::nullopt;
    }
    pairs.push_back({static_cast<std::uint8_t>(*byte), static_cast<char32_t>(*character)});
  }
  if (pairs.empty()) {
    error = "it maps no byte to a character";
    return std::nullopt;
  }
  return CharacterMap(std::move(name), std::move(pairs));
}

std::optional<char32_t> CharacterMap::CharacterOf(std::uint8_t byte) const {
  if (!hasShown_[byte]) return std::nullopt;
  return shown_[byte];
}

std::optional<std::uint8_t> CharacterMap::ByteOf(char32_t character) const {
  for (const Pair& pair : pairs_) {
    if (pair.character == character) return pair.byte;
  }
  return std::nullopt;
}

std::string CharacterMap::MappingFileText() const {
  std::string text = "# Character map " + name_ + "\n";
  for (const Pair& pair : pairs_) {
    text += Hex(pair.byte, 2) + "\t" + Hex(pair.character, 4) + "\n";
  }
  return text;
}

}  // namespace model
