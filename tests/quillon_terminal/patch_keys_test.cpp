#include <gtest/gtest.h>

#include <string>

#include "model/entry_text.h"
#include "support/file_bytes.h"
#include "support/quillon_tmux.h"

namespace quillon_terminal {
namespace {

using PatchKeysTerminal = support::QuillonTmux;

// F8 and F7 as a terminal sends them: a patch written against the executable on disk, the
// executable loaded again, and the patch taken back into it.
TEST_F(PatchKeysTerminal, F8ExportsAndF7ImportsAPatch) {
  WriteExe("DOOM.EXE", "DOOM 1.9");
  const std::string original =
      model::SplitEntryText(ReadExe(File("DOOM.EXE")).texts[3]).visibleText;
  const std::string edited = original.substr(0, original.size() - 1) + "!";
  ASSERT_TRUE(StartOn("DOOM.EXE"));
  EditEntry(3, edited);
  Keys({"F8"});
  Expect("UNMODIFIED EXE");
  Keys({"Enter"});
  Expect("SAVE PATCH AS:");
  Type("mod");
  Keys({"Enter"});
  AnswerWhenShown("1 text and 0 cheats written, 0 entries left out", "Enter");
  ExpectGone("PATCH EXPORTED");
  Keys({"F3"});
  Expect("LOAD FROM EXE");
  Keys({"Enter"});
  AnswerWhenShown("do you want to save it", "n");
  ExpectGone("do you want to save it");
  Keys({"F7"});
  Expect("IMPORT FROM PATCH");
  Expect("mod.DEH");
  Keys({"Enter"});
  AnswerWhenShown("1 text and 0 cheats taken, 0 refused, 0 not matched", "Enter");
  ExpectGone("PATCH IMPORTED");
  Keys({"S"});
  ExitQuillon();
  ExpectUserScreenBack();
  EXPECT_EQ(model::SplitEntryText(ReadExe(File("DOOM.EXE")).texts[3]).visibleText, edited);
  EXPECT_NE(support::ReadFileBytes(File("mod.DEH")).find("Text "), std::string::npos);
}

}  // namespace
}  // namespace quillon_terminal
