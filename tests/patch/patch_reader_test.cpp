#include "patch/patch_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace deh_test {
namespace {

using patch::PatchContents;

constexpr std::string_view kHeader = "Patch File for DeHackEd v3.0\n";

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
  const PatchContents contents = Read(std::string(kHeader) + "Text 4 40\nabcdefg\n");
  ASSERT_EQ(contents.texts.size(), 1u);
  EXPECT_TRUE(contents.texts[0].cutShort);
  EXPECT_EQ(contents.texts[0].original, "abcd");

  const PatchContents huge = Read(std::string(kHeader) + "Text 99999999999999 1\nab");
  ASSERT_EQ(huge.texts.size(), 1u);
  EXPECT_TRUE(huge.texts[0].cutShort);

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

TEST(PatchReaderTest, CheatValuesEndAtZeroOr255AndAreTrimmed) {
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
  EXPECT_EQ(contents.cheats[2].value, "idk");
  EXPECT_EQ(contents.cheats[3].value, "ab");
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
  EXPECT_EQ(contents.strings[0].line, 3);
  EXPECT_EQ(contents.strings[1].name, "HUSTR_E1M1");
  EXPECT_EQ(contents.strings[1].value, "E1M1: A B");
  EXPECT_EQ(contents.strings[1].line, 6);
  EXPECT_EQ(contents.strings[2].name, "QUITMSG");
  EXPECT_EQ(contents.strings[2].line, 8);
}

TEST(PatchReaderTest, OtherSectionsAreSkippedWithTheirLines) {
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

TEST(PatchReaderTest, BytesThatAreNoPatch) {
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
