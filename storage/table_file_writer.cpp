/*
 * Builds the complete image of an entry table and then stores it in a file or in the caller's
 * string. For a file, the checks and the question to the user come first; then a temporary file is
 * written, closed and moved into the target's place, so the target changes only in the last step.
 * Every failure is told to the listener before the result is returned.
 */
#include "storage/table_file_writer.h"

#include <utility>

#include "platform/file_services.h"
#include "storage/file_exists.h"
#include "storage/table_file_format.h"

namespace storage {
namespace {

using platform::FileResult;

// Serves a single write: file_ and temporaryName_ keep what Fail has to clean up.
class TableWrite {
 public:
  explicit TableWrite(TableFileWriteListener& listener) : listener_(listener) {}

  TableWriteResult Run(const std::string& fileName, std::string_view versionText,
                       int16_t firstCheatEntry, std::span<const std::string> texts) {
    if (platform::NamesNonRegularFile(fileName)) {
      listener_.CannotOpen();
      return TableWriteResult::kFailed;
    }
    if (FileExists(fileName)) {
      if (!listener_.ConfirmReplace(fileName)) return TableWriteResult::kDeclined;
      // Where the old file would be deleted, a file that may not be deleted fails.
      if (platform::CheckDeletable(fileName) != FileResult::kOk) return Fail();
    }
    listener_.WritingStarted();
    const std::string image = TableFileImage(versionText, firstCheatEntry, texts);
    // An image of 32767 bytes is the largest accepted, which keeps every offset and length within
    // int16_t. An image whose numbers wrapped while it was built is dropped here.
    if (image.size() >= kTableFileSizeLimit) return Fail();
    if (platform::CreateFileBeside(fileName, file_, temporaryName_) != FileResult::kOk) {
      return Fail();
    }
    if (file_.Write(image) != FileResult::kOk) return Fail();
    // Close can still report a failed write, so it must succeed before the old file is given up.
    if (file_.Close() != FileResult::kOk) return Fail();
    if (platform::ReplaceFile(temporaryName_, fileName) != FileResult::kOk) return Fail();
    return TableWriteResult::kWritten;
  }

 private:
  TableWriteResult Fail() {
    listener_.WriteFailed();
    file_.Close();
    // The name is empty when the write failed before a temporary file was created. The file is
    // closed first, since some systems do not delete an open one.
    if (!temporaryName_.empty()) platform::DeleteFile(temporaryName_);
    return TableWriteResult::kFailed;
  }

  TableFileWriteListener& listener_;
  platform::File file_;
  std::string temporaryName_;
};

}  // namespace

TableWriteResult WriteTableFile(const std::string& fileName, std::string_view versionText,
                                int16_t firstCheatEntry, std::span<const std::string> texts,
                                TableFileWriteListener& listener) {
  return TableWrite(listener).Run(fileName, versionText, firstCheatEntry, texts);
}

TableWriteResult WriteTableFileBytes(std::string_view versionText, int16_t firstCheatEntry,
                                     std::span<const std::string> texts,
                                     TableFileWriteListener& listener, std::string& bytes) {
  listener.WritingStarted();
  std::string image = TableFileImage(versionText, firstCheatEntry, texts);
  if (image.size() >= kTableFileSizeLimit) {
    listener.WriteFailed();
    return TableWriteResult::kFailed;
  }
  bytes = std::move(image);
  return TableWriteResult::kWritten;
}

}  // namespace storage
