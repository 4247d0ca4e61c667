/*
 * Checks the made-up executables of BuildSyntheticExe against the model code that reads real ones.
 * Most tests build an image in memory for each known version, find an entry's bytes with
 * EntryRange and take them apart with SplitEntryText; cheat slots go through DecodeCheatText
 * first. Others look at the image as a whole: which version it is identified as, what the seed
 * changes and what fills the space between the slots. The command line test comes last and
 * compares the files it writes with images built directly from the same version and seed. The
 * tests share no state.
 */
#include "tools/mkdoomexe/synthetic_exe.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "model/cheat_codec.h"
#include "model/entry_description.h"
#include "model/entry_layout.h"
#include "model/entry_text.h"
#include "model/identify_version.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace tools::mkdoomexe {
namespace {

// Lets IdentifyVersion read an image straight from memory, with no file on disk. Both calls report
// success in every case; a read past the end shows only in the number of bytes returned.
class MemoryFile : public model::ByteSource {
 public:
  explicit MemoryFile(const std::string& bytes) : bytes_(bytes) {}
  bool Length(int64_t& length) override {
    length = static_cast<int64_t>(bytes_.size());
    return true;
  }
  bool ReadAt(int64_t offset, std::size_t count, std::string& bytes) override {
    // The comparison is needed because substr throws for a start beyond the end. A read that
    // crosses the end comes back short: with 10 bytes, 4 asked for at offset 8 give 2. The offset
    // must not be negative.
    bytes = offset < static_cast<int64_t>(bytes_.size()) ? bytes_.substr(offset, count) : "";
    return true;
  }

