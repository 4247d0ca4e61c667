/*
 * Writes one small patch per case, runs tbldeh import on it against a shared synthetic executable,
 * and compares the exit status, a piece of standard error and one entry of the resulting table.
 * The helpers pick an entry that its text alone identifies and spell out the Text block for it.
 * Expected texts are derived from the same executable's table, not written out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/letter_case.h"
#include "program_fixture.h"
#include "support/deh_fixture.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

// Patches as people write them by hand, imported by tbldeh into a DOOM 1.9 table.
namespace deh_test {
namespace {

constexpr std::string_view kHeader = "Patch File for DeHackEd v3.0\nDoom version = 19\n\n";

std::string WithCrlf(const std::string& text) {
  std::string crlf;
  // Applied after the Text header is built, so the lengths there still count a line break as one
  // byte: "a\nb" is announced as 3 but takes 4 in the file.
  for (const char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return crlf;
}

std::string TextBlock(const std::string& original, const std::string& replacement) {
  return "Text " + std::to_string(original.size()) + " " + std::to_string(replacement.size()) +
         "\n" + original + replacement + "\n";
}

// The first message entry with a line break and small letters whose text no other entry has.
int MultiLineEntry(const model::EntryTable& table) {
  for (int n = 0; n < table.firstCheatEntry; ++n) {
    const std::string text = Visible(table.texts[n]);
    int same = 0;
    for (int m = 0; m < table.firstCheatEntry; ++m) {
      // Entry n meets itself in this loop, so a count of 1 means no other message matches. Letter
      // case is ignored because one case gives the original in capitals.
      same += model::UpperCase(Visible(table.texts[m])) == model::UpperCase(text);
    }
    if (same == 1 && text.find('\n') != std::string::npos && model::UpperCase(text) != text) {
      return n;
    }
  }
  return -1;
}

TEST(HandWrittenPatchTest, ImportTakesWhatThePortsWouldRead) {
  support::TempDir dir;
  const model::EntryTable base = WriteSyntheticExe(dir.File("base.exe"), "DOOM 1.9", 21);
  const int entry = MultiLineEntry(base);
  ASSERT_GE(entry, 0);
  const std::string original = Visible(base.texts[entry]);
  const std::string replacement = Rotated(original);
  const int god = EntryNumber("DOOM 1.9", "CHEAT CODE: toggle degreelessness mode");
  const std::string godKeys = model::UpperCase(Rotated(Visible(base.texts[god])));
  const int armor = EntryNumber("DOOM 1.9", "got armor");
  const std::string armorText = Rotated(Visible(base.texts[armor]));
  // The second half follows six spaces of indentation in the patch, so a space at its start could
  // not be told from them. The split moves right past spaces but leaves at least one character.
  std::size_t half = armorText.size() / 2;
  while (half + 1 < armorText.size() && armorText[half] == ' ') ++half;
  std::string lowerGod = godKeys;
  // Adding 32 turns 'A' (65) into 'a' (97) and leaves keys outside A to Z alone; import must bring
  // these back to the capitals of godKeys.
  for (char& c : lowerGod) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);

  struct Case {
    const char* name;
    std::string patch;
    int entry;
    std::string visible;  // what the entry shows after the import
    int status;
    std::string message;  // a part of standard error
  };
  const std::string block = TextBlock(original, replacement);
  // The lone CR replaces the first character, so both lengths in that header stay right and only
  // the character can be refused.
  const Case cases[] = {
      {"CRLF line ends, a line break in the text counted once",
       WithCrlf(std::string(kHeader) + block + "\n"), entry, replacement, 0, "1 text and 0"},
      {"byte-order mark", "\xEF\xBB\xBF" + WithCrlf(std::string(kHeader) + block), entry,
       replacement, 0, "1 text and 0"},
      {"no line end after the last text", std::string(kHeader) + block.substr(0, block.size() - 1),
       entry, replacement, 0, "1 text and 0"},
      {"a lone CR is a character no message takes",
       std::string(kHeader) + TextBlock(original, "\r" + replacement.substr(1)), entry, original, 3,
       "character code 13"},
      {"lengths running past the end of the file",
       std::string(kHeader) + "Text " + std::to_string(original.size()) + " 4000\n" + original +
           replacement,
       entry, original, 3, ":4: refused: the Text block runs past the end of the file"},
      {"an original in another letter case",
       std::string(kHeader) + TextBlock(model::UpperCase(original), replacement), entry,
       replacement, 0, ":4: entry " + std::to_string(entry) + " ("},
      {"unknown and other sections are passed over",
       std::string(kHeader) + "Thing 1 (Zombieman)\nHit points = 3\n\nWhatever 7\n\n" +
           "[PARS]\npar 1 1 30\n\n" + block,
       entry, replacement, 0, "2 other sections skipped"},
      {"a cheat padded with 255",
       std::string(kHeader) + "Cheat 0\nGod mode = " + lowerGod + "\xFF\xFF\xFF\xFF\n", god,
       godKeys, 0, "0 texts and 1 cheat taken"},
      {"a cheat in capitals", std::string(kHeader) + "Cheat 0\ngod MODE = " + godKeys + "\n", god,
       godKeys, 0, "1 cheat taken"},
      {"BEX continuation lines without a header",
       "[STRINGS]\nGOTARMOR = " + armorText.substr(0, half) + "\\\n      " +
           armorText.substr(half) + "\n",
       armor, armorText, 0, "1 text and 0"},
  };
  for (const Case& c : cases) {
    // Both paths are reused, so the lone CR case, which expects the original where the case before
    // left the replacement, passes only if import writes a table even with status 3.
    const std::string patch = dir.File("hand.deh");
    support::WriteFileBytes(patch, c.patch);
    const std::string table = dir.File("hand.etf");
    const support::ProgramResult run =
        RunTool("tbldeh", {"import", patch, dir.File("base.exe"), "-o", table});
    EXPECT_EQ(run.exitStatus, c.status) << c.name << "\n" << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << "\n" << run.err;
    EXPECT_EQ(Visible(LoadTableFile(table).texts[c.entry]), c.visible) << c.name;
  }
}

}  // namespace
}  // namespace deh_test
