#include "platform/file_services.h"

// How a File owns what it holds is the same on every system: one descriptor (a handle where
// the system has handles), given up only by moving the File, and closed by the backend's
// Close when the File goes.
namespace platform {

FileResult AdoptDescriptor(int descriptor, File& file) {
  file.Close();
  file.descriptor_ = descriptor;
  return FileResult::kOk;
}

File::~File() {
  Close();
}

File::File(File&& other) noexcept : descriptor_(other.descriptor_) {
  other.descriptor_ = -1;
}

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    Close();
    descriptor_ = other.descriptor_;
    other.descriptor_ = -1;
  }
  return *this;
}

}  // namespace platform
