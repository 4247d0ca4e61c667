#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "model/entry_layout.h"
#include "model/entry_table.h"
#include "model/game_version.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "tools/mkdoomexe/synthetic_exe.h"

namespace storage_test {

inline model::GameVersion Version(std::string_view name) {
  return *model::FindGameVersion(name);
}

// Writes a synthetic executable of the version into the directory and returns its bytes.
inline std::string WriteExe(const std::string& path, std::string_view versionName, uint64_t seed) {
  std::string image = tools::mkdoomexe::BuildSyntheticExe(Version(versionName), seed);
  support::WriteFileBytes(path, image);
  return image;
}

inline std::string SlotBytes(const std::string& image, std::string_view versionName, int n) {
  const model::EntrySlot slot = *model::EntryRange(*model::FindGameVersion(versionName), n);
  if (slot.first >= static_cast<int32_t>(image.size())) return {};
  return image.substr(slot.first, slot.Length());
}

// True for every byte offset that lies in a slot of the version.
inline std::string SlotMask(std::string_view versionName, std::size_t length) {
  std::string mask(length, '\0');
  for (const model::EntrySlot& slot : model::VersionSlots(*model::FindGameVersion(versionName))) {
    for (int32_t at = slot.first; at <= slot.last && at < static_cast<int32_t>(length); ++at) {
      mask[at] = 1;
    }
  }
  return mask;
}

// Every field and text of the two tables is the same.
inline void ExpectSameTable(const model::EntryTable& a, const model::EntryTable& b) {
  EXPECT_EQ(a.version.Text(), b.version.Text());
  EXPECT_EQ(a.version.Row(), b.version.Row());
  EXPECT_EQ(a.entryCount, b.entryCount);
  EXPECT_EQ(a.firstCheatEntry, b.firstCheatEntry);
  EXPECT_EQ(a.changed, b.changed);
  EXPECT_TRUE(a.texts == b.texts);
}

}  // namespace storage_test