 private:
  // Only a reference is kept, so the image has to outlive this object; a temporary string must not
  // be passed in.
  const std::string& bytes_;
};

TEST(SyntheticExe, IsIdentifiedAsItsOwnVersionOnly) {
  for (const model::GameVersion& version : model::kGameVersions) {
    const std::string image = BuildSyntheticExe(version, 1);
    EXPECT_EQ(static_cast<int32_t>(image.size()), SyntheticExeLength(version));
    EXPECT_GT(image.size(), 680000u);
    EXPECT_LT(image.size(), 730000u);
    MemoryFile file(image);
    const model::Identification found = model::IdentifyVersion(file);
    ASSERT_TRUE(found.version);
    EXPECT_EQ(found.version->name, version.name);
    for (const model::GameVersion& other : model::kGameVersions) {
      // Versions differ in length, so another version's probe offset can lie too near the end of
      // this image or past it. Such a version is skipped, since four bytes cannot be read there.
      if (other.name != version.name && other.probeOffset + 4 <= static_cast<int>(image.size())) {
        // The signature at a second version's offset would make the image match two versions.
        EXPECT_NE(image.substr(other.probeOffset, 4), "fuck");
      }
    }
  }
}

TEST(SyntheticExe, TheSeedDecidesTheBytes) {
  const model::GameVersion version = model::kGameVersions[1];
  EXPECT_EQ(BuildSyntheticExe(version, 5), BuildSyntheticExe(version, 5));
  const std::string a = BuildSyntheticExe(version, 5);
  const std::string b = BuildSyntheticExe(version, 6);
  int differentSlots = 0;
  for (int n = 0; n <= version.lastEntry; ++n) {
    const model::EntrySlot slot = *model::EntryRange(version, n);
    // Both images have the same layout, so one slot range serves for both, and the comparison
    // leaves out the filler between slots.
    if (a.compare(slot.first, slot.Length(), b, slot.first, slot.Length()) != 0) ++differentSlots;
  }
  // Two seeds may give some slots the same text, so only more than half must differ: for 185
  // entries the limit is 92, and 93 different slots pass.
  EXPECT_GT(differentSlots, version.EntryCount() / 2);
}

TEST(SyntheticExe, MessageSlotsHoldAPlainTextWithZeroFill) {
  for (const model::GameVersion& version : model::kGameVersions) {
    const std::string image = BuildSyntheticExe(version, 2);
    for (int n = 0; n < version.firstCheatEntry; ++n) {
      const model::EntrySlot slot = *model::EntryRange(version, n);
      const std::string bytes = image.substr(slot.first, slot.Length());
      const model::EntryParts parts = model::SplitEntryText(bytes);
      EXPECT_FALSE(parts.visibleText.empty()) << version.name << " " << n;
      EXPECT_TRUE(parts.cheatTail.empty());
      // Comparing with a run of zeros of the same length checks every fill byte at once.
      EXPECT_EQ(parts.fill, std::string(parts.fill.size(), '\0')) << version.name << " " << n;
      // At least one zero must follow the text, so that it ends inside its own slot.
      EXPECT_FALSE(parts.fill.empty()) << version.name << " " << n;
      for (char c : parts.visibleText) {
        EXPECT_TRUE(c == '\n' || (c >= 32 && c <= 126)) << version.name << " " << n;
      }
    }
  }
}

TEST(SyntheticExe, CheatSlotsHoldScrambledKeysWithTheirTail) {
  for (const model::GameVersion& version : model::kGameVersions) {
    const std::string image = BuildSyntheticExe(version, 3);
    for (int n = version.firstCheatEntry; n <= version.lastEntry; ++n) {
      const model::EntrySlot slot = *model::EntryRange(version, n);
      const std::string shown = model::DecodeCheatText(image.substr(slot.first, slot.Length()));
      const model::EntryParts parts = model::SplitEntryText(shown);
      const std::string description = model::EntryDescription(version, n);
      const bool takesDigits =
          description == "CHEAT CODE: change music" || description == "CHEAT CODE: change level";
      // The digit cheats end in four bytes, 1, 0, 0 and 0xFF, and the explicit length keeps the
      // zeros in the expected string. The other cheats end in 0xFF alone.
      EXPECT_EQ(parts.cheatTail, takesDigits ? std::string("\x01\0\0\xFF", 4) : "\xFF")
          << version.name << " " << n;
      EXPECT_FALSE(parts.visibleText.empty());
      for (char c : parts.visibleText) {
        EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) << version.name << " " << n;
      }
      // The slot holds the executable form of the shown sequence.
      EXPECT_EQ(model::EncodeCheatText(shown), image.substr(slot.first, slot.Length()));
    }
  }
}

// The visible text of the entry of that description in the image.
std::string VisibleTextOf(const std::string& image, const model::GameVersion& version,
                          std::string_view description) {
  // The first entry with the description wins. The slot is split without decoding, so this suits
  // messages, not cheats.
  for (int n = 0; n <= version.lastEntry; ++n) {
    if (model::EntryDescription(version, n) != description) continue;
    const model::EntrySlot slot = *model::EntryRange(version, n);
    return model::SplitEntryText(image.substr(slot.first, slot.Length())).visibleText;
  }
  // This records a failure without leaving the caller, which goes on with an empty text; the
  // ASSERT macros cannot be used in a function that returns a value.
  ADD_FAILURE() << version.name << " has no entry " << description;
  return {};
}

