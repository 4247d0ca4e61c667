/*
 * Answers by trying to open the file for reading, so one that is present but unreadable counts as
 * missing.
 */
#include "storage/file_exists.h"

#include "platform/file_services.h"

namespace storage {

bool FileExists(const std::string& fileName) {
  platform::File file;
  if (platform::OpenForReading(fileName, file) != platform::FileResult::kOk) return false;
  file.Close();
  return true;
}

}  // namespace storage
