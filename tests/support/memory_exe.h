#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "storage/exe_bytes.h"

namespace support {

// An executable in memory for LoadFromExeBytes and SaveToExeBytes: the bytes of an image
// (looked at, never copied) with what was written over them, as a file would hold them. It
// notes every read and write, and can fail the reads from one of them on, as a failing disk.
class MemoryExe : public storage::ExeBytes {
 public:
  struct Access {
    int64_t offset;
    std::size_t count;
  };

  explicit MemoryExe(std::string_view image)
      : image_(image), length_(static_cast<int64_t>(image.size())) {}

  bool Length(int64_t& length) override;
  bool ReadAt(int64_t offset, std::size_t count, std::string& bytes) override;
  bool WriteAt(int64_t offset, std::string_view bytes) override;

  // The reads numbered `number` (from 1) and after it fail; 0 for none.
  void FailReadsFrom(int number) { failReadsFrom_ = number; }

  // What the bytes hold now at offset: up to count bytes, fewer at the end.
  std::string BytesAt(int64_t offset, std::size_t count) const;
  int64_t length() const { return length_; }
  const std::vector<Access>& reads() const { return reads_; }
  const std::vector<Access>& writes() const { return writes_; }

 private:
  std::string_view image_;
  int64_t length_;
  std::vector<std::pair<int64_t, std::string>> written_;
  // (offset, index in written_) of every write, sorted, and the longest write's length.
  std::vector<std::pair<int64_t, std::size_t>> byOffset_;
  int64_t longestWrite_ = 0;
  mutable std::vector<std::size_t> reaching_;  // BytesAt's list of the writes it applies
  std::vector<Access> reads_;
  std::vector<Access> writes_;
  int failReadsFrom_ = 0;
};

}  // namespace support
