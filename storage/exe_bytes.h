#pragma once

#include <cstdint>
#include <string_view>

#include "model/byte_source.h"

namespace storage {

// The bytes of an executable as a save reaches them: read as the model reads them (to tell
// the version), written in place. A file is one (FileByteSource); so is an image in memory,
// which lets the load and the save run without a file. Failures come back as false.
class ExeBytes : public model::ByteSource {
 public:
  // The whole of bytes at offset, or false.
  virtual bool WriteAt(int64_t offset, std::string_view bytes) = 0;
};

}  // namespace storage
