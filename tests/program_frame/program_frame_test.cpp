#include "program_frame/program_frame.h"

#include <gtest/gtest.h>

#include <new>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "tools/tbldeh/deh_run.h"
#include "tools/tbldeh/deh_texts.h"
#include "tools/tblview/view_run.h"
#include "tools/tblview/view_texts.h"

namespace program_frame {
namespace {

// Every program on the frame, run in this process with the texts it gives the frame.
struct Program {
  std::string_view name;
  int (*run)(const std::vector<std::string>& words, std::string_view versionLine, std::ostream& out,
             std::ostream& err);
  std::string_view linePrefix;
  std::string_view helpText;
  std::string_view usageLine;
};

const Program kPrograms[] = {
    {"tbldeh", tools::tbldeh::RunTbldeh, tools::tbldeh::kDehLinePrefix, tools::tbldeh::kDehHelpText,
     tools::tbldeh::kDehUsageLine},
    {"tblview", tools::tblview::RunTblview, tools::tblview::kViewLinePrefix,
     tools::tblview::kViewHelpText, tools::tblview::kViewUsageLine},
};

constexpr std::string_view kVersionLine = "program (QUILLON) 9.8.7";

struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
};

RunResult RunOn(const Program& program, const std::vector<std::string>& words) {
  std::ostringstream out;
  std::ostringstream err;
  RunResult run;
  run.status = program.run(words, kVersionLine, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// The help and the version line are answered wherever the request stands among the program's
// own words, even after words the program would refuse; "--" ends the search, and a word that
// only looks like a request is one of the program's words.
TEST(ProgramFrame, HelpAndVersionWhereverTheyStandBeforeDoubleDash) {
  enum class Answer { kHelp, kVersion, kProgramsOwn };
  struct Case {
    std::vector<std::string> words;
    Answer answer;
  };
  const Case cases[] = {
      {{"--help"}, Answer::kHelp},
      {{"-h"}, Answer::kHelp},
      {{"missing.etf", "--help"}, Answer::kHelp},
      {{"export", "--bogus", "-o", "-h"}, Answer::kHelp},
      {{"--version"}, Answer::kVersion},
      {{"missing.etf", "--wad", "missing.wad", "--version"}, Answer::kVersion},
      {{"--help", "--version"}, Answer::kHelp},
      {{"--version", "--help"}, Answer::kVersion},
      {{"--", "--help"}, Answer::kProgramsOwn},
      {{"--", "--version"}, Answer::kProgramsOwn},
      {{"--HELP"}, Answer::kProgramsOwn},
      {{"--versions"}, Answer::kProgramsOwn},
  };
  for (const Program& program : kPrograms) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(program.name) + " " + ::testing::PrintToString(c.words));
      const RunResult run = RunOn(program, c.words);
      switch (c.answer) {
        case Answer::kHelp:
          EXPECT_EQ(run.status, kDone);
          EXPECT_EQ(run.out, program.helpText);
          EXPECT_EQ(run.err, "");
          break;
        case Answer::kVersion:
          EXPECT_EQ(run.status, kDone);
          EXPECT_EQ(run.out, std::string(kVersionLine) + "\n");
          EXPECT_EQ(run.err, "");
          break;
        case Answer::kProgramsOwn:
          // None of these words makes a command of either program.
          EXPECT_EQ(run.status, kUsageError);
          EXPECT_EQ(run.out, "");
          break;
      }
    }
  }
}

// A usage error is the problem and the usage line, each one line after the program's prefix,
// and nothing on standard output.
TEST(ProgramFrame, AUsageErrorIsTheProblemThenTheUsageLineAfterThePrefix) {
  const std::vector<std::vector<std::string>> refused = {{}, {"--unknown-option"}};
  for (const Program& program : kPrograms) {
    for (const std::vector<std::string>& words : refused) {
      SCOPED_TRACE(std::string(program.name) + " " + ::testing::PrintToString(words));
      const RunResult run = RunOn(program, words);
      EXPECT_EQ(run.status, kUsageError);
      EXPECT_EQ(run.out, "");
      const std::string prefix(program.linePrefix);
      const std::string usage = prefix + std::string(program.usageLine) + "\n";
      ASSERT_GT(run.err.size(), usage.size());
      EXPECT_EQ(run.err.rfind(prefix, 0), 0u) << run.err;
      EXPECT_EQ(run.err.substr(run.err.size() - usage.size()), usage) << run.err;
      // The problem is one line of its own before the usage line.
      const std::string problem = run.err.substr(0, run.err.size() - usage.size());
      EXPECT_GT(problem.size(), prefix.size() + 1) << run.err;
      EXPECT_EQ(problem.find('\n'), problem.size() - 1) << run.err;
    }
  }
}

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

// A full disk or a closed pipe behind standard output: the help or the version line did not
// get there, so the status is a failure, said on standard error.
TEST(ProgramFrame, StandardOutputThatTakesNothingIsAFailure) {
  for (const Program& program : kPrograms) {
    for (const char* request : {"--help", "--version"}) {
      SCOPED_TRACE(std::string(program.name) + " " + request);
      FailingBuffer buffer(nullptr);
      std::ostream out(&buffer);
      std::ostringstream err;
      EXPECT_EQ(program.run({request}, kVersionLine, out, err), kFailed);
      EXPECT_EQ(err.str(),
                std::string(program.linePrefix) + "standard output: unable to write it\n");
    }
  }
}

// A failure that escapes the run ends it with the number every program gives that failure,
// as its status and on one line of standard error.
TEST(ProgramFrame, AFailureNothingHandledEndsWithTheFailuresNumber) {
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
  for (const Program& program : kPrograms) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(program.name) + " " + c.label);
      FailingBuffer buffer(c.failure);
      std::ostream out(&buffer);
      out.exceptions(std::ios::badbit);
      std::ostringstream err;
      EXPECT_EQ(program.run({"--help"}, kVersionLine, out, err), c.status);
      EXPECT_EQ(err.str(), std::string(program.linePrefix) + "PROGRAM TERMINATED DUE TO ERROR " +
                               std::to_string(c.status) + "\n");
    }
  }
}

// A failure of the program's own code ends the same way as one of the frame's output.
TEST(ProgramFrame, AFailureInTheProgramsOwnCodeEndsTheRunToo) {
  const ProgramTexts texts{"demo: ", "usage: demo", "demo help\n", "demo 1"};
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunProgram(texts, {"go"}, out, err,
                                [](ProgramFrame&) -> int { throw std::length_error("too long"); });
  EXPECT_EQ(status, 14);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "demo: PROGRAM TERMINATED DUE TO ERROR 14\n");
}

}  // namespace
}  // namespace program_frame
