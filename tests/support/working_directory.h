#pragma once

#include <filesystem>

namespace support {

// Changes the working directory for one test and puts the old one back when it goes, also
// when the test fails on the way.
class WorkingDirectoryChange {
 public:
  explicit WorkingDirectoryChange(const std::filesystem::path& to)
      : before_(std::filesystem::current_path()) {
    std::filesystem::current_path(to);
  }
  ~WorkingDirectoryChange() { std::filesystem::current_path(before_); }
  WorkingDirectoryChange(const WorkingDirectoryChange&) = delete;
  WorkingDirectoryChange& operator=(const WorkingDirectoryChange&) = delete;

 private:
  std::filesystem::path before_;
};

}  // namespace support
