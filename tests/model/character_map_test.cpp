#include "model/character_map.h"

#include <gtest/gtest.h>

#include "model/cp437.h"
#include "platform/unicode_text.h"

namespace model {
namespace {

using platform::CharacterName;
using platform::DecodeUtf8;
using platform::Utf8Character;
using platform::Utf8Of;

// The bytes a UTF-8 text goes in as through the map, or the name of its first character the map
// lacks.
std::string BytesOf(const CharacterMap& map, std::string_view text) {
  std::string bytes;
  while (!text.empty()) {
    const std::optional<Utf8Character> character = DecodeUtf8(text);
    if (!character) return "<not UTF-8>";
    text.remove_prefix(character->length);
    if (character->codePoint == U'\n') {
      bytes.push_back('\n');
      continue;
    }
    const std::optional<std::uint8_t> byte = map.ByteOf(character->codePoint);
    if (!byte) return "<lacks " + CharacterName(character->codePoint) + ">";
    bytes.push_back(static_cast<char>(*byte));
  }
  return bytes;
}

std::string ShownText(const CharacterMap& map, std::string_view bytes) {
  std::string text;
  for (char byte : bytes) {
    const std::optional<char32_t> character = map.CharacterOf(static_cast<std::uint8_t>(byte));
    text += character ? Utf8Of(*character) : "?";
  }
  return text;
}

// Russian Doom's own texts (src/doom/id_lang.c, src/heretic/rd_lang.h): each Russian text beside
// the bytes its font draws it from.
TEST(RuKeyboardMap, WritesTheRussianTranslationsBytes) {
  const CharacterMap& map = *CharacterMap::BuiltIn("ru-keyboard");
  const std::pair<const char*, const char*> texts[] = {
      {"вы действительно хотите выйти\nиз этой замечательной игры?",
       "ds ltqcndbntkmyj [jnbnt dsqnb\nbp 'njq pfvtxfntkmyjq buhs?"},
      {"пожалуйста, не уходите!\nздесь осталось ещё много демонов!",
       "gj;fkeqcnf< yt e[jlbnt!\npltcm jcnfkjcm tot vyjuj ltvjyjd!"},
      {"на вашем месте я бы не уходил.\nработать намного скучнее.",
       "yf dfitv vtcnt z ,s yt e[jlbk>\nhf,jnfnm yfvyjuj crexytt>"},
      {"отлично, вот и убирайтесь отсюда", "jnkbxyj< djn b e,bhfqntcm jnc.lf"},
      {"очень-то", "jxtym-nj"},
      {"СИНИЙ КЛЮЧ", "CBYBQ RK.X"},
      {"ЖЕЛТЫЙ КЛЮЧ", ";TKNSQ RK.X"},
      {"ЧАСОВАЯ БОМБА ДРЕВНИХ", "XFCJDFZ ,JV,F LHTDYB["},
  };
  for (const auto& [russian, bytes] : texts) {
    EXPECT_EQ(BytesOf(map, russian), bytes) << russian;
  }
  // Shown again, "ё" is the "е" it went in as.
  EXPECT_EQ(ShownText(map, "tot"), "еще");
  // A key whose one byte stands for both cases shows the small letter.
  EXPECT_EQ(ShownText(map, "CBYBQ RK.X"), "СИНИЙ КЛюЧ");
  EXPECT_EQ(ShownText(map, "[jnbnt< ^1^ #2>"), "хотите, \"1\" №2.");
  // Latin letters are redrawn, so the map has none of them; the marks on redrawn keys neither.
  EXPECT_EQ(BytesOf(map, "f"), "<lacks \"f\" (U+0066)>");
  EXPECT_EQ(BytesOf(map, "<"), "<lacks \"<\" (U+003C)>");
}

// Every byte a built-in map shows a character for goes back in as that byte, so a text shown
// and typed again is the same bytes.
TEST(BuiltInMaps, EveryShownCharacterGoesBackInAsItsByte) {
  for (const std::string& name : CharacterMap::BuiltInNames()) {
    const CharacterMap& map = *CharacterMap::BuiltIn(name);
    for (int byte = 0; byte < 256; ++byte) {
      const std::optional<char32_t> shown = map.CharacterOf(static_cast<std::uint8_t>(byte));
      if (!shown) continue;
      EXPECT_EQ(map.ByteOf(*shown), byte) << name << " byte " << byte;
    }
  }
}

TEST(BuiltInMaps, DefaultIsCodePage437) {
  const CharacterMap& map = CharacterMap::Default();
  EXPECT_EQ(map.Name(), "cp437");
  for (int byte = 32; byte < 256; ++byte) {
    if (byte == 127) continue;
    EXPECT_EQ(map.CharacterOf(static_cast<std::uint8_t>(byte)),
              Cp437Glyph(static_cast<std::uint8_t>(byte)))
        << byte;
  }
  // What a typed character went in as before there were maps, the look-alikes too.
  const std::pair<char32_t, int> typed[] = {{U'Ç', 128}, {U'ß', 225}, {U'β', 225}, {U'µ', 230},
                                            {U'μ', 230}, {U'Ω', 234}, {U'Ω', 234}, {U'∈', 238},
                                            {U'ε', 238}, {U'░', 176}};
  for (const auto& [c, byte] : typed) {
    EXPECT_EQ(map.ByteOf(c), byte) << static_cast<unsigned>(c);
    EXPECT_EQ(Cp437FromUnicode(c), byte) << static_cast<unsigned>(c);
  }
  for (int byte = 0; byte < 128; ++byte) {
    EXPECT_EQ(CharacterMap::BuiltIn("ascii")->CharacterOf(static_cast<std::uint8_t>(byte)),
              static_cast<char32_t>(byte));
  }
  EXPECT_EQ(CharacterMap::BuiltIn("ascii")->CharacterOf(0x80), std::nullopt);
  EXPECT_EQ(CharacterMap::BuiltIn("ascii")->ByteOf(U'Ç'), std::nullopt);
  EXPECT_EQ(CharacterMap::BuiltIn("koi8-r"), nullptr);
}

TEST(MappingFile, ReadsTheUnicodeConsortiumsFormat) {
  const std::string text =
      "\xEF\xBB\xBF#\n#    Name:     test table\n"
      "0x41\t0x0424\t# CYRILLIC CAPITAL LETTER EF\r\n"
      "0x41 0x0444\n"
      "0x80\t\t#UNDEFINED\n"
      "  0X5b   0x0425 \n"
      "0x42\t0x0424\n";
  std::string error;
  const std::optional<CharacterMap> map = CharacterMap::FromMappingFile("test", text, error);
  ASSERT_TRUE(map) << error;
  EXPECT_EQ(map->CharacterOf('A'), U'Ф');
  EXPECT_EQ(map->ByteOf(U'ф'), 'A');
  EXPECT_EQ(map->ByteOf(U'Ф'), 'A');  // the first byte listed for it
  EXPECT_EQ(map->CharacterOf('B'), U'Ф');
  EXPECT_EQ(map->CharacterOf('['), U'Х');
  EXPECT_EQ(map->CharacterOf(0x80), std::nullopt);
  EXPECT_EQ(map->CharacterOf('C'), std::nullopt);

  // A built-in map written out reads back the same.
  for (const std::string& name : CharacterMap::BuiltInNames()) {
    const CharacterMap& builtIn = *CharacterMap::BuiltIn(name);
    const std::optional<CharacterMap> again =
        CharacterMap::FromMappingFile(name, builtIn.MappingFileText(), error);
    ASSERT_TRUE(again) << name << ": " << error;
    EXPECT_EQ(again->MappingFileText(), builtIn.MappingFileText());
  }
}

TEST(MappingFile, ExtendsABuiltInMapWithWhatItChanges) {
  // German letters on glyphs a translation redraws: { | } ~ and the unused byte 0x5E.
  const std::string text =
      "# extends cp437\n"
      "0x7B\t0x00E4\t# LATIN SMALL LETTER A WITH DIAERESIS\n"
      "0x7B\t0x00C4\n"
      "0x7C\t0x00F6\n"
      "0x7D\t0x00DF\n";
  std::string error;
  const std::optional<CharacterMap> map = CharacterMap::FromMappingFile("de.map", text, error);
  ASSERT_TRUE(map) << error;
  EXPECT_EQ(map->Name(), "de.map");
  // Both ways the file's lines win over cp437's (where 0x84 is ä and 0x7B is {).
  EXPECT_EQ(map->ByteOf(U'ä'), 0x7B);
  EXPECT_EQ(map->ByteOf(U'Ä'), 0x7B);
  EXPECT_EQ(map->CharacterOf(0x7B), U'ä');
  EXPECT_EQ(map->CharacterOf(0x7D), U'ß');
  // What the file takes away from cp437 is gone: { has no byte, cp437's ä byte no character.
  EXPECT_EQ(map->ByteOf(U'{'), std::nullopt);
  EXPECT_EQ(map->CharacterOf(0x84), std::nullopt);
  EXPECT_EQ(map->ByteOf(U'ß'), 0x7D);  // not cp437's 0xE1
  // Everything else is cp437's.
  for (const char32_t c : {U'A', U'z', U'0', U'%', U'~', U'Ç', U'É'}) {
    EXPECT_EQ(map->ByteOf(c), CharacterMap::Default().ByteOf(c)) << static_cast<unsigned>(c);
  }
  EXPECT_EQ(map->CharacterOf(0x7E), U'~');

  // Only the first line says what is extended; the same words later are a comment.
  const std::optional<CharacterMap> plain =
      CharacterMap::FromMappingFile("plain", "0x41\t0x0424\n# extends cp437\n", error);
  ASSERT_TRUE(plain) << error;
  EXPECT_EQ(plain->ByteOf(U'B'), std::nullopt);
  // A file that changes nothing is the built-in map itself.
  const std::optional<CharacterMap> same =
      CharacterMap::FromMappingFile("same", "# extends ru-keyboard\n", error);
  ASSERT_TRUE(same) << error;
  for (int byte = 0; byte < 256; ++byte) {
    EXPECT_EQ(same->CharacterOf(static_cast<std::uint8_t>(byte)),
              CharacterMap::BuiltIn("ru-keyboard")->CharacterOf(static_cast<std::uint8_t>(byte)));
  }
}

TEST(MappingFile, NamesTheLineOfAFault) {
  const std::pair<const char*, const char*> faults[] = {
      {"0x41\t0x41\nA\t0x0424\n", "line 2: the byte column holds A, not a byte such as 0x41"},
      {"0x5G\t0x0424\n", "line 1: the byte column holds 0x5G, not a byte such as 0x41"},
      {"0x41\t0x04G4\n",
       "line 1: the character column holds 0x04G4, not a Unicode code point such as 0x0424"},
      {"# extends cp850\n0x41\t0x0424\n",
       "line 1: it extends cp850, but no built-in map has that name (cp437, ascii, ru-keyboard)"},
      {"0x8140\t0x3000\n",
       "line 1: 0x8140 is more than one byte; a map gives one byte a character"},
      {"0x41\tFF\n",
       "line 1: the character column holds FF, not a Unicode code point such as 0x0424"},
      {"#\n\n0x41\t0xD800\n", "line 3: 0xD800 is not a Unicode character"},
      {"0x41\t0x110000\n", "line 1: 0x110000 is not a Unicode character"},
      {"0x41\t0x0041+0x0301\n",
       "line 1: one byte gives one character; a sequence of characters cannot be mapped"},
      {"0x41\t0x123456789\n",
       "line 1: the character column holds 0x123456789, not a Unicode code point such as 0x0424"},
      {"# nothing\n", "it maps no byte to a character"},
      {"", "it maps no byte to a character"},
  };
  for (const auto& [text, message] : faults) {
    std::string error;
    EXPECT_FALSE(CharacterMap::FromMappingFile("bad", text, error)) << text;
    EXPECT_EQ(error, message) << text;
  }
}

}  // namespace
}  // namespace model
