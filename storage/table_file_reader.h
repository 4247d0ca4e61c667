#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace storage {

// Receives what the table file reader finds, in the order of the file. The entry table
// loader fills the EntryTable with it; the format converter fills its own list.
class TableFileReadListener {
 public:
  virtual ~TableFileReadListener() = default;
  // The version text was read; the reader goes on with the header.
  virtual void VersionTextRead(const std::string& versionText) = 0;
  // False refuses the file: the reader closes it and ends with kNotATable.
  virtual bool LastEntryRead(int16_t lastEntry) = 0;
  virtual void FirstCheatEntryRead(int16_t firstCheatEntry) = 0;
  virtual void TextRead(int entry, std::string text) = 0;
  // A failure of the file system; the file is closed after this returns.
  virtual void ReadFailed() = 0;
};

enum class TableReadResult {
  kLoaded,
  kCannotOpen,     // FileExists is false
  kNotATable,      // wrong signature, too long a version text, or a refused header
  kRecordPastEnd,  // a record points outside the file; the loop stopped there
  kFailed,         // a file failure, already passed to ReadFailed
};

// Opens the file for reading and writing (so a read-only file fails), reads it and closes it.
// Texts are read only through the records, from inside the file.
TableReadResult ReadTableFile(const std::string& fileName, TableFileReadListener& listener);

// The same read from the bytes of a table file in memory: every result but kCannotOpen, a
// file that ends inside a piece the reader needs being kFailed.
TableReadResult ReadTableFileBytes(std::string_view bytes, TableFileReadListener& listener);

}  // namespace storage
