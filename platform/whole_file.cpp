/*
 * Reads or writes a file in one call, returning the first failure among the steps to the caller,
 * while Close runs on every path.
 */
#include "platform/whole_file.h"

namespace platform {

WholeFileRead ReadWholeFile(const std::string& fileName, int64_t sizeLimit, std::string& bytes) {
  bytes.clear();
  File file;
  FileResult result = OpenForReading(fileName, file);
  int64_t length = 0;
  if (result == FileResult::kOk) result = file.Length(length);
  const bool tooLarge = result == FileResult::kOk && length > sizeLimit;
  if (result == FileResult::kOk && !tooLarge) {
    result = file.Read(static_cast<std::size_t>(length), bytes);
  }
  const FileResult closed = file.Close();
  // A failed close is reported only when nothing failed before it.
  return {result == FileResult::kOk ? closed : result, tooLarge};
}

FileResult WriteWholeFile(const std::string& fileName, std::string_view bytes) {
  File file;
  std::string temporaryName;
  FileResult result = CreateFileBeside(fileName, file, temporaryName);
  if (result == FileResult::kOk) result = file.Write(bytes);
  const FileResult closed = file.Close();
  // Closing must succeed before the replacement, or a file not fully written could take the old
  // one's place.
  if (result == FileResult::kOk) result = closed;
  if (result == FileResult::kOk) result = ReplaceFile(temporaryName, fileName);
  if (result != FileResult::kOk && !temporaryName.empty()) DeleteFile(temporaryName);
  return result;
}

}  // namespace platform
