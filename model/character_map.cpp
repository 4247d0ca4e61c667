/*
 * Translates between single bytes and Unicode characters, using maps built in as constant data or
 * parsed from a mapping file's text. Both sources end as one ordered list of pairs, in which the
 * first pair for a byte or for a character decides. The constructor turns the list into a table
 * for looking up bytes, while looking up characters walks the list itself. A mapping file may
 * extend a built-in map, whose remaining lines are then added after its own.
 */
#include "model/character_map.h"

#include <algorithm>
#include <cstdio>
#include <deque>

#include "model/builtin_character_maps.h"
#include "model/text_line.h"

namespace model {
namespace {

// The first word of text (up to a tab, a space or the end), taken off text.
std::string_view TakeWord(std::string_view& text) {
  // With no tab or space left, find_first_of gives npos and the word is all of the text. The text
  // must not start with a blank, or the word comes out empty.
  const std::size_t end = std::min(text.find_first_of(" \t"), text.size());
  const std::string_view word = text.substr(0, end);
  text.remove_prefix(end);
  return word;
}

// The value of a whole word "0x..." of at most eight hexadecimal digits; none for another word.
std::optional<unsigned long> HexNumber(std::string_view word) {
  // Ten characters are 0x and eight digits, so the value fits in 32 bits and cannot overflow; a
  // bare 0x is too short.
  if (word.size() < 3 || word.size() > 10 || word[0] != '0' || (word[1] != 'x' && word[1] != 'X')) {
    return std::nullopt;
  }
  unsigned long value = 0;
  for (const char c : word.substr(2)) {
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    value = value * 16 + static_cast<unsigned long>(digit);
  }
  return value;
}

// The built-in map a first line "# extends NAME" names, or none where the line says no such
// thing; error is set for a name no built-in map has.
const CharacterMap* ExtendedMap(std::string_view firstLine, std::string& error) {
  // The space is part of the match, so "# extendsX" stays an ordinary comment.
  constexpr std::string_view kExtends = "extends ";
  std::string_view line = TrimmedLine(firstLine);
  if (line.empty() || line[0] != '#') return nullptr;
  line = TrimmedLine(line.substr(1));
  if (line.substr(0, kExtends.size()) != kExtends) return nullptr;
  const std::string_view name = TrimmedLine(line.substr(kExtends.size()));
  if (const CharacterMap* map = CharacterMap::BuiltIn(name)) return map;
  std::string names;
  for (const std::string& builtIn : CharacterMap::BuiltInNames()) {
    names += (names.empty() ? "" : ", ") + builtIn;
  }
  // Null is also the answer for a line that extends nothing, so the caller tells the two apart by
  // this text.
  error = "line 1: it extends " + std::string(name) + ", but no built-in map has that name (" +
          names + ")";
  return nullptr;
}

std::string Hex(unsigned long value, int digits) {
  char text[16];
  // The digit count is a minimum: 0x41 at 4 digits gives 0x0041, while 0x1F600 keeps its five.
  std::snprintf(text, sizeof text, "0x%0*lX", digits, value);
  return text;
}

}  // namespace

CharacterMap::CharacterMap(std::string name, std::vector<Pair> pairs)
    : name_(std::move(name)), pairs_(std::move(pairs)) {
  // Walked backwards so that the first pair of a byte is written last and stays: with 0x41 listed
  // as A and then as B, B is stored first and A replaces it.
  for (auto it = pairs_.rbegin(); it != pairs_.rend(); ++it) {
    shown_[it->byte] = it->character;
    hasShown_[it->byte] = true;
  }
}

const CharacterMap& CharacterMap::Default() {
  // Dereferenced unchecked, so the built-in maps must include one of the default name.
  return *BuiltIn(kDefaultCharacterMapName);
}

const CharacterMap* CharacterMap::BuiltIn(std::string_view name) {
  // Built once, on the first call, and never changed afterwards, so the pointers returned stay
  // valid while the program runs.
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
  // A UTF-8 byte order mark would otherwise stick to the first line and hide its # or its byte
  // column.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::string extendsFault;
  // The first line is looked at before the loop, which drops everything from a # on and so would
  // never see the extends line.
  const CharacterMap* extended = ExtendedMap(text.substr(0, text.find('\n')), extendsFault);
  if (!extendsFault.empty()) {
    error = extendsFault;
    return std::nullopt;
  }
  std::vector<Pair> pairs;
  int lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may have no newline; npos + 1 would wrap to 0, take nothing off the text and
    // loop forever.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    const std::size_t comment = line.find('#');
    if (comment != std::string_view::npos) line = line.substr(0, comment);
    line = TrimmedLine(line);
    if (line.empty()) continue;
    const std::string where = "line " + std::to_string(lineNumber) + ": ";
    const std::string_view byteWord = TakeWord(line);
    const std::optional<unsigned long> byte = HexNumber(byteWord);
    if (!byte) {
      error =
          where + "the byte column holds " + std::string(byteWord) + ", not a byte such as 0x41";
      return std::nullopt;
    }
    // HexNumber takes up to eight digits, so 0x100 parses and has to be refused here.
    if (*byte > 0xFF) {
      error = where + Hex(*byte, 2) + " is more than one byte; a map gives one byte a character";
      return std::nullopt;
    }
    line = TrimmedLine(line);
    if (line.empty()) continue;  // a byte the code page leaves undefined
    const std::string_view characterWord = TakeWord(line);
    const std::optional<unsigned long> character = HexNumber(characterWord);
    // Tested before the missing number below, because 0x41+0x42 is no hexadecimal word either and
    // would get the less helpful message. Words left on the line, as in 0x41 0x42, are refused
    // alike.
    if (characterWord.find('+') != std::string_view::npos || !TrimmedLine(line).empty()) {
      error = where + "one byte gives one character; a sequence of characters cannot be mapped";
      return std::nullopt;
    }
    if (!character) {
      error = where + "the character column holds " + std::string(characterWord) +
              ", not a Unicode code point such as 0x0424";
      return std::nullopt;
    }
    // 0xD800 to 0xDFFF are the UTF-16 surrogates, which stand for no character of their own.
    if (*character > 0x10FFFF || (*character >= 0xD800 && *character <= 0xDFFF)) {
      error = where + Hex(*character, 4) + " is not a Unicode character";
      return std::nullopt;
    }
    pairs.push_back({static_cast<std::uint8_t>(*byte), static_cast<char32_t>(*character)});
  }
  if (extended != nullptr) {
    // The file's lines win both ways: a built-in line goes where the file gives its byte or
    // its character another meaning.
    const std::size_t listed = pairs.size();
    const auto inFile = [&](auto matches) {
      return std::any_of(pairs.begin(), pairs.begin() + static_cast<std::ptrdiff_t>(listed),
                         matches);
    };
    for (const Pair& builtIn : extended->pairs_) {
      if (!inFile([&](const Pair& own) {
            return own.byte == builtIn.byte || own.character == builtIn.character;
          })) {
        pairs.push_back(builtIn);
      }
    }
  }
  if (pairs.empty()) {
    error = "it maps no byte to a character";
    return std::nullopt;
  }
  return CharacterMap(std::move(name), std::move(pairs));
}

std::optional<char32_t> CharacterMap::CharacterOf(std::uint8_t byte) const {
  // The flag is what tells an unmapped byte from one mapped to character 0.
  if (!hasShown_[byte]) return std::nullopt;
  return shown_[byte];
}

std::optional<std::uint8_t> CharacterMap::ByteOf(char32_t character) const {
  // The first match wins, so where several bytes show one character, the byte returned may differ
  // from the one it was read from.
  for (const Pair& pair : pairs_) {
    if (pair.character == character) return pair.byte;
  }
  return std::nullopt;
}

std::string CharacterMap::MappingFileText() const {
  std::string text = "# Character map " + name_ + "\n";
  // Pairs are written in list order, those taken from an extended map included, so the text needs
  // no extends line and the first line for a byte or character still decides.
  for (const Pair& pair : pairs_) {
    text += Hex(pair.byte, 2) + "\t" + Hex(pair.character, 4) + "\n";
  }
  return text;
}

}  // namespace model
