#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace model {

// Which character each byte of an entry text shows, as a translation's redrawn font has it:
// QUILLON shows and types entry texts through one, and gettext catalogs carry texts through
// one. A map is the text of a file in the format of the Unicode Consortium's mapping files
// (lines "0x41<TAB>0x0424<TAB># CYRILLIC CAPITAL LETTER EF", "#" comments), so the published
// code page tables work as they are (platform/character_map_file.h reads the file). Several
// characters may stand for one byte (a capital and a small letter, since the game draws both the
// same): the first listed is the one shown, and each character goes in as the first byte listed for
// it. A file whose first line is "# extends NAME" (NAME a built-in map's) lists only what it
// changes: its lines come first, and a built-in line whose byte or character the file lists
// is dropped, so the file's byte for a character and its character for a byte both win.
class CharacterMap {
 public:
  // The default map: code page 437, what every screen showed before maps.
  static const CharacterMap& Default();
  // A built-in map by its name ("cp437", "ascii", "ru-keyboard"); none for another name.
  static const CharacterMap* BuiltIn(std::string_view name);
  static const std::vector<std::string>& BuiltInNames();

  // The map the text of a mapping file describes, named name; on a fault, none, and error
  // says what is wrong and on which line ("line 7: ..."), an unknown extended map on line 1.
  static std::optional<CharacterMap> FromMappingFile(std::string name, std::string_view text,
                                                     std::string& error);

  // The map's name: a built-in map's own, or the name it was read under.
  const std::string& Name() const { return name_; }

  // The character a byte shows; none for a byte the map lists no character for.
  std::optional<char32_t> CharacterOf(std::uint8_t byte) const;
  // The byte a character goes in as; none for a character the map lacks.
  std::optional<std::uint8_t> ByteOf(char32_t character) const;

  // One line of a mapping file for each character of the map, in the map's order, so that a
  // built-in map can be written out, changed and read back.
  std::string MappingFileText() const;

 private:
  struct Pair {
    std::uint8_t byte;
    char32_t character;
  };
  CharacterMap(std::string name, std::vector<Pair> pairs);

  std::string name_;
  std::vector<Pair> pairs_;  // in the order listed
  std::array<char32_t, 256> shown_{};
  std::array<bool, 256> hasShown_{};
};

}  // namespace model
