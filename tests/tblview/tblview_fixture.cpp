/*
 * Builds the inputs that the tests share: the constructor writes a synthetic executable and WAD
 * into the temporary directory and loads the executable's texts into the table. A test picks
 * entries with EntryNumber or HudEntryWithRoom, changes them with SetText, then calls WriteTable
 * to get a file it can name on a command line. SetText changes the table in memory alone, so an
 * edit reaches a run only through a later WriteTable. RunTblview calls the program's entry
 * function with string streams, which lets a test read its output and status directly.
 */
#include "tblview_fixture.h"

#include <gtest/gtest.h>

#include <sstream>

#include "model/entry_description.h"
#include "model/entry_text.h"
#include "model/game_version.h"
#include "storage/exe_loader.h"
#include "support/etf_image.h"
#include "support/file_bytes.h"
#include "support/recording_ui.h"
#include "support/wad_builder.h"
#include "tools/mkdoomexe/synthetic_exe.h"
#include "tools/tblview/view_run.h"

namespace tblview_test {

RunResult RunTblview(const std::vector<std::string>& words) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = tools::tblview::RunTblview(words, "tblview (QUILLON) test", out, err);
  return {status, out.str(), err.str()};
}

int EntryNumber(std::string_view versionName, std::string_view description) {
  const model::GameVersion& version = *model::FindGameVersion(versionName);
  for (int n = 0; n < version.EntryCount(); ++n) {
    if (model::EntryDescription(version, n) == description) return n;
  }
  ADD_FAILURE() << "no entry " << description << " in " << versionName;
  return 0;
}

TblviewFixture::TblviewFixture() : exe(dir.File("base.exe")), wad(dir.File("synthetic.wad")) {
  support::WriteFileBytes(
      exe, tools::mkdoomexe::BuildSyntheticExe(*model::FindGameVersion("DOOM 1.9"), 1));
  support::RecordingStorageUi ui;
  EXPECT_EQ(storage::LoadFromExe(exe, table, ui), storage::StorageOutcome::kLoaded);
  std::string palette;
  // Three bytes an index, red first: index 4 gives (200, 0, 0), index 5 the grey (5, 5, 5).
  for (int i = 0; i < 256; ++i) {
    const bool glyph = i == kGlyphColour;
    palette += static_cast<char>(glyph ? 200 : i);
    palette += static_cast<char>(glyph ? 0 : i);
    palette += static_cast<char>(glyph ? 0 : i);
  }
  support::WadBuilder builder(true);
  builder.Lump("PLAYPAL", palette);
  for (int c = '!'; c <= '_'; ++c) {
    builder.Lump("STCFN0" + std::to_string(c / 10) + std::to_string(c % 10),
                 support::SolidPictureBytes(kGlyphWidth, kGlyphHeight, kGlyphColour));
  }
  for (const char* flat : {"FLOOR4_8", "SFLR6_1", "MFLR8_4", "MFLR8_3", "SLIME16", "RROCK14",
                           "RROCK07", "RROCK17", "RROCK13", "RROCK19"}) {
    builder.Lump(flat, std::string(64 * 64, '\x20'));
  }
  support::WriteFileBytes(wad, builder.Bytes());
}

void TblviewFixture::SetText(int number, const std::string& visible) {
  std::string& stored = table.texts[static_cast<std::size_t>(number)];
  ASSERT_LE(visible.size(), stored.size()) << "entry " << number;
  // The entry's cheat tail is carried over and the slot keeps its length, so a later SetText has
  // the same room.
  std::string text =
      model::JoinEntryText(visible, model::SplitEntryText(stored).cheatTail, stored.size());
  text.resize(stored.size());
  stored = text;
}

// Each call overwrites the same edited.etf, so a name from an earlier call then stands for the
// newer texts.
std::string TblviewFixture::WriteTable() {
  const std::string name = dir.File("edited.etf");
  std::vector<std::string> texts(table.texts.begin(), table.texts.begin() + table.entryCount);
  support::WriteFileBytes(name,
                          support::EtfImage(table.version.Text(), table.firstCheatEntry, texts));
  return name;
}

int TblviewFixture::HudEntryWithRoom(std::size_t length) const {
  const model::GameVersion& version = table.version.KnownRow();
  for (int n = 0; n < table.entryCount; ++n) {
    const std::string& text = table.texts[static_cast<std::size_t>(n)];
    // The strict comparison asks for a byte beyond the text: 21 characters need a slot of at least
    // 22.
    if (model::KindOfText(version, n) == model::TextKind::kHudMessage && text.size() > length &&
        model::SplitEntryText(text).visibleText.size() >= length) {
      return n;
    }
  }
  ADD_FAILURE() << "no HUD message with room for " << length;
  return 0;
}

}  // namespace tblview_test
