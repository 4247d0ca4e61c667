/*
 * Loads entry tables from synthetic executables and checks the texts, the messages shown, the
 * outcome and that the file stays as it was. A load probes for a version's signature, then reads
 * the slots in entry order into the table and decodes the cheat entries. Its outcome goes on to
 * ResultCode for a number and to ReportLoadFromExe for the message the load has not shown itself.
 * Tests on real files work in a temporary directory; those that count or fail reads use an
 * executable in memory.
 */
#include <gtest/gtest.h>

#include "exe_fixture.h"
#include "model/cheat_codec.h"
#include "storage/exe_loader.h"
#include "storage/file_exists.h"
#include "storage/result_codes.h"
#include "support/memory_exe.h"
#include "support/recording_ui.h"

namespace storage {
namespace {

using storage_test::ExpectSameTable;
using storage_test::SlotBytes;
using storage_test::Version;
using storage_test::WriteExe;
using support::RecordingStorageUi;
using support::TempDir;
using Events = std::vector<std::string>;

TEST(LoadFromExe, ReadsEverySlotOfEachVersion) {
  // The loop variable has to be a reference: Row is compared by address below, and a copy of the
  // version would have another one.
  for (const model::GameVersion& version : model::kGameVersions) {
    TempDir dir;
    const std::string image = WriteExe(dir.File("game.exe"), version.name, 3);
    model::EntryTable table;
    // Set beforehand so that the check below proves the load clears it.
    table.changed = true;
    RecordingStorageUi ui;
    EXPECT_EQ(ResultCode(LoadFromExe(dir.File("game.exe"), table, ui)), kResultDone);
    EXPECT_EQ(ui.events(), (Events{"ShowBusy(LOADING FROM EXE...)", "HideBusy"}));
    EXPECT_EQ(table.version.Text(), version.name);
    EXPECT_EQ(table.version.Row(), &version);
    EXPECT_EQ(table.entryCount, version.lastEntry + 1);
    EXPECT_EQ(table.firstCheatEntry, version.firstCheatEntry);
    EXPECT_FALSE(table.changed);
    for (int n = 0; n <= version.lastEntry; ++n) {
      const std::string slot = SlotBytes(image, version.name, n);
      const std::string& text = table.texts[n];
      EXPECT_EQ(text.size(), slot.size()) << version.name << " " << n;
      // Cheat entries lie encoded in the executable and are decoded on loading, with their length
      // unchanged; the entries before firstCheatEntry are taken byte for byte.
      EXPECT_EQ(text, n >= version.firstCheatEntry ? model::DecodeCheatText(slot) : slot)
          << version.name << " " << n;
    }
    EXPECT_EQ(table.texts[0].size(), 25u);
    EXPECT_EQ(support::ReadFileBytes(dir.File("game.exe")), image);  // never written
  }
}

// The load from bytes in memory is the file's load: the same table and messages, for every
// version and for an executable of none.
TEST(LoadFromExeBytes, LoadsWhatTheFileLoads) {
  TempDir dir;
  std::vector<std::string> images;
  for (const model::GameVersion& version : model::kGameVersions) {
    images.push_back(WriteExe(dir.File("game.exe"), version.name, 5));
  }
  // The first 1000 bytes alone match no version, so the two loads are compared on a refusal as
  // well.
  images.push_back(images[0].substr(0, 1000));
  for (const std::string& image : images) {
    support::WriteFileBytes(dir.File("game.exe"), image);
    model::EntryTable fromFile, fromBytes;
    // Both marks start set: a successful load clears them and a refused one leaves them, and the
    // table comparison would show a difference between the two loads.
    fromFile.changed = fromBytes.changed = true;
    RecordingStorageUi fileUi, bytesUi;
    support::MemoryExe bytes(image);
    // The two loads have their own tables and interfaces, so it does not matter which argument is
    // evaluated first.
    EXPECT_EQ(LoadFromExeBytes(bytes, fromBytes, bytesUi),
              LoadFromExe(dir.File("game.exe"), fromFile, fileUi));
    EXPECT_EQ(bytesUi.events(), fileUi.events());
    ExpectSameTable(fromBytes, fromFile);
  }
}

// A read that fails among the slots (a failing disk) ends the load with its message; the
// entries read before it stay, and the table keeps its changed mark.
TEST(LoadFromExeBytes, AFailingReadAmongTheSlotsIsReported) {
  const std::string image = tools::mkdoomexe::BuildSyntheticExe(Version(model::kDoom19Name), 4);
  const model::GameVersion version = Version(model::kDoom19Name);
  support::MemoryExe whole(image);
  model::EntryTable loaded;
  RecordingStorageUi quiet;
  ASSERT_EQ(LoadFromExeBytes(whole, loaded, quiet), StorageOutcome::kLoaded);
  // A complete load is recorded first to learn how many reads go to probing: whatever exceeds one
  // read per entry.
  const int probes = static_cast<int>(whole.reads().size()) - version.EntryCount();

  support::MemoryExe bytes(image);
  // Reads are counted from 1 here: entry 0 is read number probes + 1, so entry 50 is number probes
  // + 51.
  bytes.FailReadsFrom(probes + 51);  // the read of entry 50's slot
  model::EntryTable table;
  table.changed = true;
  RecordingStorageUi ui;
  EXPECT_EQ(LoadFromExeBytes(bytes, table, ui), StorageOutcome::kFailedAndReported);
  // The busy notice is taken down before the message box opens, on failure as on success.
  EXPECT_EQ(ui.events(), (Events{"ShowBusy(LOADING FROM EXE...)", "HideBusy",
                                 "MessageBox(LOAD ERROR | an error occurred while loading)"}));
  EXPECT_EQ(table.texts[49], loaded.texts[49]);
  EXPECT_NE(table.texts[50], loaded.texts[50]);
  // The mark is cleared only by a load that completes, so it stays set although entries 0 to 49
  // have already been replaced.
  EXPECT_TRUE(table.changed);
}

// Each slot is read once, by one read of exactly its bytes, in entry order, after the four
// signature bytes of the probes; nothing else of the file is read.
TEST(LoadFromExeBytes, ReadsTheSignatureAndEachSlotOnceAndNothingElse) {
  for (const model::GameVersion& version : model::kGameVersions) {
    const std::string image = tools::mkdoomexe::BuildSyntheticExe(version, 2);
    support::MemoryExe bytes(image);
    model::EntryTable table;
    RecordingStorageUi ui;
    ASSERT_EQ(LoadFromExeBytes(bytes, table, ui), StorageOutcome::kLoaded) << version.name;
    const std::vector<support::MemoryExe::Access>& reads = bytes.reads();
    ASSERT_GE(reads.size(), static_cast<std::size_t>(version.EntryCount())) << version.name;
    // The slot reads are the last EntryCount ones, so everything before them must be probing.
    const std::size_t probes = reads.size() - static_cast<std::size_t>(version.EntryCount());
    ASSERT_GE(probes, 1u) << version.name;
    for (std::size_t i = 0; i < probes; ++i) {
      EXPECT_EQ(reads[i].count, 4u) << version.name << " probe " << i;
      // A probe may look where any version keeps its signature, not just the one being loaded,
      // since the version is not known yet.
      bool atAProbeOffset = false;
      for (const model::GameVersion& candidate : model::kGameVersions) {
        atAProbeOffset = atAProbeOffset || reads[i].offset == candidate.probeOffset;
      }
      EXPECT_TRUE(atAProbeOffset) << version.name << " probe " << i;
    }
    // Probing ends with the version that matches, so the last probe is at that version's own
    // offset.
    EXPECT_EQ(reads[probes - 1].offset, version.probeOffset) << version.name;
    for (int n = 0; n <= version.lastEntry; ++n) {
      const model::EntrySlot slot = *model::EntryRange(version, n);
      const support::MemoryExe::Access& read = reads[probes + static_cast<std::size_t>(n)];
      EXPECT_EQ(read.offset, slot.first) << version.name << " " << n;
      EXPECT_EQ(read.count, static_cast<std::size_t>(slot.Length())) << version.name << " " << n;
    }
    // Loading writes nothing, even though opening a file for it asks for write access unless told
    // otherwise.
    EXPECT_TRUE(bytes.writes().empty()) << version.name;
  }
}

TEST(LoadFromExe, WhatIsLoadedDependsOnlyOnTheSlots) {
  TempDir dir;
  const std::string image = WriteExe(dir.File("a.exe"), model::kDoom19Name, 1);
  // The same slots and signature in a file whose every other byte differs.
  std::string other = tools::mkdoomexe::BuildSyntheticExe(Version(model::kDoom19Name), 99);
  // Marks each byte that belongs to a slot. The loop below uses one index for both images and the
  // mask, so the images must be of equal length.
  const std::string mask = storage_test::SlotMask(model::kDoom19Name, image.size());
  for (std::size_t at = 0; at < image.size(); ++at) {
    // Slot bytes are copied from the first image. Elsewhere a byte that happens to agree is
    // changed by the XOR, which with a nonzero value can never give the same byte back.
    if (mask[at])
      other[at] = image[at];
    else if (other[at] == image[at])
      other[at] = static_cast<char>(image[at] ^ 0x5A);
  }
  // Puts the signature in place whatever the loop left there, as the version would otherwise not
  // be recognised.
  other.replace(699408, 4, "fuck");
  support::WriteFileBytes(dir.File("b.exe"), other);
  model::EntryTable a, b;
  RecordingStorageUi ui;
  ASSERT_EQ(ResultCode(LoadFromExe(dir.File("a.exe"), a, ui)), kResultDone);
  ASSERT_EQ(ResultCode(LoadFromExe(dir.File("b.exe"), b, ui)), kResultDone);
  ExpectSameTable(a, b);
}

TEST(LoadFromExe, KeepsThePasteBufferUnderItsNewNumber) {
  TempDir dir;
  WriteExe(dir.File("old.exe"), model::kDoom1666Name, 1);
  WriteExe(dir.File("new.exe"), model::kDoom19Name, 2);
  model::EntryTable table;
  RecordingStorageUi ui;
  // The paste buffer sits just after the last entry, at index entryCount. Its text therefore has
  // to move when a version with another number of entries is loaded: it is at 184 after DOOM 1.666
  // and at 185 after 1.9.
  table.PasteBuffer() = "first";
  ASSERT_EQ(ResultCode(LoadFromExe(dir.File("old.exe"), table, ui)), kResultDone);
  EXPECT_EQ(table.texts[184], "first");
  table.PasteBuffer() = "abc";
  ASSERT_EQ(ResultCode(LoadFromExe(dir.File("new.exe"), table, ui)), kResultDone);
  EXPECT_EQ(table.entryCount, 185);
  EXPECT_EQ(table.version.Text(), "DOOM 1.9");
  EXPECT_EQ(table.texts[185], "abc");
  EXPECT_FALSE(table.changed);
}

TEST(LoadFromExe, AFileEndingInsideTheSlotsGivesShorterTexts) {
  TempDir dir;
  std::string image = tools::mkdoomexe::BuildSyntheticExe(Version(model::kDoom1666Name), 5);
  const model::EntrySlot cut =
      *model::EntryRange(*model::FindGameVersion(model::kDoom1666Name), 80);
  // Cuts the file 7 bytes into the slot of entry 80. That entry gets the 7 bytes, the entries
  // checked after it whose slots lie past the cut come out empty, and the load still counts as
  // done.
  image.resize(cut.first + 7);
  support::WriteFileBytes(dir.File("short.exe"), image);
  model::EntryTable table;
  RecordingStorageUi ui;
  EXPECT_EQ(ResultCode(LoadFromExe(dir.File("short.exe"), table, ui)), kResultDone);
  EXPECT_EQ(ui.events(), (Events{"ShowBusy(LOADING FROM EXE...)", "HideBusy"}));
  EXPECT_EQ(table.texts[79], SlotBytes(image, model::kDoom1666Name, 79));
  EXPECT_EQ(table.texts[80], image.substr(cut.first, 7));
  EXPECT_EQ(table.texts[81], "");
  EXPECT_EQ(table.texts[166], "");
  EXPECT_EQ(table.texts[167].size(), 5u);  // the cheat slots lie before the cut
  // The short file is not filled up to its full length.
  EXPECT_EQ(support::ReadFileBytes(dir.File("short.exe")).size(), image.size());
}

TEST(LoadFromExe, FailuresThatLeaveTheTableAsItWas) {
  TempDir dir;
  WriteExe(dir.File("ro.exe"), model::kDoom19Name, 1);
  support::MakeReadOnly(dir.File("ro.exe"));
  // At 720000 bytes the file reaches past offset 699408 used above, so a probe there reads wrong
  // bytes and does not run into the end of the file.
  support::WriteFileBytes(dir.File("other.exe"), std::string(720000, 'x'));
  // Each case is followed through two steps: the load with loadEvents, then the report with
  // reportEvents. A message appears in exactly one of them. In the ro.exe case the load shows it,
  // so the code is kResultDone and the report returns true and stays silent, although nothing was
  // loaded; loaded is that return value.
  struct Case {
    std::string file;
    StorageOutcome outcome;
    int16_t result;
    Events loadEvents;
    Events reportEvents;
    bool loaded;
  };
  const Case cases[] = {
      {"absent.exe",
       StorageOutcome::kCannotOpen,
       kResultCannotOpen,
       {},
       {"MessageBox(LOAD ERROR | unable to open file)"},
       false},
      {"",
       StorageOutcome::kCannotOpen,
       kResultCannotOpen,
       {},
       {"MessageBox(LOAD ERROR | unable to open file)"},
       false},
      {"other.exe",
       StorageOutcome::kNotRecognised,
       kResultNotRecognised,
       {},
       {"MessageBox(LOAD ERROR | not a DOOM EXE or isn't version 1.666, 1.9 or ULTIMATE DOOM 1.9)"},
       false},
      // The open asks for write access, so a read-only executable fails before anything is read.
      {"ro.exe",
       StorageOutcome::kFailedAndReported,
       kResultDone,
       {"MessageBox(LOAD ERROR | an error occurred while loading)"},
       {},
       true},
  };
  for (const Case& c : cases) {
    model::EntryTable table;
    // Gives the table a text, a paste buffer and a changed mark of its own, so a failing load that
    // clears or replaces one of them is noticed.
    table.texts[0] = "kept";
    table.PasteBuffer() = "paste";
    table.changed = true;
    const model::EntryTable before = table;
    RecordingStorageUi ui;
    // The empty name stands for the directory itself, a path that exists but cannot be opened as
    // an executable; it ends like an absent file.
    const std::string name = c.file.empty() ? dir.path() : dir.File(c.file);
    const StorageOutcome outcome = LoadFromExe(name, table, ui);
    EXPECT_EQ(outcome, c.outcome) << c.file;
    EXPECT_EQ(ResultCode(outcome), c.result) << c.file;
    EXPECT_EQ(ui.events(), c.loadEvents) << c.file;
    ExpectSameTable(table, before);
    // Drops the load's events so that the next check sees only what the report adds.
    ui.Clear();
    EXPECT_EQ(ReportLoadFromExe(outcome, ui), c.loaded);
    EXPECT_EQ(ui.events(), c.reportEvents) << c.file;
  }
  // Opening for writing must not create the file that was asked for.
  EXPECT_FALSE(support::PathExists(dir.File("absent.exe")));
}

// An executable that is only read (a patch's base) is opened for reading alone, so a read-only
// one loads as any other and is not written.
TEST(LoadFromExe, AReadOnlyExecutableLoadsWhereItIsOnlyRead) {
  TempDir dir;
  const std::string image = WriteExe(dir.File("ro.exe"), model::kDoom19Name, 2);
  support::MakeReadOnly(dir.File("ro.exe"));
  model::EntryTable table;
  RecordingStorageUi ui;
  // The same kind of file fails in the test above, where the access is left at its default.
  EXPECT_EQ(LoadFromExe(dir.File("ro.exe"), table, ui, ExeAccess::kReadOnly),
            StorageOutcome::kLoaded);
  EXPECT_EQ(ui.events(), (Events{"ShowBusy(LOADING FROM EXE...)", "HideBusy"}));
  EXPECT_EQ(table.version.Text(), model::kDoom19Name);
  EXPECT_EQ(table.texts[0], SlotBytes(image, model::kDoom19Name, 0));
  EXPECT_EQ(support::ReadFileBytes(dir.File("ro.exe")), image);
}

TEST(FileExists, OpensForReadingOnlyAndNeverCreates) {
  TempDir dir;
  support::WriteFileBytes(dir.File("here"), "x");
  support::WriteFileBytes(dir.File("ro"), "x");
  support::MakeReadOnly(dir.File("ro"));
  EXPECT_TRUE(FileExists(dir.File("here")));
  EXPECT_TRUE(FileExists(dir.File("ro")));
  EXPECT_FALSE(FileExists(dir.File("absent")));
  // A directory exists as a path but does not count as a file.
  EXPECT_FALSE(FileExists(dir.path()));
  EXPECT_FALSE(support::PathExists(dir.File("absent")));
}

}  // namespace
}  // namespace storage
