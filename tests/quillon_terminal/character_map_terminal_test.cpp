#include <gtest/gtest.h>

#include <string>

#include "model/character_map.h"
#include "platform/unicode_text.h"
#include "support/quillon_tmux.h"

namespace quillon_terminal {
namespace {

using QuillonCharacterMap = support::QuillonTmux;

// The start of an entry's text as the map shows it: its bytes up to the first one the map
// shows as no letter of its own.
std::string ShownStart(const std::string& bytes, const model::CharacterMap& map) {
  std::string shown;
  for (std::size_t i = 0; i < bytes.size() && i < 12; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    const std::optional<char32_t> character = map.CharacterOf(byte);
    if (byte < 32 || byte > 126 || !character) break;
    shown += platform::Utf8Of(*character);
  }
  return shown;
}

// --charmap on the command line: the entry view shows the text through the map in the
// terminal's characters and row 25 names the map; M then goes back to code page 437.
TEST_F(QuillonCharacterMap, ShowsTheEntryTextThroughTheMapNamedOnTheCommandLine) {
  WriteExe("DOOM.EXE", "DOOM 1.9");
  const std::string text = ReadExe(File("DOOM.EXE")).texts[0];
  const std::string russian = ShownStart(text, *model::CharacterMap::BuiltIn("ru-keyboard"));
  ASSERT_GE(russian.size(), 6u) << text;
  StartQuillon("--charmap ru-keyboard DOOM.EXE");
  ASSERT_TRUE(Expect("ENTRY VIEW"));
  EXPECT_TRUE(Expect("MAP: ru-keyboard"));
  EXPECT_TRUE(Expect(russian));
  Keys({"m"});
  ASSERT_TRUE(Expect("CHARACTER MAP"));
  Keys({"Enter"});  // [cp437], the first row
  ASSERT_TRUE(ExpectGone("MAP: ru-keyboard"));
  EXPECT_TRUE(Expect(ShownStart(text, model::CharacterMap::Default())));
  ExitQuillon();
  ExpectUserScreenBack();
}

}  // namespace
}  // namespace quillon_terminal
