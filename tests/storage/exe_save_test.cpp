/*
 * Saves entry tables into executables built in a temporary directory and compares the resulting
 * bytes, the UI events, the outcome and the changed flag with what is expected. A typical test
 * writes an image with WriteExe, loads it through LoadedTable, edits the texts, saves with
 * SaveToExe and reads the file back. ExpectedAfterSave works out the wanted image without the
 * writer, pairing texts by number within one version and by description across versions. The later
 * tests cover saves that find nothing to write, fail before the first byte or stop halfway.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "exe_fixture.h"
#include "model/cheat_codec.h"
#include "model/entry_description.h"
#include "storage/exe_loader.h"
#include "storage/exe_writer.h"
#include "storage/result_codes.h"
#include "support/memory_exe.h"
#include "support/recording_ui.h"

namespace storage {
namespace {

using storage_test::SlotBytes;
using storage_test::Version;
using storage_test::WriteExe;
using support::RecordingStorageUi;
using support::TempDir;
using Events = std::vector<std::string>;

// The check inside is an EXPECT, so after a failed load the caller still runs on with whatever the
// table holds.
model::EntryTable LoadedTable(const std::string& exe) {
  model::EntryTable table;
  RecordingStorageUi ui;
  EXPECT_EQ(ResultCode(LoadFromExe(exe, table, ui)), kResultDone);
  return table;
}

// The target's bytes after writing the table into it: each text goes into the slot of the
// target entry with its number (same version) or its description (another version).
std::string ExpectedAfterSave(std::string image, const model::EntryTable& table,
                              const model::GameVersion& target) {
  // The choice rests on the version text alone, so a table whose text names no known version
  // counts as a conversion even when its texts came from this very target.
  const bool conversion = table.version.Text() != target.name;
  for (int n = 0; n <= target.lastEntry; ++n) {
    std::string text;
    if (!conversion) {
      text = n >= target.firstCheatEntry ? model::EncodeCheatText(table.texts[n]) : table.texts[n];
    } else {
      const std::string description = model::EntryDescription(target, n);
      // The search covers the table's entries, not its paste buffer at index entryCount. It ends
      // at the first equal description, and with no match the text stays empty. For a DOOM 1.666
      // table and 1.9 entry 105 it stops at m = 104.
      for (int m = 0; m < table.entryCount; ++m) {
        if (model::EntryDescription(table.version.Row(), m) != description) continue;
        text = m >= table.firstCheatEntry ? model::EncodeCheatText(table.texts[m]) : table.texts[m];
        break;
      }
    }
    const model::EntrySlot slot = *model::EntryRange(target, n);
    // Cutting to the slot keeps the neighbouring slots intact, and replacing count bytes by count
    // bytes keeps the image length. A 200-byte text in a 79-byte slot gives 79; an empty text
    // gives 0, so the slot keeps its bytes. The image must reach the start of the slot, as
    // std::string::replace throws beyond the end.
    const std::size_t count = std::min<std::size_t>(text.size(), slot.Length());
    image.replace(slot.first, count, text.substr(0, count));
  }
  return image;
}

// Counts the differences where the mask is zero, so a failure reports one total instead of a line
// per byte. The size check is an ASSERT because the loop indexes after by positions of before.
void ExpectNothingOutsideTheSlotsChanged(const std::string& before, const std::string& after,
                                         std::string_view versionName) {
  ASSERT_EQ(after.size(), before.size());
  const std::string mask = storage_test::SlotMask(versionName, before.size());
  std::size_t changedOutside = 0;
  for (std::size_t at = 0; at < before.size(); ++at) {
    if (!mask[at] && before[at] != after[at]) ++changedOutside;
  }
  EXPECT_EQ(changedOutside, 0u) << versionName;
}

// Loading decodes the cheat texts and saving encodes them again, so an unchanged file shows that
// the round trip loses nothing, for each known version.
TEST(SaveToExe, SameVersionWithoutEditsLeavesEveryByte) {
  for (const model::GameVersion& version : model::kGameVersions) {
    TempDir dir;
    const std::string image = WriteExe(dir.File("game.exe"), version.name, 4);
    model::EntryTable table = LoadedTable(dir.File("game.exe"));
    // Set by hand so that the EXPECT_FALSE after the save proves that the save cleared it.
    table.changed = true;
    RecordingStorageUi ui;
    EXPECT_EQ(ResultCode(SaveToExe(dir.File("game.exe"), table, ui)), kResultDone);
    EXPECT_EQ(ui.events(), (Events{"ShowBusy(SAVING TO EXE...)", "HideBusy"}));
    EXPECT_FALSE(table.changed);
    EXPECT_EQ(support::ReadFileBytes(dir.File("game.exe")), image) << version.name;
  }
}

// The expected bytes are written out as literals instead of coming from ExpectedAfterSave, which
// calls EncodeCheatText itself and would follow any change in it.
TEST(SaveToExe, SameVersionWritesEachTextCutOrKeptAndSkipsEmptyOnes) {
  using namespace std::string_literals;
  TempDir dir;
  const std::string image = WriteExe(dir.File("game.exe"), model::kDoom1666Name, 6);
  model::EntryTable table = LoadedTable(dir.File("game.exe"));
  table.texts[5] = "Hi";                     // shorter: the rest of the slot stays
  table.texts[6] = std::string(200, 'L');    // longer: cut to the 79 bytes of the slot
  table.texts[7] = "";                       // empty: not written at all
  table.texts[167] = "ab";                   // the first cheat entry, upper-cased and encoded
  table.texts[183] = "QW\x01\0\0\xFF\0\0"s;  // the last entry, tail and all
  RecordingStorageUi ui;
  ASSERT_EQ(ResultCode(SaveToExe(dir.File("game.exe"), table, ui)), kResultDone);

  std::string expected = image;
  const auto at = [&](int n) {
    return model::EntryRange(*model::FindGameVersion(model::kDoom1666Name), n)->first;
  };
  expected.replace(at(5), 2, "Hi");
  expected.replace(at(6), 79, std::string(79, 'L'));
  expected.replace(at(167), 2, "\xA2\x62"s);
  // The letters Q and W become 0xAA and 0xEE, while the six bytes from 0x01 on pass through
  // unencoded. The s suffix is needed because the text holds zero bytes, at which a plain literal
  // would end.
  expected.replace(at(183), 8, "\xAA\xEE\x01\0\0\xFF\0\0"s);
  EXPECT_EQ(support::ReadFileBytes(dir.File("game.exe")), expected);
}

TEST(SaveToExe, AnExecutableThatEndsInsideItsSlotsKeepsItsLength) {
  // Cut inside a message slot, so that slot is partly in the file and every later one is not.
  TempDir dir;
  const std::string full = WriteExe(dir.File("full.exe"), model::kDoom1666Name, 8);
  model::EntryTable table = LoadedTable(dir.File("full.exe"));
  for (int n = 0; n < table.entryCount; ++n) table.texts[n] = std::string(700, 'Z');
  // Seven bytes of entry 100's slot remain in the file, so its write has to stop after 7 bytes
  // instead of extending the file.
  const int32_t cut =
      model::EntryRange(*model::FindGameVersion(model::kDoom1666Name), 100)->first + 7;
  const std::string shortImage = full.substr(0, cut);
  support::WriteFileBytes(dir.File("short.exe"), shortImage);

  RecordingStorageUi ui;
  ASSERT_EQ(ResultCode(SaveToExe(dir.File("short.exe"), table, ui)), kResultDone);
  EXPECT_EQ(ui.events(), (Events{"ShowBusy(SAVING TO EXE...)", "HideBusy"}));
  const std::string after = support::ReadFileBytes(dir.File("short.exe"));
  ASSERT_EQ(after.size(), shortImage.size());
  // The expectation is built on the full image and cut afterwards, because ExpectedAfterSave would
  // throw on slots that start beyond the end of the short one.
  EXPECT_EQ(after, ExpectedAfterSave(full, table, Version(model::kDoom1666Name)).substr(0, cut));
}

// Runs the six pairings of different versions. Seeds 11 and 22 give source and target different
// contents, which the count of changed slots depends on: a slot that received a text must differ
// from before.
TEST(SaveToExe, ConversionForEveryOrderedPairOfVersions) {
  struct Case {
    std::string_view source, target;
    std::set<int> withoutCounterpart;
  };
  std::set<int> fourthEpisode = {24, 137, 138, 139, 140, 141, 142, 143, 144, 145};
  std::set<int> fourthEpisodeAndMusic = fourthEpisode;
  // Entry 103 of DOOM 1.9 is 104 in ULTIMATE DOOM, whose extra entry 24 shifts the ones that
  // follow. DOOM 1.666 has a counterpart neither for it nor for the ten in fourthEpisode, which
  // makes 11.
  fourthEpisodeAndMusic.insert(104);
  const Case cases[] = {
      {model::kDoom1666Name, model::kDoom19Name, {103}},
      {model::kDoom1666Name, model::kUltimateDoomName, fourthEpisodeAndMusic},
      {model::kDoom19Name, model::kUltimateDoomName, fourthEpisode},
      {model::kDoom19Name, model::kDoom1666Name, {}},
      {model::kUltimateDoomName, model::kDoom1666Name, {}},
      {model::kUltimateDoomName, model::kDoom19Name, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.source) + " -> " + std::string(c.target));
    TempDir dir;
    WriteExe(dir.File("source.exe"), c.source, 11);
    const std::string image = WriteExe(dir.File("target.exe"), c.target, 22);
    model::EntryTable table = LoadedTable(dir.File("source.exe"));
    // Every message text marked with its number, so that each pairing shows in the target.
    for (int m = 0; m < table.firstCheatEntry; ++m) {
      const std::string mark = "#" + std::to_string(m) + "#";
      // A text at least as long as its mark keeps its length. A shorter one grows to the mark,
      // such as 2 bytes becoming the 4 of "#12#", and the writer then cuts it if it exceeds the
      // slot.
      table.texts[m].replace(0, std::min(mark.size(), table.texts[m].size()), mark);
    }
    // This has to follow the loop, which would otherwise put the mark #40# into the empty text.
    table.texts[40] = "";  // an empty text, whose counterpart keeps its bytes
    RecordingStorageUi ui;
    ASSERT_EQ(ResultCode(SaveToExe(dir.File("target.exe"), table, ui)), kResultDone);
    EXPECT_EQ(ui.events(), (Events{"ShowBusy(CONVERTING AND SAVING TO EXE...)", "HideBusy"}));

    const std::string after = support::ReadFileBytes(dir.File("target.exe"));
    EXPECT_EQ(after, ExpectedAfterSave(image, table, Version(c.target)));
    ExpectNothingOutsideTheSlotsChanged(image, after, c.target);
    for (int n : c.withoutCounterpart) {
      EXPECT_EQ(SlotBytes(after, c.target, n), SlotBytes(image, c.target, n)) << n;
    }
    int changedSlots = 0;
    for (int n = 0; n <= Version(c.target).lastEntry; ++n) {
      if (SlotBytes(after, c.target, n) != SlotBytes(image, c.target, n)) ++changedSlots;
    }
    // The final 1 stands for the counterpart of entry 40, whose text is empty. From 1.666 to
    // ULTIMATE DOOM that makes 195 - 11 - 1 = 183 changed slots.
    EXPECT_EQ(changedSlots,
              Version(c.target).EntryCount() - static_cast<int>(c.withoutCounterpart.size()) - 1);
  }
}

// The save into bytes in memory is the file's save: the same bytes and messages, into the
// table's own version and into another one.
TEST(SaveToExeBytes, WritesWhatTheFileGets) {
  TempDir dir;
  WriteExe(dir.File("source.exe"), model::kDoom19Name, 11);
  model::EntryTable table = LoadedTable(dir.File("source.exe"));
  table.texts[3] = "a shorter text";
  table.texts[40] = "";
  for (const std::string_view target : {model::kDoom19Name, model::kUltimateDoomName}) {
    const std::string image = WriteExe(dir.File("target.exe"), target, 22);
    // A save clears the changed flag of its table, so the two saves get separate copies. With
    // separate UIs as well, the order in which EXPECT_EQ evaluates its two calls doesn't matter.
    model::EntryTable forFile = table, forBytes = table;
    RecordingStorageUi fileUi, bytesUi;
    support::MemoryExe bytes(image);
    EXPECT_EQ(SaveToExeBytes(bytes, forBytes, bytesUi),
              SaveToExe(dir.File("target.exe"), forFile, fileUi));
    EXPECT_EQ(bytesUi.events(), fileUi.events());
    EXPECT_EQ(bytes.BytesAt(0, image.size() + 1), support::ReadFileBytes(dir.File("target.exe")));
    EXPECT_FALSE(forBytes.changed);
  }
}

// Checks chosen pairs by number, without the description search of ExpectedAfterSave. Entry 103 of
// DOOM 1.9 is missing in 1.666, so the later 1.666 numbers lie one below their counterparts: 104
// goes to 105, 105 to 106 and 167 to 168.
TEST(SaveToExe, ListedConversionCases) {
  TempDir dir;
  WriteExe(dir.File("old.exe"), model::kDoom1666Name, 1);
  const std::string image = WriteExe(dir.File("new.exe"), model::kDoom19Name, 2);
  model::EntryTable table = LoadedTable(dir.File("old.exe"));
  RecordingStorageUi ui;
  ASSERT_EQ(ResultCode(SaveToExe(dir.File("new.exe"), table, ui)), kResultDone);
  const std::string after = support::ReadFileBytes(dir.File("new.exe"));
  const auto slot = [&](const std::string& bytes, int n) {
    return SlotBytes(bytes, model::kDoom19Name, n);
  };
  EXPECT_EQ(slot(after, 103), slot(image, 103));  // "bad music number" has no counterpart
  // 1.666 entry 100 fills the 20 bytes of 1.9 entry 100; 1.666 entry 105 (19 bytes) is cut to
  // the 16 bytes of 1.9 entry 106.
  EXPECT_EQ(slot(after, 100), table.texts[100]);
  EXPECT_EQ(slot(after, 106), table.texts[105].substr(0, 16));
  // 1.666 entry 104 (20 bytes) into 1.9 entry 105 (23 bytes): the last 3 bytes stay.
  EXPECT_EQ(slot(after, 105), table.texts[104] + slot(image, 105).substr(20));
  // The first cheat entry goes through the encoder.
  EXPECT_EQ(slot(after, 168), model::EncodeCheatText(table.texts[167]));
  EXPECT_EQ(support::ReadFileBytes(dir.File("new.exe")).size(), image.size());
}

TEST(SaveToExe, ATableWithFewerEntriesWritesThePasteBufferByNumber) {
  TempDir dir;
  const std::string image = WriteExe(dir.File("game.exe"), model::kDoom19Name, 8);
  model::EntryTable table = LoadedTable(dir.File("game.exe"));
  // The paste buffer sits at texts[entryCount], so the count must shrink before the next line;
  // with 100 it becomes entry 100. A save into the same version goes by the target's numbers up to
  // 184 and doesn't stop at entryCount, so "PASTED" lands in that slot.
  table.entryCount = 100;
  table.PasteBuffer() = "PASTED";
  RecordingStorageUi ui;
  ASSERT_EQ(ResultCode(SaveToExe(dir.File("game.exe"), table, ui)), kResultDone);
  const std::string after = support::ReadFileBytes(dir.File("game.exe"));
  EXPECT_EQ(SlotBytes(after, model::kDoom19Name, 100),
            "PASTED" + SlotBytes(image, model::kDoom19Name, 100).substr(6));
}

TEST(SaveToExe, AnUnknownVersionTextConvertsAndWritesNothing) {
  TempDir dir;
  const std::string image = WriteExe(dir.File("game.exe"), model::kDoom19Name, 8);
  model::EntryTable table = LoadedTable(dir.File("game.exe"));
  // The text differs from the target's name, which selects the conversion, and it has no known
  // version behind it to supply descriptions. No entry finds a partner, yet the save ends normally
  // and clears the changed flag.
  table.version = model::TableVersion("DOOM 2.0");
  table.changed = true;
  RecordingStorageUi ui;
  EXPECT_EQ(ResultCode(SaveToExe(dir.File("game.exe"), table, ui)), kResultDone);
  EXPECT_EQ(ui.events(), (Events{"ShowBusy(CONVERTING AND SAVING TO EXE...)", "HideBusy"}));
  EXPECT_FALSE(table.changed);
  EXPECT_EQ(support::ReadFileBytes(dir.File("game.exe")), image);
}

// The outcome says whether the table gave any slot a text, which is what a batch run needs
// to tell a written executable from an untouched one.
TEST(SaveToExe, TheOutcomeTellsWhetherAnySlotWasGivenAText) {
  struct Case {
    std::string name;
    std::function<void(model::EntryTable&)> change;
    StorageOutcome outcome;
    bool fileChanged;
  };
  const auto emptyAll = [](model::EntryTable& table) {
    // Clears the whole array, with the paste buffer in it, so that a case adding a text afterwards
    // has exactly one non-empty text.
    for (std::string& text : table.texts) text.clear();
  };
  const Case cases[] = {
      {"a loaded table, one text changed", [](model::EntryTable& table) { table.texts[5] = "Hi"; },
       StorageOutcome::kSaved, true},
      {"one text, the rest empty",
       [&](model::EntryTable& table) {
         emptyAll(table);
         table.texts[5] = "Hi";
       },
       StorageOutcome::kSaved, true},
      {"one cheat text, the rest empty",
       [&](model::EntryTable& table) {
         emptyAll(table);
         table.texts[170] = "IDQ";
       },
       StorageOutcome::kSaved, true},
      {"every text empty", emptyAll, StorageOutcome::kNothingWritten, false},
      {"no counterpart in any version",
       [](model::EntryTable& table) { table.version = model::TableVersion("DOOM 2.0"); },
       StorageOutcome::kNothingWritten, false},
      {"a text only in the paste buffer of another version",
       [&](model::EntryTable& table) {
         emptyAll(table);
         // Version, count and first cheat entry change together because they describe one layout.
         // The count must be set before PasteBuffer() is used: 184 entries put the buffer at
         // texts[184], while the pairing looks only at 0 to 183.
         table.version = model::TableVersion(model::kDoom1666Name);
         table.entryCount = Version(model::kDoom1666Name).EntryCount();
         table.firstCheatEntry = Version(model::kDoom1666Name).firstCheatEntry;
         table.PasteBuffer() = "never paired";  // entry 184 of DOOM 1.9, but no 1.666 entry
       },
       StorageOutcome::kNothingWritten, false},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const std::string image = WriteExe(dir.File("game.exe"), model::kDoom19Name, 3);
    model::EntryTable table = LoadedTable(dir.File("game.exe"));
    c.change(table);
    table.changed = true;
    RecordingStorageUi ui;
    EXPECT_EQ(SaveToExe(dir.File("game.exe"), table, ui), c.outcome) << c.name;
    // Finding nothing to write also counts as a finished save, so the flag is cleared for
    // kNothingWritten too.
    EXPECT_FALSE(table.changed) << c.name;
    EXPECT_EQ(support::ReadFileBytes(dir.File("game.exe")) != image, c.fileChanged) << c.name;
  }
}

// A default-constructed table counts as no table. The check comes before the file is opened, since
// the absent file gives the same message as the existing one and is not created.
TEST(SaveToExe, WithNoTableOnlyTheMessageAppears) {
  TempDir dir;
  const std::string image = WriteExe(dir.File("game.exe"), model::kDoom1666Name, 1);
  for (const std::string& name : {dir.File("game.exe"), dir.File("absent.exe")}) {
    model::EntryTable table;
    table.changed = true;
    RecordingStorageUi ui;
    const StorageOutcome outcome = SaveToExe(name, table, ui);
    EXPECT_EQ(ResultCode(outcome), kResultDone);
    EXPECT_EQ(outcome, StorageOutcome::kNothingToSave);
    EXPECT_EQ(
        ui.events(),
        (Events{"MessageBox(SAVE ERROR | there is no entry table loaded in memory to save!)"}));
    EXPECT_TRUE(table.changed);
  }
  EXPECT_EQ(support::ReadFileBytes(dir.File("game.exe")), image);
  EXPECT_FALSE(support::PathExists(dir.File("absent.exe")));
}

// Separates failures that SaveToExe leaves to ReportSaveToExe from those it has already shown. The
// first two cases end without an event and the report then shows the message; kFailedAndReported
// had its message during the save, so the report stays silent and the code is kResultDone.
TEST(SaveToExe, FailuresThatWriteNothing) {
  TempDir dir;
  WriteExe(dir.File("source.exe"), model::kDoom1666Name, 1);
  const std::string readOnly = WriteExe(dir.File("ro.exe"), model::kDoom1666Name, 2);
  support::MakeReadOnly(dir.File("ro.exe"));
  const std::string other(720000, 'x');
  support::WriteFileBytes(dir.File("other.exe"), other);
  struct Case {
    std::string file;
    StorageOutcome outcome;
    int16_t result;
    Events saveEvents;
    Events reportEvents;
  };
  const Case cases[] = {
      {"absent.exe",
       StorageOutcome::kCannotOpen,
       kResultCannotOpen,
       {},
       {"MessageBox(SAVE ERROR | unable to open file)"}},
      {"other.exe",
       StorageOutcome::kNotRecognised,
       kResultNotRecognised,
       {},
       {"MessageBox(SAVE ERROR | not a DOOM EXE or isn't version 1.666, 1.9 or ULTIMATE DOOM "
        "1.9)"}},
      {"ro.exe",
       StorageOutcome::kFailedAndReported,
       kResultDone,
       {"MessageBox(SAVE ERROR | an error occurred while saving)"},
       {}},
  };
  for (const Case& c : cases) {
    model::EntryTable table = LoadedTable(dir.File("source.exe"));
    table.texts[0] = "changed";
    table.changed = true;
    RecordingStorageUi ui;
    const StorageOutcome outcome = SaveToExe(dir.File(c.file), table, ui);
    EXPECT_EQ(outcome, c.outcome) << c.file;
    EXPECT_EQ(ResultCode(outcome), c.result) << c.file;
    EXPECT_EQ(ui.events(), c.saveEvents) << c.file;
    EXPECT_TRUE(table.changed);
    ui.Clear();
    ReportSaveToExe(outcome, ui);
    EXPECT_EQ(ui.events(), c.reportEvents) << c.file;
  }
  EXPECT_FALSE(support::PathExists(dir.File("absent.exe")));
  EXPECT_EQ(support::ReadFileBytes(dir.File("other.exe")), other);
  EXPECT_EQ(support::ReadFileBytes(dir.File("ro.exe")), readOnly);
}

// Slots are written in place and not rolled back, so a failure in the middle leaves a mixed file:
// new texts in the slots before it, old bytes from it on.
TEST(SaveToExe, AWriteFailureKeepsTheSlotsWrittenSoFarAndReportsOnce) {
  if (!support::FileSizeLimit::kAvailable) GTEST_SKIP() << "no file size limit here";
  TempDir dir;
  WriteExe(dir.File("source.exe"), model::kDoom1666Name, 1);
  const std::string image = WriteExe(dir.File("target.exe"), model::kDoom1666Name, 2);
  model::EntryTable table = LoadedTable(dir.File("source.exe"));
  table.changed = true;
  RecordingStorageUi ui;
  bool busyBehindMessage = false;
  // Runs while the message is shown, to record that the busy notice is still up behind it.
  ui.OnMessage([&] { busyBehindMessage = ui.BusyShowing(); });
  StorageOutcome outcome;
  {
    // Entries 0 to 20 lie below the limit, entry 21 (at 666556) above it.
    support::FileSizeLimit limit(650000);
    outcome = SaveToExe(dir.File("target.exe"), table, ui);
  }
  EXPECT_EQ(ResultCode(outcome), kResultDone);
  EXPECT_EQ(outcome, StorageOutcome::kFailedAndReported);
  EXPECT_EQ(ui.events(),
            (Events{"ShowBusy(SAVING TO EXE...)",
                    "MessageBox(SAVE ERROR | an error occurred while saving)", "HideBusy"}));
  EXPECT_TRUE(busyBehindMessage);
  EXPECT_TRUE(table.changed);
  const std::string after = support::ReadFileBytes(dir.File("target.exe"));
  ASSERT_EQ(after.size(), image.size());
  for (int n = 0; n <= 20; ++n) {
    EXPECT_EQ(SlotBytes(after, model::kDoom1666Name, n), table.texts[n]) << n;
  }
  for (int n = 21; n <= 183; ++n) {
    EXPECT_EQ(SlotBytes(after, model::kDoom1666Name, n), SlotBytes(image, model::kDoom1666Name, n))
        << n;
  }
}

}  // namespace
}  // namespace storage
