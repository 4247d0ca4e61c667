// The entry menu with a character map: the entry view through the map, the map named on row
// 25, M choosing a map in the browser, and F finding an entry through the map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/entry_menu_drawing.h"
#include "editor/quillon_fixture.h"
#include "model/character_map.h"
#include "screen/glyphs.h"
#include "support/file_bytes.h"

namespace editor::test {
namespace {

const model::CharacterMap& RuKeyboard() {
  return *model::CharacterMap::BuiltIn("ru-keyboard");
}

class CharacterMapMenuTest : public QuillonTest {
 protected:
  void SetUp() override { MakeDoom19ShapedTable(); }

  // What row 25 shows right of the file row: the text from column 50 without blanks around.
  std::string MapShown() const {
    std::string text = Row(25, 50, 80);
    const std::size_t at = text.find("MAP: ");
    if (at == std::string::npos) return "";
    text = text.substr(at + 5);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }
  // The unicode characters of row 25 from a column, as the terminal gets them.
  std::u32string Characters(int row, int from, int count) const {
    std::u32string text;
    for (int column = from; column < from + count; ++column) {
      const platform::Cell& cell = machine.screen.At(column, row);
      text.push_back(cell.unicode != 0 ? cell.unicode : cell.character);
    }
    return text;
  }
  void Find(const std::string& text) {
    Key("f");
    Key(kCtrlBackspace);
    Text(text);
    Key(kEnter);
  }
};

TEST_F(CharacterMapMenuTest, TheEntryViewShowsTheTextThroughTheMap) {
  // "ёж, "" with a byte ru-keyboard has no character for, a key code and the fill.
  state.table.texts[0] = Stored("t;<\"\xC7", 8);
  state.characterMap = &RuKeyboard();
  Then([&] {
    const std::vector<platform::Cell> expected = {
        {'?', 0, U'е'},           {'?', 0, U'ж'}, {','}, {177},
        {screen::GlyphFor(0xC7)}, {177},          {177}, {177}};
    for (int i = 0; i < static_cast<int>(expected.size()); ++i) {
      EXPECT_EQ(machine.screen.At(4 + i, 14).character, expected[i].character) << i;
      EXPECT_EQ(machine.screen.At(4 + i, 14).unicode, expected[i].unicode) << i;
    }
  });
  ConfirmExit();
  RunMenu();
}

TEST_F(CharacterMapMenuTest, RowTwentyFiveNamesAMapOtherThanTheDefaultAtItsRightEnd) {
  DrawStatus(state);
  const std::string defaultRow = Row(25);
  EXPECT_EQ(defaultRow.find("MAP"), std::string::npos) << defaultRow;

  state.characterMap = &RuKeyboard();
  DrawStatus(state);
  EXPECT_EQ(Row(25, 63, 80), " MAP: ru-keyboard ");
  EXPECT_EQ(Attr(64, 25), platform::MakeAttribute(11, 1));
  // The file row itself is as it was.
  const std::size_t fileRowEnd = defaultRow.find_last_not_of(' ') + 1;
  EXPECT_EQ(Row(25, 1, static_cast<int>(fileRowEnd)), defaultRow.substr(0, fileRowEnd));

  // A long file row keeps every cell; the name is cut one blank after it, or left out where
  // not one of its characters fits.
  struct Case {
    int fileNameLength;
    std::string shown;
  };
  for (const Case& c :
       {Case{30, "ru-keyboard"}, Case{40, "ru-keybo"}, Case{47, "r"}, Case{48, ""}}) {
    state.currentFile = std::string(static_cast<std::size_t>(c.fileNameLength), 'n');
    DrawStatus(state);
    const int fileRowLength = 6 + c.fileNameLength + 19;
    EXPECT_EQ(Row(25, 1, fileRowLength), "FILE: " + state.currentFile + "    LAST ENTRY: 185")
        << c.fileNameLength;
    EXPECT_EQ(Row(25, fileRowLength + 1, fileRowLength + 1), " ") << c.fileNameLength;
    EXPECT_EQ(MapShown(), c.shown) << c.fileNameLength;
  }
}

TEST_F(CharacterMapMenuTest, MChoosesABuiltInMapOrAMappingFileInTheBrowser) {
  support::WriteFileBytes(dir.File("cyr.txt"), "0x61\t0x0430\t# a\n0x62\t0x0431\n");
  support::WriteFileBytes(dir.File("readme.doc"), "not a map");
  state.table.texts[0] = Stored("ab", 4);
  Key("m");
  Then([&] {
    EXPECT_TRUE(Showing("CHARACTER MAP"));
    EXPECT_EQ(Row(3, 12, 18), "[cp437]");
    EXPECT_EQ(Row(4, 12, 18), "[ascii]");
    EXPECT_EQ(Row(5, 12, 24), "[ru-keyboard]");
    EXPECT_EQ(Row(6, 12, 18), "cyr.txt");
    EXPECT_EQ(Row(7, 12, 32), std::string(21, ' '));  // mapping files alone
  });
  Key(kDown);
  Key(kDown);
  Key(kEnter);
  Then([&] {
    EXPECT_EQ(state.characterMap, &RuKeyboard());
    EXPECT_EQ(MapShown(), "ru-keyboard");
    EXPECT_EQ(machine.screen.At(4, 14).unicode, U'ф');
  });
  Key("M");
  Key(kEnd);
  Key(kEnter);
  Then([&] {
    EXPECT_EQ(state.characterMap->Name(), "cyr.txt");
    EXPECT_EQ(MapShown(), "cyr.txt");
    EXPECT_EQ(Characters(14, 4, 2), U"аб");
  });
  // ESCAPE keeps the map in use.
  Key("m");
  Key(kEscape);
  Then([&] { EXPECT_EQ(state.characterMap->Name(), "cyr.txt"); });
  // [cp437] goes back to the default: the row as it always was.
  Key("m");
  Key(kEnter);
  Then([&] {
    EXPECT_EQ(state.characterMap, &model::CharacterMap::Default());
    EXPECT_EQ(Row(25).find("MAP"), std::string::npos);
    EXPECT_EQ(Row(14, 4, 5), "ab");
  });
  ConfirmExit();
  RunMenu();
  EXPECT_TRUE(machine.keyboard.ScriptDone());
}

TEST_F(CharacterMapMenuTest, AFileThatIsNoMappingFileIsNamedWithItsFaultAndTheMapStays) {
  support::WriteFileBytes(dir.File("bad.txt"), "0x41\t0x0424\n0x142\t0x0425\n");
  state.characterMap = &RuKeyboard();
  Key("m");
  Key(kEnd);
  Key(kEnter);
  Then([&] {
    EXPECT_TRUE(Showing("LOAD ERROR"));
    const std::string box = Row(10) + Row(11) + Row(12) + Row(13);
    EXPECT_NE(box.find("bad.txt is not a mapping file: line 2: 0x142"), std::string::npos) << box;
    EXPECT_EQ(box.find(dir.path()), std::string::npos) << "the box names the file as listed";
  });
  Answer(kEnter);
  Then([&] {
    EXPECT_EQ(state.characterMap, &RuKeyboard());
    EXPECT_EQ(MapShown(), "ru-keyboard");
  });
  ConfirmExit();
  RunMenu();
  EXPECT_TRUE(machine.keyboard.ScriptDone());
}

TEST_F(CharacterMapMenuTest, FFindsTheNextEntryAndOffersTheLastTextAgain) {
  state.table.texts[7] = Stored("ds ltqcndbntkmyj", 20);  // "вы действительно"
  state.table.texts[90] = Stored("Leave this ltqcndbntkmyj", 30);
  state.table.texts[120] = Stored("zorg", 8);
  Find("zorg");
  Then([&] {
    EXPECT_EQ(state.selectedEntry, 120);
    EXPECT_NE(Row(3).find("ENTRY: 120"), std::string::npos) << Row(3);
  });
  // Again: the prompt offers the text, ENTER goes on, wrapping to the one hit.
  Key("F");
  Then([&] { EXPECT_EQ(QuestionText().substr(0, 4), "zorg"); });
  Key(kEnter);
  Then([&] { EXPECT_EQ(state.selectedEntry, 120); });
  Find("LTQCND");
  Then([&] { EXPECT_EQ(state.selectedEntry, 7); });  // wrapped past the end
  Key("f");
  Key(kEnter);
  Then([&] { EXPECT_EQ(state.selectedEntry, 90); });
  // ESCAPE changes nothing.
  Key("f");
  Key(kEscape);
  Then([&] { EXPECT_EQ(state.selectedEntry, 90); });
  ConfirmExit();
  RunMenu();
  EXPECT_TRUE(machine.keyboard.ScriptDone());
  EXPECT_EQ(state.findText, U"LTQCND");
}

TEST_F(CharacterMapMenuTest, FSearchesTheTextsAsTheMapShowsThem) {
  state.table.texts[7] = Stored("ds ltqcndbntkmyj", 20);
  state.characterMap = &RuKeyboard();
  // Under ru-keyboard the bytes read as Russian letters, so their Latin letters are no hit.
  Find("ltqcnd");
  Then([&] {
    EXPECT_TRUE(Showing("NOT FOUND"));
    EXPECT_TRUE(Showing("No entry holds \"ltqcnd\"."));
  });
  Answer(kEnter);
  Then([&] { EXPECT_EQ(state.selectedEntry, 0); });
  // Typed as the Russian letters they show, in either case, they are found.
  Key("f");
  Key(kCtrlBackspace);
  for (const char* letter : {"Д", "е", "Й", "с", "Т", "в"}) Key(letter);
  Key(kEnter);
  Then([&] { EXPECT_EQ(state.selectedEntry, 7); });
  // A text the box cannot show is not quoted.
  Key("f");
  Key(kCtrlBackspace);
  for (const char* letter : {"Ж", "Ж"}) Key(letter);
  Key(kEnter);
  Then([&] { EXPECT_TRUE(Showing("No entry holds the text.")); });
  Answer(kEnter);
  ConfirmExit();
  RunMenu();
  EXPECT_TRUE(machine.keyboard.ScriptDone());
  EXPECT_EQ(state.findText, U"ЖЖ");
}

}  // namespace
}  // namespace editor::test
