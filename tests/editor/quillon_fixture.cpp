/*
 * Builds the files and the editor state that the editor's tests start from, and reads back what
 * the screen shows. Files go into the fixture's temporary directory, and a table and the name of
 * its file are put into the shared state together. RunMenu comes last in a test, because it works
 * through keys that must already be scripted.
 */
#include "editor/quillon_fixture.h"

#include "editor/entry_menu.h"
#include "editor/entry_menu_drawing.h"
#include "model/game_version.h"
#include "storage/exe_loader.h"
#include "support/file_bytes.h"
#include "tools/mkdoomexe/synthetic_exe.h"

namespace editor::test {

QuillonTest::QuillonTest() {
  state.loadSavePath = dir.path() + "/";
}

std::string QuillonTest::WriteExe(const std::string& name, const std::string& versionName,
                                  int seed) {
  const auto version = model::FindGameVersion(versionName);
  EXPECT_TRUE(version != nullptr) << versionName;
  const std::string path = dir.File(name);
  support::WriteFileBytes(path, tools::mkdoomexe::BuildSyntheticExe(*version, seed));
  return path;
}

void QuillonTest::MakeDoom19ShapedTable() {
  state.table = model::EntryTable{};
  state.table.version = model::TableVersion("DOOM 1.9");
  state.table.entryCount = 185;
  state.table.firstCheatEntry = 168;
  state.currentFile = dir.File("DOOM.EXE");
  state.currentFileKind = FileKind::kExecutableFile;
}

void QuillonTest::LoadExe(const std::string& fileName) {
  const storage::StorageOutcome outcome =
      storage::LoadFromExe(fileName, state.table, state.storageUi);
  // A failed load returns here, before the file name and kind are set; the calling test itself
  // goes on.
  ASSERT_TRUE(storage::ReportLoadFromExe(outcome, state.storageUi)) << fileName;
  state.currentFile = fileName;
  state.currentFileKind = FileKind::kExecutableFile;
}

void QuillonTest::RunMenu() {
  DrawBackground(state);
  DrawEntryMenu(state);
  EntryMenu(state);
}

std::string QuillonTest::ListRow(int row) const {
  std::string text = Row(row, 4, 77);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

bool QuillonTest::Showing(const std::string& title) const {
  for (int row = 1; row <= platform::TextScreen::kRows; ++row) {
    if (Row(row).find(title) != std::string::npos) return true;
  }
  return false;
}

std::string Stored(const std::string& text, std::size_t length) {
  std::string value = text;
  // Pads with zero bytes up to length, and cuts a text that is longer.
  value.resize(length, '\0');
  return value;
}

}  // namespace editor::test
