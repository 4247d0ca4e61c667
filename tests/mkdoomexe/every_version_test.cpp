// The programs take the versions they know from kGameVersions alone: nothing here names a
// version, and a fake row made at run time goes through the code that takes a record.

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/cheat_codec.h"
#include "model/entry_description.h"
#include "model/entry_layout.h"
#include "model/entry_text.h"
#include "model/game_version.h"
#include "model/letter_case.h"
#include "model/target_texts.h"
#include "patch/patch_writer.h"
#include "storage/exe_loader.h"
#include "storage/headless_storage_ui.h"
#include "support/fake_version.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "tools/mkdoomexe/synthetic_exe.h"
#include "tools/tblconv/old_numbering.h"

namespace tools::mkdoomexe {
namespace {

// The expected usage line is built from the table itself, so mkdoomexe must list the words in
// table order, joined by a bar. A word is accepted in capitals too, and an empty argument finds no
// row.
TEST(EveryVersion, MkdoomexeKnowsEachRowByItsWord) {
  std::string words;
  for (const model::GameVersion& row : model::kGameVersions) {
    EXPECT_EQ(VersionForArgument(row.exeWord), row) << row.exeWord;
    EXPECT_EQ(VersionForArgument(model::UpperCase(row.exeWord)), row) << row.exeWord;
    words += (words.empty() ? "" : "|") + std::string(row.exeWord);
  }
  EXPECT_EQ(UsageLine(), "usage: mkdoomexe <" + words + "> <output file> [seed]\n");
  EXPECT_FALSE(VersionForArgument(""));
}

// Each row through the programs: mkdoomexe writes it, storage identifies and loads it, the
// patch names its number, TBLCONV knows its earlier numbering.
TEST(EveryVersion, EachRowGoesThroughEveryProgram) {
  // One directory serves all rows, so each pass writes game.exe over the one before it.
  support::TempDir dir;
  for (const model::GameVersion& row : model::kGameVersions) {
    SCOPED_TRACE(std::string(row.name));
    const std::string path = dir.File("game.exe");
    std::ostringstream out, err;
    // The steps below read this file, so a failed write ends the whole test, later rows included.
    ASSERT_EQ(RunMkdoomexe({std::string(row.exeWord), path, "4"}, out, err), 0);

    model::EntryTable table;
    storage::HeadlessStorageUi ui;
    ASSERT_EQ(storage::LoadFromExe(path, table, ui), storage::StorageOutcome::kLoaded);
    EXPECT_EQ(table.version.Text(), row.name);
    EXPECT_EQ(table.entryCount, row.EntryCount());
    EXPECT_EQ(table.firstCheatEntry, row.firstCheatEntry);
    const std::string image = support::ReadFileBytes(path);
    const model::EntrySlot last = *model::EntryRange(row, row.lastEntry);
    // The loaded table holds cheats in their shown form and the image holds them scrambled, so the
    // text is encoded again before the bytes are compared.
    EXPECT_EQ(model::EncodeCheatText(table.texts[row.lastEntry]),
              image.substr(last.first, last.Length()));

    const std::string patch = patch::ExportPatch(table, {}, patch::PatchStyle::kDehacked).bytes;
    // The line breaks on both sides make this match a whole line: a number that merely begins with
    // the right digits does not pass.
    EXPECT_NE(patch.find("\nDoom version = " + std::to_string(row.patchDoomVersion) + "\n"),
              std::string::npos)
        << patch;

    const auto numbering = tblconv::OldNumberingOf(table.version.Row());
    ASSERT_TRUE(numbering);
    EXPECT_EQ(numbering->oldLastEntry, row.oldLastEntry);
    EXPECT_EQ(numbering->splitEntry, row.oldSplitEntry);
  }
}

// The counts fit together (185 entries, of which 168 to 184 are cheats), which leaves the version
// name as the thing to refuse. The refusal is an exception, not an empty patch.
TEST(EveryVersion, APatchAgainstATableOfNoVersionIsAnError) {
  model::EntryTable base;
  base.version = model::TableVersion("DOOM 2.0");
  base.entryCount = 185;
  base.firstCheatEntry = 168;
  EXPECT_THROW(patch::ExportPatch(base, {}, patch::PatchStyle::kDehacked), std::invalid_argument);
}

TEST(EveryVersion, AFakeRowGetsASyntheticExeOfItsOwn) {
  const model::GameVersion fake = support::FakeVersion();
  const std::string image = BuildSyntheticExe(fake, 1);
  EXPECT_EQ(static_cast<int32_t>(image.size()), SyntheticExeLength(fake));
  EXPECT_EQ(image.substr(fake.probeOffset, 4), model::kVersionSignature);
  for (int n = 0; n <= fake.lastEntry; ++n) {
    const model::EntrySlot slot = *model::EntryRange(fake, n);
    std::string text = image.substr(slot.first, slot.Length());
    // Cheats lie scrambled in the image and have to be decoded before their tail can be split off;
    // messages are split as they stand.
    if (n >= fake.firstCheatEntry) text = model::DecodeCheatText(text);
    const model::EntryParts parts = model::SplitEntryText(text);
    EXPECT_FALSE(parts.visibleText.empty()) << n;
    // Its entries 9 and 23 are described as the cheats that take two digits.
    const std::string description = model::EntryDescription(fake, n);
    const bool takesDigits =
        description == "CHEAT CODE: change music" || description == "CHEAT CODE: change level";
    EXPECT_EQ(takesDigits, n == 9 || n == 23);
    if (n >= fake.firstCheatEntry) {
      // The length 4 is given because the literal holds zero bytes: read as a C string it would
      // end after the first byte. A cheat without digits ends in the single byte 0xFF.
      EXPECT_EQ(parts.cheatTail, takesDigits ? std::string("\x01\0\0\xFF", 4) : "\xFF") << n;
    }
  }
}

TEST(EveryVersion, ATableIsWrittenForAFakeRowByDescription) {
  for (const model::GameVersion& source : model::kGameVersions) {
    model::EntryTable table;
    table.version = model::TableVersion(source.name);
    table.entryCount = source.EntryCount();
    table.firstCheatEntry = source.firstCheatEntry;
    for (int n = 0; n < source.EntryCount(); ++n) {
      // Each text is the description of its own entry, so the result shows which source entry
      // every target text was taken from.
      table.texts[n] = model::EntryDescription(source, n);
    }
    const model::GameVersion fake = support::FakeVersion();
    const std::vector<std::string> texts =
        model::TextsForTarget(table, fake, model::CheatForm::kShown);
    // The loop below indexes up to the last fake entry, so a wrong size has to stop the test
    // first.
    ASSERT_EQ(texts.size(), 25u);
    for (int n = 0; n <= fake.lastEntry; ++n) {
      const bool own = n >= 2 && n <= 7;  // descriptions no table version has
      // Entries 2 to 7 find no partner in the source and come out empty; entry 1 or 8, say, must
      // carry the text of the source entry with the same description, whatever its number there.
      EXPECT_EQ(texts[n], own ? "" : model::EntryDescription(fake, n)) << source.name << " " << n;
    }
  }
}

}  // namespace
}  // namespace tools::mkdoomexe
