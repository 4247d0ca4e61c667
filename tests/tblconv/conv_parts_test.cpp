/*
 * Tests the converter's parts inside the test process, without starting the program. One test maps
 * single keys to answers; the others call the conversion directly with separate source and target
 * files and a scripted console. That reaches a state the command line does not normally produce, a
 * target that still exists when it is to be written, and lets the printed lines be compared one by
 * one.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "conv_fixture.h"
#include "tools/tblconv/conversion.h"
#include "tools/tblconv/converter_console.h"

namespace conv_test {
namespace {

TEST(AnswerOfKeyTest, ScriptLineEndsAndTheEndOfInputAnswerToo) {
  using platform::YesNoAnswer;
  struct Case {
    std::string key;
    YesNoAnswer answer;
  };
  // The whole key is compared, not its first character, so "yy" is no answer although "y" is. The
  // empty string stands for the end of the input and means no, so a script that runs dry cannot
  // wait forever. The UP key needs its explicit length because it begins with a zero byte.
  const std::vector<Case> cases = {
      {"y", YesNoAnswer::kYes},   {"Y", YesNoAnswer::kYes},
      {"\r", YesNoAnswer::kYes},  {"\n", YesNoAnswer::kYes},
      {"n", YesNoAnswer::kNo},    {"N", YesNoAnswer::kNo},
      {"\x1b", YesNoAnswer::kNo}, {"", YesNoAnswer::kNo},
      {"q", YesNoAnswer::kNone},  {" ", YesNoAnswer::kNone},
      {"yy", YesNoAnswer::kNone}, {std::string("\0H", 2), YesNoAnswer::kNone},  // the UP key
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tools::tblconv::AnswerOfKey(c.key), c.answer) << ::testing::PrintToString(c.key);
  }
}

// Lines into a list, answers from a queue (an unexpected question fails and is answered no).
class ScriptedConsole : public tools::tblconv::ConverterConsole {
 public:
  void PrintLine(const std::string& line) override { lines.push_back(line); }
  bool WaitYesNo() override {
    if (answers.empty()) {
      // ADD_FAILURE records the failure without leaving the function, so the converter still gets
      // an answer and can finish; reading the front of an empty queue would be undefined.
      ADD_FAILURE() << "unexpected question after " << ::testing::PrintToString(lines);
      return false;
    }
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  }
  std::vector<std::string> lines;
  std::deque<bool> answers;
};

// When the rename did not take place, the given name still exists at writing time and the
// converter asks before it replaces it.
class TargetExistsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const OldLayout layout = kOldLayouts[2];
    // The source already has its old name, as after the move, while the target holds text that is
    // no table, so any write to it shows.
    support::WriteFileBytes(
        dir_.File("t.old"),
        support::EtfImage(layout.versionName, OldFirstCheatEntry(layout), OldTexts(layout)));
    support::WriteFileBytes(dir_.File("t.etf"), "someone else's file");
  }
  support::TempDir dir_;
  ScriptedConsole console_;
};

TEST_F(TargetExistsTest, AnswerNoWritesNothing) {
  console_.answers = {false};
  EXPECT_FALSE(tools::tblconv::ConvertTableFile(dir_.File("t.old"), dir_.File("t.etf"), console_));
  // The question is the last line: after a no, saving is not announced.
  EXPECT_EQ(console_.lines,
            (std::vector<std::string>{"LOADING FROM ETF...",
                                      dir_.File("t.etf") + " already exists, replace? (Y/N)"}));
  EXPECT_EQ(support::ReadFileBytes(dir_.File("t.etf")), "someone else's file");
}

TEST_F(TargetExistsTest, AnswerYesReplacesIt) {
  console_.answers = {true};
  EXPECT_TRUE(tools::tblconv::ConvertTableFile(dir_.File("t.old"), dir_.File("t.etf"), console_));
  EXPECT_EQ(console_.lines,
            (std::vector<std::string>{"LOADING FROM ETF...",
                                      dir_.File("t.etf") + " already exists, replace? (Y/N)",
                                      "SAVING TO ETF...", "conversion complete"}));
  // 22 bytes are the 5-byte signature and the 17-byte version text, enough to show that a table
  // took the place of the text.
  EXPECT_EQ(support::ReadFileBytes(dir_.File("t.etf")).substr(0, 22), "QLNETULTIMATE DOOM 1.9");
}

TEST_F(TargetExistsTest, ReadOnlyTargetCannotBeReplaced) {
  support::MakeReadOnly(dir_.File("t.etf"));
  console_.answers = {true};
  EXPECT_FALSE(tools::tblconv::ConvertTableFile(dir_.File("t.old"), dir_.File("t.etf"), console_));
  // The yes alone does not permit the write; the failure is reported and the read-only target
  // keeps its bytes.
  EXPECT_EQ(console_.lines.back(), "ERROR: an error occurred while saving");
  EXPECT_EQ(support::ReadFileBytes(dir_.File("t.etf")), "someone else's file");
}

}  // namespace
}  // namespace conv_test
