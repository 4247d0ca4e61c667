/*
 * Gives ReadPatch literal bytes and checks the lists it returns for Text blocks, cheats, [STRINGS]
 * lines and INCLUDE lines, along with the count of skipped sections. No table takes part: the
 * reader only splits a patch into pieces with their line numbers, and even pieces it cannot read
 * are kept and marked so that they can be reported later. Much of the checking is about where a
 * section ends, since that decides whether the lines after it are read or swallowed.
 */
#include "patch/patch_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace deh_test {
namespace {

using patch::PatchContents;

constexpr std::string_view kHeader = "Patch File for DeHackEd v3.0\n";

// For bytes that should be a patch. If they are not, the failure prints them and the test goes on
// with empty contents.
PatchContents Read(std::string_view bytes) {
  const std::optional<PatchContents> contents = patch::ReadPatch(bytes);
  EXPECT_TRUE(contents.has_value()) << bytes;
  return contents.value_or(PatchContents{});
}

TEST(PatchReaderTest, TextBlocksAreCountedInCharactersAfterTheHeaderLine) {
  const PatchContents contents = Read(std::string(kHeader) +
                                      "Doom version = 19\n\nText 5 7\nHelloGoodbye\n\n"
                                      "Text 3 4\nab\ncd\nef\n\n");
  ASSERT_EQ(contents.texts.size(), 2u);
  EXPECT_EQ(contents.texts[0].line, 4);
  EXPECT_EQ(contents.texts[0].original, "Hello");
  EXPECT_EQ(contents.texts[0].replacement, "Goodbye");
  EXPECT_EQ(contents.texts[1].line, 7);
  // The line break is the third character of the original. The replacement then takes four more,
  // "cd", a line break and "e", and the "f" left on that line is dropped.
  EXPECT_EQ(contents.texts[1].original, "ab\n");
  EXPECT_EQ(contents.texts[1].replacement, "cd\ne");
  EXPECT_FALSE(contents.texts[1].cutShort);
}

TEST(PatchReaderTest, LineEndsAndByteOrderMarkAndHeaderCase) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string original;
    std::string replacement;
  };
  // In the first case the three characters are "a", one line end and "b", though the file has four
  // bytes there. A carriage return without a line feed does count as a character of its own. In
  // the last case 0x2 is 2 and 010 is octal for 8.
  const Case cases[] = {
      {"CRLF, a line end counts once",
       "Patch File for DeHackEd v3.0\r\n\r\nText 3 2\r\na\r\nbcd\r\n\r\n", "a\nb", "cd"},
      {"byte-order mark", "\xEF\xBB\xBFPatch File for DeHackEd v3.0\nText 2 2\nabcd\n", "ab", "cd"},
      {"lone CR is a character", "Patch File for DeHackEd v3.0\nText 3 3\na\rbcd\re\n", "a\rb",
       "cd\r"},
      {"header in other case, no final line end", "PATCH FILE FOR DEHACKED V2.3\nText 1 1\nxy", "x",
       "y"},
      {"hex and octal lengths as %i reads them",
       "Patch File for DeHackEd v3.0\nText 0x2 010\nab12345678\n", "ab", "12345678"},
  };
  for (const Case& c : cases) {
    const PatchContents contents = Read(c.bytes);
    ASSERT_EQ(contents.texts.size(), 1u) << c.name;
    EXPECT_EQ(contents.texts[0].original, c.original) << c.name;
    EXPECT_EQ(contents.texts[0].replacement, c.replacement) << c.name;
    EXPECT_FALSE(contents.texts[0].cutShort) << c.name;
  }
}

TEST(PatchReaderTest, ABlockRunningPastTheEndIsMarkedCutShort) {
  // The original is read whole before the file ends within the replacement, so it is still
  // available next to the mark.
  const PatchContents contents = Read(std::string(kHeader) + "Text 4 40\nabcdefg\n");
  ASSERT_EQ(contents.texts.size(), 1u);
  EXPECT_TRUE(contents.texts[0].cutShort);
  EXPECT_EQ(contents.texts[0].original, "abcd");

  // A length too large for a 32-bit int must end as a block that is cut short, not wrap round to
  // some small number.
  const PatchContents huge = Read(std::string(kHeader) + "Text 99999999999999 1\nab");
  ASSERT_EQ(huge.texts.size(), 1u);
  EXPECT_TRUE(huge.texts[0].cutShort);

  // A header without a usable number still yields an element, with a mark of its own, so the block
  // does not vanish silently.
  const PatchContents unreadable = Read(std::string(kHeader) + "Text five 3\nabc\n");
  ASSERT_EQ(unreadable.texts.size(), 1u);
  EXPECT_TRUE(unreadable.texts[0].unreadableHeader);
}