// As in the game, the first quit message of DOOM and of DOOM II are one text (a patch's
// Text block replaces both), the other fourteen differ from it and from each other, and the
// quit prompt draws the message, a blank line, then its own short line.
TEST(SyntheticExe, QuitMessagesShareTheirTextWhereTheGamesDo) {
  for (const model::GameVersion& version : model::kGameVersions) {
    SCOPED_TRACE(std::string(version.name));
    const std::string image = BuildSyntheticExe(version, 5);
    const std::string shared = VisibleTextOf(image, version, "DOOM exit prompt message 1");
    EXPECT_EQ(VisibleTextOf(image, version, "DOOM II exit prompt message 1"), shared);
    // The set starts with the shared text, so a later message equal to it fails in the same way as
    // two equal later messages: insert reports that nothing was added.
    std::set<std::string> others{shared};
    for (const std::string game : {"DOOM", "DOOM II"}) {
      for (int i = 2; i <= 8; ++i) {
        const std::string text =
            VisibleTextOf(image, version, game + " exit prompt message " + std::to_string(i));
        EXPECT_TRUE(others.insert(text).second) << game << " " << i << ": " << text;
        // The message is put in place of the prompt's %s, so it holds no percent sign of its own.
        EXPECT_EQ(text.find('%'), std::string::npos);
      }
    }
    const std::string prompt =
        VisibleTextOf(image, version, "verify quit to dos [%s=random exit message]");
    // The searches below rely on this four-character start: looking for a percent sign from 1
    // skips the one at 0, and looking for a line break from 4 skips those at 2 and 3. A size above
    // 8 then leaves at least five characters for the prompt's own line.
    ASSERT_TRUE(prompt.starts_with("%s\n\n")) << prompt;
    EXPECT_EQ(prompt.find('%', 1), std::string::npos) << prompt;
    EXPECT_EQ(prompt.find('\n', 4), std::string::npos) << prompt;
    EXPECT_GT(prompt.size(), 8u) << prompt;
  }
}

TEST(SyntheticExe, FillerOutsideTheSlotsIsVaried) {
  const model::GameVersion version = model::kGameVersions[0];
  const std::string image = BuildSyntheticExe(version, 4);
  // One mark per image byte: 1 inside a slot, 0 outside. The replacement has the length of the
  // slot, so the offsets of later slots stay right.
  std::string mask(image.size(), '\0');
  for (const model::EntrySlot& slot : model::VersionSlots(version)) {
    mask.replace(slot.first, slot.Length(), std::string(slot.Length(), 1));
  }
  std::set<unsigned char> values;
  int zeros = 0, outside = 0;
  for (std::size_t at = 0; at < image.size(); ++at) {
    if (mask[at]) continue;
    ++outside;
    values.insert(static_cast<unsigned char>(image[at]));
    if (image[at] == 0) ++zeros;
  }
  EXPECT_EQ(values.size(), 256u);
  // Evenly spread bytes would be zero about once in 256, well below the one in a hundred allowed
  // here, while zero padding would go over it.
  EXPECT_LT(zeros, outside / 100);
}

TEST(MkdoomexeCommandLine, WritesTheChosenVersion) {
  support::TempDir dir;
  std::ostringstream out, err;
  EXPECT_EQ(RunMkdoomexe({"ultimate", dir.File("u.exe"), "9"}, out, err), 0);
  EXPECT_EQ(support::ReadFileBytes(dir.File("u.exe")),
            BuildSyntheticExe(*model::FindGameVersion(model::kUltimateDoomName), 9));
  // Without a third argument the seed is 1.
  EXPECT_EQ(RunMkdoomexe({"1.666", dir.File("a.exe")}, out, err), 0);
  EXPECT_EQ(support::ReadFileBytes(dir.File("a.exe")),
            BuildSyntheticExe(*model::FindGameVersion(model::kDoom1666Name), 1));
  // Tested before the failing runs, which are handed the same stream.
  EXPECT_TRUE(err.str().empty());

  // In turn: no arguments, no output file, an unknown version and a seed that is not a number.
  // Each is a usage error with exit code 2.
  for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
           {}, {"1.9"}, {"2.0", dir.File("x.exe")}, {"1.9", dir.File("x.exe"), "seven"}}) {
    EXPECT_EQ(RunMkdoomexe(bad, out, err), 2);
  }
  // Two of the refused command lines name this file, so arguments are checked before any output is
  // created.
  EXPECT_FALSE(support::PathExists(dir.File("x.exe")));
  // Here the arguments are right but the folder does not exist, which gives code 1 rather than 2.
  EXPECT_EQ(RunMkdoomexe({"1.9", dir.File("no/such/dir/x.exe")}, out, err), 1);
}

}  // namespace
}  // namespace tools::mkdoomexe
