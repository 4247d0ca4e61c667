#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser/editor_fixture.h"
#include "editor/character_sets.h"
#include "editor/help_pages.h"
#include "editor/set_path_command.h"

namespace editor {
namespace {

using namespace editor::testing;

struct PathCase {
  const char* label;
  std::string before;
  std::vector<std::string> keys;
  std::string after;
};

class SetPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(SetPathTest, AnswerBecomesTheDirectory) {
  const PathCase& c = GetParam();
  EditorFixture f;
  f.state.helpContext = HelpContext::kEntryMenu;
  std::string directory = c.before;
  HelpContext contextWhilePrompting{-1};
  std::string titleRow;
  f.machine.keyboard.Then([&] {
    contextWhilePrompting = f.state.helpContext;
    titleRow = f.Row(9, 20, 60);
  });
  f.TypeAll(c.keys);
  SetPathCommand(f.state, directory);
  EXPECT_EQ(directory, c.after);
  EXPECT_EQ(contextWhilePrompting, HelpContext::kPathPrompt);
  EXPECT_NE(titleRow.find("ENTER PATHNAME:"), std::string::npos) << titleRow;
  EXPECT_TRUE(f.machine.keyboard.ScriptDone());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SetPathTest,
    ::testing::Values(
        PathCase{"SlashAdded", "/old/", {kCtrlBackspace, "/", "s", "r", "v", kEnter}, "/srv/"},
        PathCase{"SlashKept", "/old/", {kCtrlBackspace, "/", "a", "/", kEnter}, "/a/"},
        PathCase{"ProposalIsTheDirectory", "/games/doom/", {kEnter}, "/games/doom/"},
        PathCase{"TypedOnTheEndOfTheProposal", "/games", {"/", "x", kEnter}, "/games/x/"},
        // Only ESCAPE aborts, not an answer that begins with code 27 (a folder named so).
        PathCase{"AFolderBeginningWithCode27IsTaken", "\x1bold/", {"x", kEnter}, "\x1bold/x/"},
        PathCase{"EscapeKeeps", "/old/", {kCtrlBackspace, "z", kEscape}, "/old/"},
        PathCase{"EmptyAnswerKeeps", "/old/", {kCtrlBackspace, kEnter}, "/old/"},
        // Byte 200 is no text character and is not taken.
        PathCase{"OnlyTextCharacters", "", {"a", "\xC8", "b", kEnter}, "ab/"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(SetPath, F1InThePromptShowsTheSetPathPage) {
  EditorFixture f;
  f.dialogs.SetHelpHook([&f](screen::HelpMode mode) { ShowHelp(f.state, mode); });
  std::string helpTitle;
  f.machine.keyboard.Type(kF1);
  f.machine.keyboard.Then([&] { helpTitle = f.Row(3, 3, 78); });
  f.TypeAll({"a", "b", "c", kEnter});
  std::string directory = "/x/";
  SetPathCommand(f.state, directory);
  EXPECT_NE(helpTitle.find("HELP - SET PATH"), std::string::npos) << helpTitle;
  EXPECT_EQ(directory, "/x/c/");  // the two keys of the help window reach no one
}

TEST(SetPath, AnswerIsAtMost98Characters) {
  EditorFixture f;
  f.machine.keyboard.TypeText(std::string(120, 'p'));
  f.machine.keyboard.Type(kEnter);
  std::string directory;
  SetPathCommand(f.state, directory);
  EXPECT_EQ(directory, std::string(98, 'p') + "/");
}

TEST(CharacterSets, CheatCharacters) {
  const std::string& set = CheatCharacters();
  ASSERT_EQ(set.size(), 89u);
  EXPECT_EQ(static_cast<unsigned char>(set.front()), 8);
  EXPECT_EQ(static_cast<unsigned char>(set.back()), 210);
  for (std::size_t i = 1; i < set.size(); ++i) {
    EXPECT_LT(static_cast<unsigned char>(set[i - 1]), static_cast<unsigned char>(set[i]));
  }
  const std::string expectedHigh{'\x9C', '\xA9', '\xB7', '\xC6', '\xC7', '\xC8', '\xCA',
                                 '\xCC', '\xCE', '\xCF', '\xD0', '\xD1', '\xD2'};
  EXPECT_EQ(set.substr(set.size() - expectedHigh.size()), expectedHigh);
  // The printable codes a cheat cannot hold.
  for (int code : {33, 34, 35, 36, 37, 38, 40, 41,  44,  45,  58,
                   60, 61, 62, 63, 64, 94, 95, 123, 124, 125, 126}) {
    EXPECT_EQ(set.find(static_cast<char>(code)), std::string::npos) << code;
  }
  for (int code : {8, 9, 10, 32, 39, 42, 43, 46, 57, 59, 65, 93, 96, 122}) {
    EXPECT_NE(set.find(static_cast<char>(code)), std::string::npos) << code;
  }
  EXPECT_EQ(&CheatCharacters(), &set);
}

TEST(CharacterSets, TextAndDigitCharacters) {
  std::string text{'\0', '\n'};
  for (int code = 32; code <= 126; ++code) text.push_back(static_cast<char>(code));
  EXPECT_EQ(TextCharacters(), text);
  EXPECT_EQ(TextCharacters().size(), 97u);
  EXPECT_EQ(DigitCharacters(), "0123456789");
}

}  // namespace
}  // namespace editor
