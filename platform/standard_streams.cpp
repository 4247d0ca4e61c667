#include "platform/standard_streams.h"

#include <cstdio>
#include <streambuf>

namespace platform {
namespace {

// A stream buffer with no buffer of its own: every character goes to the C stream at once, so
// that what C's own calls write there and what the C++ stream writes keep their order.
class StdioBuffer : public std::streambuf {
 public:
  explicit StdioBuffer(std::FILE* file) : file_(file) {}

 protected:
  int_type overflow(int_type character) override {
    if (traits_type::eq_int_type(character, traits_type::eof())) return traits_type::not_eof(0);
    return std::fputc(traits_type::to_char_type(character), file_) == EOF ? traits_type::eof()
                                                                          : character;
  }
  std::streamsize xsputn(const char* bytes, std::streamsize count) override {
    return static_cast<std::streamsize>(
        std::fwrite(bytes, 1, static_cast<std::size_t>(count), file_));
  }
  int sync() override { return std::fflush(file_) == 0 ? 0 : -1; }

 private:
  std::FILE* file_;
};

// A stream over its own such buffer (made before the buffer is, so given it afterwards).
class StdioStream : public std::ostream {
 public:
  StdioStream(std::FILE* file, bool flushAfterEachOutput) : std::ostream(nullptr), buffer_(file) {
    rdbuf(&buffer_);
    if (flushAfterEachOutput) setf(std::ios_base::unitbuf);
  }

 private:
  StdioBuffer buffer_;
};

}  // namespace

std::ostream& StandardOutput() {
  static StdioStream stream(stdout, false);
  return stream;
}

std::ostream& StandardError() {
  static StdioStream stream(stderr, true);
  return stream;
}

}  // namespace platform
