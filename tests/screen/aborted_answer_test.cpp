#include "screen/aborted_answer.h"

#include <gtest/gtest.h>

#include <string>

namespace screen::testing {
namespace {

TEST(AbortedAnswer, OnlyTheLoneEscapeIsAborted) {
  EXPECT_EQ(AbortedAnswer(), "\x1b");
  EXPECT_TRUE(IsAborted(AbortedAnswer()));
  // Texts that start with 27 come from names and entries that hold it, not from ESCAPE.
  for (const std::string answer : {"", "\x1b\x1b",
                                   "\x1b"
                                   "ABC",
                                   "A\x1b", "\x1a", " "}) {
    EXPECT_FALSE(IsAborted(answer)) << ::testing::PrintToString(answer);
  }
}

}  // namespace
}  // namespace screen::testing
