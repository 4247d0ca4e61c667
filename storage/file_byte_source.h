#pragma once

#include "platform/file_services.h"
#include "storage/exe_bytes.h"

namespace storage {

// Lets the model probe an open platform file, and a save write into it; every file failure
// becomes false.
class FileByteSource : public ExeBytes {
 public:
  explicit FileByteSource(platform::File& file) : file_(file) {}
  bool Length(int64_t& length) override;
  bool ReadAt(int64_t offset, std::size_t count, std::string& bytes) override;
  bool WriteAt(int64_t offset, std::string_view bytes) override;

 private:
  platform::File& file_;
};

}  // namespace storage
