#pragma once

#include "model/byte_source.h"
#include "platform/file_services.h"

namespace storage {

// Lets the model probe an open platform file; every file failure becomes false.
class FileByteSource : public model::ByteSource {
 public:
  explicit FileByteSource(platform::File& file) : file_(file) {}
  bool Length(int64_t& length) override;
  bool ReadAt(int64_t offset, std::size_t count, std::string& bytes) override;

 private:
  platform::File& file_;
};

}  // namespace storage
