// Texts that hold every byte from 0 to 255, in an executable and in table files (their
// version texts too), are shown, edited and saved, and not one byte of them reaches the
// terminal as a control character: the whole byte stream of the session is checked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/cp437.h"
#include "model/entry_layout.h"
#include "model/game_version.h"
#include "platform/unicode_text.h"
#include "pty_quillon.h"
#include "screen/glyphs.h"
#include "support/etf_image.h"
#include "support/file_bytes.h"
#include "support/terminal_stream.h"
#include "tools/mkdoomexe/synthetic_exe.h"

namespace quillon_stress {
namespace {

std::string BytesFrom(int first, int last) {
  std::string bytes;
  for (int value = first; value <= last; ++value) bytes.push_back(static_cast<char>(value));
  return bytes;
}

// The visible text of the edited entry: every byte that is no stop byte (0, 1 and 255 end a
// visible text).
const std::string kEveryVisibleByte = BytesFrom(2, 254);

// Every byte of the texts was shown: the glyph of the character the screen shows for it
// reached the terminal.
void ExpectEveryByteShown(const std::string& stream, const std::string& texts) {
  for (int value = 0; value < 256; ++value) {
    if (texts.find(static_cast<char>(value)) == std::string::npos) continue;
    const std::string glyph = platform::Utf8Of(
        model::Cp437Glyph(screen::ShownCharacter(static_cast<unsigned char>(value))));
    EXPECT_NE(stream.find(glyph), std::string::npos) << "byte " << value;
  }
}

void ExpectNoForeignControls(const std::string& stream) {
  ASSERT_GT(stream.size(), 2000u) << "the session sent almost nothing";
  const std::vector<support::ForeignControl> findings = support::ForeignControls(stream);
  EXPECT_TRUE(findings.empty()) << support::Describe(findings);
}

struct EveryByteExe {
  std::string image;
  int editedEntry = -1;
};

// A DOOM 1.9 executable whose slots all hold a running count of bytes (so every slot holds
// many byte values and all of them appear), and whose first slot long enough holds every
// visible byte followed by zero fill.
EveryByteExe MakeEveryByteExe() {
  const model::GameVersion version = *model::FindGameVersion(model::kDoom19Name);
  EveryByteExe exe{tools::mkdoomexe::BuildSyntheticExe(version, 1)};
  int count = 0;
  for (int n = 0; n <= version.lastEntry; ++n) {
    const model::EntrySlot slot = *model::EntryRange(version, n);
    std::string bytes;
    if (exe.editedEntry < 0 && n < version.firstCheatEntry &&
        slot.Length() >= static_cast<int>(kEveryVisibleByte.size()) + 10) {
      exe.editedEntry = n;
      bytes = kEveryVisibleByte;
      bytes.resize(static_cast<std::size_t>(slot.Length()), '\0');
    } else {
      for (int i = 0; i < slot.Length(); ++i) bytes.push_back(static_cast<char>(count++ & 255));
    }
    exe.image.replace(static_cast<std::size_t>(slot.first), bytes.size(), bytes);
  }
  return exe;
}

TEST(EveryByte, AnExecutableIsShownEditedAndSavedWithoutControlCharacters) {
  const EveryByteExe exe = MakeEveryByteExe();
  ASSERT_GE(exe.editedEntry, 0);
  PtyQuillon quillon;
  support::WriteFileBytes(quillon.File("DOOM.EXE"), exe.image);
  ASSERT_TRUE(quillon.StartOn("DOOM.EXE"));
  // Every entry in the entry view, and the paste buffer.
  for (int n = 0; n < 186; n += 5)
    quillon.Keys(keys::kDown + keys::kDown + keys::kDown + keys::kDown + keys::kDown);
  quillon.Goto(exe.editedEntry);
  quillon.Keys(keys::kEnter);
  ASSERT_TRUE(quillon.WaitForWindow("ENTRY EDITOR"));
  quillon.Keys("AB" + keys::kEnter);
  quillon.Keys("s");
  EXPECT_EQ(quillon.Exit(), 0);
  ExpectNoForeignControls(quillon.stream());
  ExpectEveryByteShown(quillon.stream(), BytesFrom(0, 255));

  const std::string saved = support::ReadFileBytes(quillon.File("DOOM.EXE"));
  ASSERT_EQ(saved.size(), exe.image.size());
  const model::EntrySlot slot =
      *model::EntryRange(*model::FindGameVersion(model::kDoom19Name), exe.editedEntry);
  std::string expected = kEveryVisibleByte + "AB";
  expected.resize(static_cast<std::size_t>(slot.Length()), '\0');
  EXPECT_EQ(saved.substr(static_cast<std::size_t>(slot.first), expected.size()), expected);
}

// Version texts hold at most 20 bytes and no byte 0, so the 255 others take 13 files.
class EveryByteTableFile : public testing::TestWithParam<int> {};

TEST_P(EveryByteTableFile, IsShownEditedAndSavedWithoutControlCharacters) {
  const int first = 1 + 20 * GetParam();
  const std::string versionText = BytesFrom(first, std::min(255, first + 19));
  std::string edited = kEveryVisibleByte;
  edited.resize(300, '\0');
  const std::vector<std::string> texts = {BytesFrom(0, 255), edited, BytesFrom(0, 255)};
  PtyQuillon quillon;
  support::WriteFileBytes(quillon.File("ALL.ETF"), support::EtfImage(versionText, 2, texts));
  ASSERT_TRUE(quillon.StartOn("ALL.ETF"));
  quillon.Keys(keys::kDown + keys::kDown + keys::kDown);
  quillon.Goto(1);
  quillon.Keys(keys::kEnter);
  ASSERT_TRUE(quillon.WaitForWindow("ENTRY EDITOR"));
  quillon.Keys("AB" + keys::kEnter);
  quillon.Keys("s");
  EXPECT_EQ(quillon.Exit(), 0);
  ExpectNoForeignControls(quillon.stream());
  ExpectEveryByteShown(quillon.stream(), versionText + BytesFrom(0, 255));

  std::string expected = kEveryVisibleByte + "AB";
  expected.resize(300, '\0');
  EXPECT_EQ(support::ReadFileBytes(quillon.File("ALL.ETF")),
            support::EtfImage(versionText, 2, {texts[0], expected, texts[2]}));
}

INSTANTIATE_TEST_SUITE_P(VersionTextBytes, EveryByteTableFile, testing::Range(0, 13));

}  // namespace
}  // namespace quillon_stress
