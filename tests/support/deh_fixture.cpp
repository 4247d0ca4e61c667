/*
 * Builds entry tables from generated executables and derives altered texts from them.
 * SyntheticTable sends an image through a temporary file and the storage loader, then has
 * FitCheatsToDoom shorten one cheat. Text changes share one path: split off the visible part,
 * alter it, and rejoin it with the old tail at the stored length.
 */
#include "support/deh_fixture.h"

#include <gtest/gtest.h>

#include "model/entry_text.h"
#include "model/game_version.h"
#include "storage/exe_loader.h"
#include "support/file_bytes.h"
#include "support/recording_ui.h"
#include "support/temp_dir.h"
#include "tools/mkdoomexe/synthetic_exe.h"

namespace deh_test {

// The name must be one FindGameVersion knows, since its result is dereferenced unchecked. A
// version mismatch after loading is recorded as a non-fatal failure, and the table is still
// returned.
model::EntryTable SyntheticTable(std::string_view versionName, uint64_t seed) {
  support::TempDir dir;
  const std::string path = dir.File("doom.exe");
  support::WriteFileBytes(
      path, tools::mkdoomexe::BuildSyntheticExe(*model::FindGameVersion(versionName), seed));
  model::EntryTable table;
  support::RecordingStorageUi ui;
  storage::LoadFromExe(path, table, ui);
  EXPECT_EQ(table.version.Text(), versionName);
  FitCheatsToDoom(table);
  return table;
}

void FitCheatsToDoom(model::EntryTable& table) {
  // idbehold: its slot has room for one key more than the sequence has.
  constexpr std::size_t kPowerUpListKeys = 8;
  const int n = EntryNumber(table.version.Text(), "CHEAT CODE: display power-up list");
  const std::string visible = Visible(table.texts[n]);
  if (visible.size() > kPowerUpListKeys) {
    table.texts[n] = WithVisible(table.texts[n], visible.substr(0, kPowerUpListKeys));
  }
}

std::string Rotated(std::string_view text) {
  std::string rotated;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // Tested on the source text, so just the one character after a percent sign is kept: "Hi %s"
    // becomes "Uv %s".
    const bool item = i > 0 && text[i - 1] == '%';
    if (!item && c >= 'a' && c <= 'z') c = static_cast<char>('a' + (c - 'a' + 13) % 26);
    if (!item && c >= 'A' && c <= 'Z') c = static_cast<char>('A' + (c - 'A' + 13) % 26);
    rotated.push_back(c);
  }
  return rotated;
}

std::string Visible(const std::string& text) {
  return model::SplitEntryText(text).visibleText;
}

std::string WithVisible(const std::string& stored, const std::string& visible) {
  std::string text =
      model::JoinEntryText(visible, model::SplitEntryText(stored).cheatTail, stored.size());
  // Keeps the slot size whatever length the join gave: a shorter text is filled with zero bytes, a
  // longer one cut.
  text.resize(stored.size());
  return text;
}

std::vector<std::string> RotatedTexts(const model::EntryTable& table) {
  std::vector<std::string> texts;
  for (int n = 0; n < table.entryCount; ++n) {
    texts.push_back(WithVisible(table.texts[n], Rotated(Visible(table.texts[n]))));
  }
  return texts;
}

std::string PatchHead(int doomVersion, bool bex) {
  return "Patch File for DeHackEd v3.0\n"
         "# Written by tbldeh, the patch tool of QUILLON\n"
         "Doom version = " +
         std::to_string(doomVersion) + "\nPatch format = 6\n" +
         (bex ? "# *allow-extended-strings*\n" : "") + "\n";
}

}  // namespace deh_test

#include "model/entry_description.h"

namespace deh_test {

int EntryNumber(std::string_view versionName, std::string_view description) {
  const model::GameVersion version = *model::FindGameVersion(versionName);
  // lastEntry is itself a valid number, hence the inclusive bound. The lowest matching entry wins.
  for (int n = 0; n <= version.lastEntry; ++n) {
    if (model::EntryDescription(model::FindGameVersion(versionName), n) == description) return n;
  }
  // Non-fatal, so the caller carries on with entry 0.
  ADD_FAILURE() << "no entry " << description << " in " << versionName;
  return 0;
}

}  // namespace deh_test
