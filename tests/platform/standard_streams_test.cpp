#include "platform/standard_streams.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

// One standard stream and the C stream and descriptor under it.
struct StandardStream {
  const char* name;
  std::ostream& (*stream)();
  std::FILE* file;
  int descriptor;
};

const StandardStream kStreams[] = {
    {"output", StandardOutput, stdout, STDOUT_FILENO},
    {"error", StandardError, stderr, STDERR_FILENO},
};

// The stream's descriptor on the named file while the test writes, then back where it was.
class Redirected {
 public:
  Redirected(const StandardStream& stream, const std::string& path)
      : stream_(stream), saved_(dup(stream.descriptor)) {
    std::fflush(stream.file);
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, stream.descriptor);
    close(file);
  }
  ~Redirected() {
    std::fflush(stream_.file);
    std::clearerr(stream_.file);
    dup2(saved_, stream_.descriptor);
    close(saved_);
    stream_.stream().clear();
  }

 private:
  const StandardStream& stream_;
  int saved_;
};

// What C's own calls and the stream write keeps its order and every byte, so a message of the
// program and one of the C library never cross.
TEST(StandardStreams, WriteIntoTheCStreamInOrderEveryByteAsItIs) {
  for (const StandardStream& standard : kStreams) {
    SCOPED_TRACE(standard.name);
    support::TempDir dir;
    {
      const Redirected redirected(standard, dir.File("written"));
      std::fputs("C first;", standard.file);
      standard.stream() << "then the stream " << 42 << std::string("\0\r\n", 3);
      std::fputs(";C last", standard.file);
      EXPECT_TRUE(standard.stream().flush());
    }
    EXPECT_EQ(support::ReadFileBytes(dir.File("written")),
              std::string("C first;then the stream 42\0\r\n;C last", 36));
  }
}

// A full disk makes the stream fail at the flush, as the version line's exit status needs; the
// error stream flushes after each output, so it fails at once.
TEST(StandardStreams, AFullDiskIsAFailure) {
  for (const StandardStream& standard : kStreams) {
    SCOPED_TRACE(standard.name);
    const Redirected redirected(standard, "/dev/full");
    std::ostream& stream = standard.stream();
    stream << "a line\n";
    if (standard.file == stderr) {
      EXPECT_FALSE(stream);
    }
    EXPECT_FALSE(stream.flush());
  }
}

}  // namespace
}  // namespace platform
