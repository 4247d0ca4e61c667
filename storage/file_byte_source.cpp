/*
 * Passes each call straight to the referenced platform file, which must outlive this object;
 * results come back through the caller's reference arguments.
 */
#include "storage/file_byte_source.h"

namespace storage {

bool FileByteSource::Length(int64_t& length) {
  return file_.Length(length) == platform::FileResult::kOk;
}

bool FileByteSource::ReadAt(int64_t offset, std::size_t count, std::string& bytes) {
  return file_.ReadAt(offset, count, bytes) == platform::FileResult::kOk;
}

bool FileByteSource::WriteAt(int64_t offset, std::string_view bytes) {
  return file_.WriteAt(offset, bytes) == platform::FileResult::kOk;
}

}  // namespace storage