TEST(PatchReaderTest, LinesAfterATextBlockUpToAnEmptyLineBelongToIt) {
  // As in the ports: the Cheat line is swallowed by the Text section, the later one is read.
  const PatchContents contents = Read(std::string(kHeader) +
                                      "Text 1 1\nab rest of the line\nCheat 0\nChainsaw = aaa\n\n"
                                      "Cheat 0\nChainsaw = bbb\n");
  ASSERT_EQ(contents.cheats.size(), 1u);
  EXPECT_EQ(contents.cheats[0].value, "bbb");
  EXPECT_EQ(contents.cheats[0].line, 8);
}

TEST(PatchReaderTest, CheatValuesAreTrimmedThenEndAt255) {
  // The length 16 covers the whole Berserk line, including the 0 inside it, where a plain literal
  // would stop.
  const PatchContents contents = Read(std::string(kHeader) +
                                      "Cheat 0\n"
                                      "Chainsaw = abc\xFF\xFF\xFF\xFF\n"
                                      "  god MODE=  iddqd  \n"
                                      "Ammo = idk \xFFzz\n" +
                                      std::string("Berserk = ab\0cd\n", 16) + "No assignment\n");
  ASSERT_EQ(contents.cheats.size(), 5u);
  EXPECT_EQ(contents.cheats[0].name, "Chainsaw");
  EXPECT_EQ(contents.cheats[0].value, "abc");
  EXPECT_EQ(contents.cheats[1].name, "god MODE");
  EXPECT_EQ(contents.cheats[1].value, "iddqd");
  // The order matters: blanks are trimmed at the ends of the whole value, which is "idk", a blank,
  // 255 and "zz", and only then is it cut at 255. Cutting first would lose the blank.
  EXPECT_EQ(contents.cheats[2].value, "idk ");  // the blank before code 255 stays
  EXPECT_EQ(contents.cheats[3].value, "abcd");  // code 0 is dropped, as from every line
  // A line without an equals sign is kept as an element that is not parsed.
  EXPECT_FALSE(contents.cheats[4].parsed);
}

TEST(PatchReaderTest, StringsLinesWithEscapesAndContinuations) {
  const PatchContents contents = Read(
      "# a BEX file needs no header\n"
      "[STRINGS]\n"
      "GOTARMOR = You got the \\\n"
      "           armor\\nat last\n"
      "  # a comment inside\n"
      "HUSTR_E1M1=E1M1: A\\ B\n"
      "\n"
      "QUITMSG = after an empty line\n");
  ASSERT_EQ(contents.strings.size(), 3u);
  EXPECT_EQ(contents.strings[0].name, "GOTARMOR");
  EXPECT_EQ(contents.strings[0].value, "You got the armor\nat last");
  // A value carries the line its name is on, not that of its continuation.
  EXPECT_EQ(contents.strings[0].line, 3);
  EXPECT_EQ(contents.strings[1].name, "HUSTR_E1M1");
  // A backslash before a blank gives just the blank.
  EXPECT_EQ(contents.strings[1].value, "E1M1: A B");
  EXPECT_EQ(contents.strings[1].line, 6);
  EXPECT_EQ(contents.strings[2].name, "QUITMSG");
  // An empty line does not end [STRINGS], unlike a Text or Thing section.
  EXPECT_EQ(contents.strings[2].line, 8);
}

TEST(PatchReaderTest, OtherSectionsAreSkippedWithTheirLines) {
  // "Text 3 3" follows the Frame line without an empty line between them, so it belongs to that
  // section and is no Text block. The line of unknown words opens nothing, which is why the Cheat
  // line right below it is read.
  const PatchContents contents = Read(std::string(kHeader) +
                                      "Thing 1 (Zombieman)\nChainsaw = from a thing\n\n"
                                      "Frame 12\nText 3 3\n\n"
                                      "Unknown words are passed over\nCheat 0\nChainsaw = kept\n\n"
                                      "[CODEPTR]\nFRAME 1 = Look\n\n"
                                      "[PARS]\npar 1 1 30\n");
  EXPECT_EQ(contents.skippedSections, 4);
  EXPECT_TRUE(contents.texts.empty());
  ASSERT_EQ(contents.cheats.size(), 1u);
  EXPECT_EQ(contents.cheats[0].value, "kept");
}

