#include <gtest/gtest.h>

#include <new>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>

#include "tools/tbldeh/deh_run.h"

namespace tools::tbldeh {
namespace {

// An output that fails at its first byte: by throwing the failure given, or (without one) by
// refusing the byte, which the stream turns into its own failure.
class FailingBuffer : public std::streambuf {
 public:
  explicit FailingBuffer(std::exception_ptr failure) : failure_(std::move(failure)) {}

 protected:
  int_type overflow(int_type) override {
    if (failure_) std::rethrow_exception(failure_);
    return traits_type::eof();
  }

 private:
  std::exception_ptr failure_;
};

// A failure that escapes the run ends it with the number every program gives that failure,
// as its status and on one line of standard error.
TEST(TbldehFailure, EndsWithTheFailuresNumber) {
  struct Case {
    const char* label;
    std::exception_ptr failure;
    int status;
  };
  const Case cases[] = {
      {"out of memory", std::make_exception_ptr(std::bad_alloc()), 7},
      {"index out of range", std::make_exception_ptr(std::out_of_range("at")), 9},
      {"output refused", nullptr, 57},
  };
  for (const Case& c : cases) {
    FailingBuffer buffer(c.failure);
    std::ostream out(&buffer);
    out.exceptions(std::ios::badbit);
    std::ostringstream err;
    EXPECT_EQ(RunTbldeh({"--help"}, "tbldeh 1", out, err), c.status) << c.label;
    EXPECT_EQ(err.str(),
              "tbldeh: PROGRAM TERMINATED DUE TO ERROR " + std::to_string(c.status) + "\n")
        << c.label;
  }
}

}  // namespace
}  // namespace tools::tbldeh
