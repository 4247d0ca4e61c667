/*
 * Pins the number FailureCodeOf gives for each kind of C++ exception, with 51 for those that have
 * none of their own.
 */
#include "platform/fatal_ending.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <system_error>

namespace platform {
namespace {

template <typename Failure>
int CodeOf(Failure failure) {
  // The failure is stored under its exact type, so a derived exception is not cut down to its
  // base.
  return FailureCodeOf(std::make_exception_ptr(failure));
}

TEST(FailureCodeOf, NumbersEachKindOfFailure) {
  EXPECT_EQ(CodeOf(std::bad_alloc()), 7);
  EXPECT_EQ(CodeOf(std::out_of_range("index")), 9);
  EXPECT_EQ(CodeOf(std::length_error("long")), 14);
  EXPECT_EQ(CodeOf(std::invalid_argument("argument")), 5);
  EXPECT_EQ(CodeOf(std::logic_error("logic")), 5);
  EXPECT_EQ(CodeOf(std::overflow_error("overflow")), 6);
  EXPECT_EQ(CodeOf(std::underflow_error("underflow")), 6);
  EXPECT_EQ(CodeOf(std::range_error("range")), 6);
  // std::system_error is itself a std::runtime_error, so it must be recognised before that base,
  // which gives 51.
  EXPECT_EQ(CodeOf(std::system_error(std::make_error_code(std::errc::io_error))), 57);
  EXPECT_EQ(CodeOf(std::runtime_error("other")), 51);
  EXPECT_EQ(CodeOf(42), 51);
  EXPECT_EQ(FailureCodeOf(std::exception_ptr()), 51);
}

}  // namespace
}  // namespace platform