// What the ports' reading gives, case by case: a Cheat line's value, or none when no Cheat
// line is read.
TEST(PatchReaderTest, LinesAndSectionWordsAsThePortsReadThem) {
  // The count of texts includes headers in another letter case, as they are kept with a mark
  // though their block is not taken.
  struct Case {
    const char* name;
    std::string body;  // after the header line
    std::optional<std::string> cheat;
    std::size_t texts = 0;
  };
  using namespace std::string_literals;
  // The s suffix keeps the zeros in a literal, which would otherwise end at the first one. Since
  // zeros are dropped from a line before it is judged, a line of nothing else is empty and ends
  // the Cheat section. A lower-case "cheat" opens its section, while a lower-case "text" does not
  // open a readable block.
  const Case cases[] = {
      {"code 0 inside a value", "Cheat 0\nGod mode = 5G\0PJ\n"s, "5GPJ"},
      {"code 0 before a section word", "\0Cheat 0\nChainsaw = abc\n"s, "abc"},
      {"a line of code 0 ends a section", "Cheat 0\nChainsaw = a\n\0\0\nText 1 1\nxy\n"s, "a", 1},
      {"code 0 in a Text header", "Te\0xt 1 1\nxy\n"s, std::nullopt, 1},
      {"an unknown bracketed word starts nothing", "[FOO]\nbar = 1\ncheat\nChainsaw = y8ket\n",
       "y8ket"},
      {"Sprite starts nothing", "Sprite 1\nCheat 0\nChainsaw = spr\n", "spr"},
      {"a known BEX section keeps its lines", "[SOUNDS]\nChainsaw = bex\n", std::nullopt},
      {"a BEX section goes on past an empty line",
       "[MUSIC]\nA = b\n\nChainsaw = bex\n\nCheat 0\nChainsaw = c\n", "c"},
      {"an INCLUDE line's section", "INCLUDE other.deh\nCheat 0\nChainsaw = inc\n", std::nullopt},
      {"a lower-case Text header is skipped with its lines",
       "text 1 1\nxy\nCheat 0\nChainsaw = t\n", std::nullopt, 1},
  };
  for (const Case& c : cases) {
    const PatchContents contents = Read(std::string(kHeader) + c.body);
    if (c.cheat) {
      EXPECT_EQ(contents.cheats.size(), 1u) << c.name;
      // The size check above does not stop the test, so that the other cases still run, and back()
      // must not be called on an empty list.
      if (!contents.cheats.empty()) {
        EXPECT_EQ(contents.cheats.back().value, *c.cheat) << c.name;
      }
    } else {
      EXPECT_TRUE(contents.cheats.empty()) << c.name;
    }
    EXPECT_EQ(contents.texts.size(), c.texts) << c.name;
  }
}

TEST(PatchReaderTest, TextHeadersAndBodiesAsThePortsReadThem) {
  // The 16 bytes take in the 0 that closes the literal. Zeros do count towards the lengths here:
  // the original is "a", 0, "b" and the replacement "c", "d", 0, and each is then cut at its 0.
  const PatchContents contents = Read(std::string(kHeader) +
                                      "TEXT 1 1\nab\n\n"
                                      "Text 1 1\nxy\n\n" +
                                      std::string("Text 3 3\na\0bcd\0", 16) + "\n");
  ASSERT_EQ(contents.texts.size(), 3u);
  EXPECT_TRUE(contents.texts[0].headerInOtherCase);
  EXPECT_FALSE(contents.texts[1].headerInOtherCase);
  EXPECT_EQ(contents.texts[1].original, "x");
  // Each text is a C string in the ports: it ends at its first code 0.
  EXPECT_EQ(contents.texts[2].original, "a");
  EXPECT_EQ(contents.texts[2].replacement, "cd");
}

TEST(PatchReaderTest, IncludeLinesAreKeptWithTheirFile) {
  const PatchContents contents = Read(std::string(kHeader) +
                                      "INCLUDE NOTEXT base.deh\n\n"
                                      "include  more.bex\n\n"
                                      "INCLUDE\n");
  ASSERT_EQ(contents.includes.size(), 3u);
  EXPECT_EQ(contents.includes[0].line, 2);
  EXPECT_EQ(contents.includes[0].file, "base.deh");
  EXPECT_TRUE(contents.includes[0].noText);
  EXPECT_TRUE(contents.includes[1].unreadable);  // the ports read the word only as INCLUDE
  EXPECT_TRUE(contents.includes[2].unreadable);
  // INCLUDE lines have their own list and are not counted as skipped sections, even when they are
  // unreadable.
  EXPECT_EQ(contents.skippedSections, 0);
}

TEST(PatchReaderTest, BytesThatAreNoPatch) {
  // Without the header line a Text block or a Thing section does not make a patch, though a
  // [STRINGS] section does. A header that breaks off and a byte-order mark with nothing after it
  // are turned down as well.
  const std::string cases[] = {
      "",
      "Text 3 3\nabcdef\n",
      "# only a comment\n\nThing 1\n",
      "Patch File for DeHack",
      "\xEF\xBB\xBF",
  };
  for (const std::string& bytes : cases) EXPECT_FALSE(patch::ReadPatch(bytes).has_value()) << bytes;
}

}  // namespace
}  // namespace deh_test
