#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/table_version.h"
#include "storage/storage_outcome.h"
#include "tools/tblconv/converter_console.h"

namespace tools::tblconv {

// A table file as read, in whichever numbering it has; there is no paste buffer.
struct OldTable {
  model::TableVersion version;  // its version text, as read, and the version it names
  int16_t lastEntry = -1;
  int16_t firstCheatEntry = 0;
  std::vector<std::string> texts;  // entries 0 to lastEntry, as far as they were read
};

// Reads a table file with the storage reader, printing "LOADING FROM ETF..." after the
// version text. Ends with kLoaded, kCannotOpen, kNotRecognised (no entry table, or a declared
// count that leaves the converted table no room), kRecordPastEnd (the texts before the record
// are read) or kFailedAndReported (a failure while reading, whose line is printed already).
storage::StorageOutcome ReadOldTable(const std::string& fileName, OldTable& table,
                                     ConverterConsole& console);

// Writes a table file with the storage writer. An existing file is replaced only when the
// user says yes; "SAVING TO ETF..." comes before the file is created. True when it was written.
bool WriteNewTable(const std::string& fileName, const std::string& versionText,
                   int16_t firstCheatEntry, std::span<const std::string> texts,
                   ConverterConsole& console);

}  // namespace tools::tblconv
