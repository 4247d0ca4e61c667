/*
 * Prepares the input files of the tbldeh tests and reads results back, partly through the storage
 * code and partly around it. A synthetic executable comes first: its table serves as the model for
 * edited table files, and its path as the base from which a catalog template is exported, filled
 * in and saved.
 */
#include "program_fixture.h"

#include <gtest/gtest.h>

#include "catalog/po_reader.h"
#include "catalog/po_writer.h"
#include "model/game_version.h"
#include "storage/exe_loader.h"
#include "storage/exe_writer.h"
#include "storage/table_file.h"
#include "support/deh_fixture.h"
#include "support/etf_image.h"
#include "support/file_bytes.h"
#include "support/recording_ui.h"
#include "tools/mkdoomexe/synthetic_exe.h"

namespace deh_test {

model::EntryTable WriteSyntheticExe(const std::string& path, std::string_view versionName,
                                    uint64_t seed) {
  // versionName has to be one that FindGameVersion finds, since the result is dereferenced
  // straight away.
  support::WriteFileBytes(
      path, tools::mkdoomexe::BuildSyntheticExe(*model::FindGameVersion(versionName), seed));
  model::EntryTable table;
  support::RecordingStorageUi ui;
  EXPECT_EQ(storage::LoadFromExe(path, table, ui), storage::StorageOutcome::kLoaded);
  FitCheatsToDoom(table);
  // The fitting changed only the table in memory; saving it makes the file agree with what is
  // returned.
  EXPECT_EQ(storage::SaveToExe(path, table, ui), storage::StorageOutcome::kSaved);
  return table;
}

void WriteTableFile(const std::string& path, const model::EntryTable& like,
                    const std::vector<std::string>& texts) {
  support::WriteFileBytes(path,
                          support::EtfImage(like.version.Text(), like.firstCheatEntry, texts));
}

void WriteTranslatedCatalog(const std::string& path, const std::string& basePath,
                            const std::vector<std::pair<std::string, std::string>>& translations) {
  const std::string pot = path + ".pot";
  const support::ProgramResult exported =
      RunTool("tbldeh", {"export", basePath, basePath, "--pot", "-o", pot});
  // A failed ASSERT leaves only this function, so the caller runs on although path has not been
  // written.
  ASSERT_EQ(exported.exitStatus, 0) << exported.err;
  catalog::PoReading reading = catalog::ReadPo(support::ReadFileBytes(pot));
  ASSERT_TRUE(reading.catalog) << reading.error;
  for (const auto& [context, translation] : translations) {
    bool found = false;
    for (catalog::PoMessage& message : reading.catalog->messages) {
      if (message.context && *message.context == context) {
        // The search goes on after a hit, so every message with this context gets the translation.
        message.translations = {translation};
        found = true;
      }
    }
    ASSERT_TRUE(found) << "no message " << context;
  }
  support::WriteFileBytes(path, catalog::WritePo(*reading.catalog));
}

model::EntryTable LoadTableFile(const std::string& path) {
  model::EntryTable table;
  support::RecordingStorageUi ui;
  EXPECT_EQ(storage::LoadTableFile(path, table, ui), storage::StorageOutcome::kLoaded) << path;
  return table;
}

support::ProgramResult RunTool(const std::string& name, const std::vector<std::string>& arguments) {
  return support::RunProgram({support::ProjectProgram(name), arguments, "", "", 60});
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // A last line without a line end still counts, and start then passes the size and ends the
    // loop. "a\n\nb" gives "a", "" and "b", while "a\n" gives just "a".
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace deh_test
