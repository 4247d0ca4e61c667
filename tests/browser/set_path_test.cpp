/*
 * Checks how the path prompt turns typed keys into the directory that SetPathCommand leaves in its
 * argument. The keys are queued first, the command then reads them from the script, and the
 * directory is compared once it returns. An accepted answer ends in exactly one added or typed
 * slash, while an empty or aborted one leaves the directory as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser/editor_fixture.h"
#include "editor/help_pages.h"
#include "editor/set_path_command.h"

namespace editor {
namespace {

using namespace editor::testing;

struct PathCase {
  const char* label;
  // The directory before the command, which is also the text the prompt proposes for editing.
  std::string before;
  std::vector<std::string> keys;
  std::string after;
};

class SetPathTest : public ::testing::TestWithParam<PathCase> {};

// A callback queued ahead of the keys reads the title and help context while the prompt is open.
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
  // Connects the dialogs' F1 key to the help pages. The hook refers to f, so it must not be called
  // after f is gone.
  f.dialogs.SetHelpHook([&f](screen::HelpMode mode) { ShowHelp(f.state, mode); });
  std::string helpTitle;
  f.machine.keyboard.Type(kF1);
  f.machine.keyboard.Then([&] { helpTitle = f.Row(3, 3, 78); });
  // The help window drops "a" and closes on "b"; "c" is the first key to reach the prompt again.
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
  // Of 120 typed characters 98 are kept. The slash is added after that limit, so the directory has
  // 99.
  EXPECT_EQ(directory, std::string(98, 'p') + "/");
}

}  // namespace
}  // namespace editor
