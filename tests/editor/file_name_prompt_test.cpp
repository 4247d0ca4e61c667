#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/quillon_fixture.h"
#include "platform/text_screen.h"
#include "support/character_locale.h"
#include "support/file_bytes.h"

namespace editor::test {
namespace {

// The F6 prompt's cells from the first of its text rows, as many as asked for.
std::vector<platform::Cell> PromptCells(const platform::TextScreen& screen, std::size_t count) {
  std::vector<platform::Cell> cells;
  for (int row = 11; row <= 13 && cells.size() < count; ++row) {
    for (int column = 24; column <= 56 && cells.size() < count; ++column) {
      cells.push_back(screen.At(column, row));
    }
  }
  return cells;
}

class FileNamePromptTest : public QuillonTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(utf8_.set());
    oldDirectory_ = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    LoadExe(WriteExe("DOOM.EXE", "DOOM 1.9"));
  }
  void TearDown() override { std::filesystem::current_path(oldDirectory_); }

 private:
  support::CharacterLocale utf8_{"C.UTF-8"};
  std::filesystem::path oldDirectory_;
};

// A UTF-8 terminal's characters typed into F6 make the name's UTF-8 bytes.
TEST_F(FileNamePromptTest, TypedCharactersMakeTheNamesBytes) {
  const std::pair<std::vector<std::string>, std::string> names[] = {
      {{"T", "\xC3\xA4", "b", "l", "\xC3\xA9", " ", "\xC3\xBC", ".", "e", "t", "f"},
       "T\xC3\xA4"
       "bl\xC3\xA9 \xC3\xBC.etf"},
      {{"\xD0\x96", ".", "e", "t", "f"}, "\xD0\x96.etf"},
  };
  for (const auto& [keys, name] : names) {
    Key(kF6);
    Key(kCtrlBackspace);
    for (const std::string& keyText : keys) Key(keyText);
    Key(kEnter);
  }
  ConfirmExit();
  RunMenu();
  EXPECT_TRUE(machine.keyboard.ScriptDone());
  for (const auto& [keys, name] : names) {
    EXPECT_TRUE(support::PathExists(dir.File(name))) << name;
  }
  EXPECT_EQ(state.tableFileName, "\xD0\x96.etf");
}

// A name loaded with F5 shows in the F6 prompt as its characters, and a byte that does not
// decode shows as its code page 437 glyph and is kept as it was.
TEST_F(FileNamePromptTest, ALoadedNameShowsAsItsCharactersAndKeepsEveryByte) {
  const std::string name = "\xD0\x96\xC3\xA4\xFF.etf";
  Key(kF6);
  Key(kCtrlBackspace);
  Text("seed.etf");
  Key(kEnter);
  Then([&] {
    std::filesystem::rename(dir.File("seed.etf"), dir.File(name));
    state.loadSavePath = dir.path() + "/";
  });
  Key(kF5);
  Key(kEnter);
  Then([&] { EXPECT_EQ(state.tableFileName, dir.path() + "/" + name); });
  Key(kF6);
  std::vector<platform::Cell> cells;
  Then([&] { cells = PromptCells(machine.screen, dir.path().size() + 1 + 4); });
  Key(kEnter);
  Answer("Y");
  ConfirmExit();
  RunMenu();
  EXPECT_TRUE(machine.keyboard.ScriptDone());
  ASSERT_EQ(cells.size(), dir.path().size() + 5);
  const platform::Cell* shown = &cells[dir.path().size() + 1];
  EXPECT_EQ(shown[0].unicode, U'\u0416');
  EXPECT_EQ(shown[1].character, 132);  // code page 437's a with dots
  EXPECT_EQ(shown[1].unicode, 0u);
  EXPECT_EQ(shown[2].character, 0xFF);
  EXPECT_EQ(shown[2].unicode, 0u);
  EXPECT_EQ(shown[3].character, '.');
  EXPECT_EQ(state.tableFileName, dir.path() + "/" + name);
  EXPECT_TRUE(support::PathExists(dir.File(name)));
  EXPECT_FALSE(support::PathExists(dir.File("seed.etf")));
}

}  // namespace
}  // namespace editor::test
