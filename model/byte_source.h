#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace model {

// Raw bytes of an open file as the model may look at them. Failures come back as false so
// that the storage operation that opened the file can handle them its own way.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual bool Length(int64_t& length) = 0;
  // Up to count bytes from offset into bytes; fewer (or none) at the end, without failing.
  virtual bool ReadAt(int64_t offset, std::size_t count, std::string& bytes) = 0;
};

}  // namespace model
