#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/entry_table.h"
#include "support/deh_fixture.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace deh_test {

// A synthetic executable of the version written to path, its cheats fitted to DOOM's; its
// table as the storage layer loads it comes back.
model::EntryTable WriteSyntheticExe(const std::string& path, std::string_view versionName,
                                    uint64_t seed = 1);

// An entry table file of the version holding texts (cheats in shown form), built from the
// file layout rather than by the storage code.
void WriteTableFile(const std::string& path, const model::EntryTable& like,
                    const std::vector<std::string>& texts);

// The texts of an entry table file as the storage layer loads it; fails the test when it
// cannot be loaded.
model::EntryTable LoadTableFile(const std::string& path);

support::ProgramResult RunTool(const std::string& name, const std::vector<std::string>& arguments);

// The lines of a program's standard error, each without its line end.
std::vector<std::string> Lines(const std::string& text);

// The catalog template tbldeh writes of the executable at basePath, with the message of each
// context translated, written to path (a .po).
void WriteTranslatedCatalog(const std::string& path, const std::string& basePath,
                            const std::vector<std::pair<std::string, std::string>>& translations);

// A DOOM 1.9 executable and a table file with every text of it changed, in a folder of their own.
struct EditedTableFixture : ::testing::Test {
  support::TempDir dir;
  std::string base = dir.File("base.exe");
  std::string table = dir.File("edited.etf");
  model::EntryTable baseTable = WriteSyntheticExe(base, "DOOM 1.9");
  std::vector<std::string> edited = RotatedTexts(baseTable);

  void SetUp() override { WriteTableFile(table, baseTable, edited); }
};

}  // namespace deh_test
