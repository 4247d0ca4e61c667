// A letter typed in the entry editor reaches the terminal as the change it makes and nothing
// more: the letter, the cursor's glyph after it and at most a short move, and the count of
// bytes on the frame below, no colour commands (the terminal keeps the box's colours from the
// update before, and the note's from the frame's).
#include <gtest/gtest.h>

#include <string>

#include "model/game_version.h"
#include "pty_quillon.h"
#include "support/file_bytes.h"
#include "tools/mkdoomexe/synthetic_exe.h"

namespace quillon_stress {
namespace {

// A one-cell move ("\b"), the letter and the block cursor glyph in UTF-8 (3 bytes), with room
// for a short cursor command instead of the one-cell move; then a move to the frame's note of
// the room ("\x1B[23;6H") and the one digit of the count that changes below ten letters.
constexpr std::size_t kMostBytesForALetter = 10 + 8;

TEST(TypingBytes, ALetterCostsOnlyTheCellsItChanges) {
  PtyQuillon quillon;
  support::WriteFileBytes(
      quillon.File("DOOM.EXE"),
      tools::mkdoomexe::BuildSyntheticExe(*model::FindGameVersion(model::kDoom19Name), 3));
  ASSERT_TRUE(quillon.StartOn("DOOM.EXE"));
  support::PtySession& session = quillon.session();
  quillon.Goto(21);  // a completion text: room for every letter
  std::size_t mark = session.output().size();
  session.Send(keys::kEnter);
  ASSERT_TRUE(session.WaitForText("EDITOR", mark));
  session.Send(keys::kClearLine);
  session.Pump(0.3);
  for (char letter : std::string("quillon")) {
    // Just after one of the blink's updates, so that the next one is a tenth of a second away.
    const std::size_t seen = session.output().size();
    ASSERT_TRUE(session.WaitFor([seen](const std::string& out) { return out.size() > seen; }, 1));
    mark = session.output().size();
    session.Send(std::string(1, letter));
    ASSERT_TRUE(session.WaitForText(std::string(1, letter), mark, 1)) << letter;
    session.Pump(0.02);
    const std::string update = session.output().substr(mark);
    EXPECT_LE(update.size(), kMostBytesForALetter)
        << "letter " << letter << ": " << testing::PrintToString(update);
  }
  quillon.Keys(keys::kEscape);  // the edit is dropped: the table stays unchanged
  EXPECT_EQ(quillon.Exit(), 0);
}

}  // namespace
}  // namespace quillon_stress
