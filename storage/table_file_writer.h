#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace storage {

// The points at which the table file writer talks to the user. The entry table saver serves
// them with its boxes and question, the format converter with printed lines.
class TableFileWriteListener {
 public:
  virtual ~TableFileWriteListener() = default;
  // The file exists already; true lets the writer replace it.
  virtual bool ConfirmReplace(const std::string& fileName) = 0;
  // Called once, just before the file is created.
  virtual void WritingStarted() = 0;
  // A failure; the file as it was before stays untouched.
  virtual void WriteFailed() = 0;
  // The name leads to something that is no file (a FIFO, a device, a directory); nothing was
  // written, asked or replaced.
  virtual void CannotOpen() = 0;
};

enum class TableWriteResult { kWritten, kDeclined, kFailed };

// Writes texts[0] to texts[size - 1] as an entry table file. The file is written completely
// under a temporary name beside it and only then put in the place of an existing one, so a
// failure leaves that one as it was; a read-only file is never replaced, nor anything that is
// not a regular file. A table whose file
// would reach 32768 bytes is refused as a failure before anything is written.
TableWriteResult WriteTableFile(const std::string& fileName, std::string_view versionText,
                                int16_t firstCheatEntry, std::span<const std::string> texts,
                                TableFileWriteListener& listener);

// The same into bytes in memory instead of a file: WritingStarted, then kWritten with bytes
// holding the file, or WriteFailed and kFailed (bytes untouched) for a table too big.
TableWriteResult WriteTableFileBytes(std::string_view versionText, int16_t firstCheatEntry,
                                     std::span<const std::string> texts,
                                     TableFileWriteListener& listener, std::string& bytes);

}  // namespace storage
