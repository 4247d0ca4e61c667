// Wrappers of read, lseek and close (the fuzz targets link with --wrap for them) that note
// every read the code under test makes on a file while the watch is on: where it started and
// how many bytes it asked for.
#include <sys/types.h>
#include <unistd.h>

#include <vector>

#include "support/fuzz_checks.h"

extern "C" ssize_t __real_read(int fd, void* buffer, size_t count);
extern "C" off_t __real_lseek(int fd, off_t offset, int whence);
extern "C" int __real_close(int fd);

namespace {

constexpr int kHighestWatchedDescriptor = 4095;
// Plain arrays: the wrappers may run before any constructor.
bool gWatching = false;
int64_t gPositions[kHighestWatchedDescriptor + 1];
std::vector<support::FileRead>* gReads = nullptr;

bool Watched(int fd) {
  return fd > 2 && fd <= kHighestWatchedDescriptor;
}

class Watch : public support::FileReadWatch {
 public:
  void Begin() override {
    reads_.clear();
    gReads = &reads_;
    gWatching = true;
  }
  std::vector<support::FileRead> End() override {
    gWatching = false;
    gReads = nullptr;
    return reads_;
  }

 private:
  std::vector<support::FileRead> reads_;
};

}  // namespace

extern "C" ssize_t __wrap_read(int fd, void* buffer, size_t count) {
  const ssize_t got = __real_read(fd, buffer, count);
  if (Watched(fd)) {
    if (gWatching && gReads != nullptr) gReads->push_back({gPositions[fd], count});
    if (got > 0) gPositions[fd] += got;
  }
  return got;
}

extern "C" off_t __wrap_lseek(int fd, off_t offset, int whence) {
  const off_t position = __real_lseek(fd, offset, whence);
  if (Watched(fd) && position >= 0) gPositions[fd] = position;
  return position;
}

extern "C" int __wrap_close(int fd) {
  if (Watched(fd)) gPositions[fd] = 0;
  return __real_close(fd);
}

namespace fuzz {

support::FileReadWatch& ReadWatch() {
  static Watch watch;
  return watch;
}

}  // namespace fuzz
