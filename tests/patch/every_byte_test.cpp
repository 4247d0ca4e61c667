// Every byte through export and import: what export writes, import takes back as the same
// bytes, what export leaves out import refuses, and the reverse.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/cheat_codec.h"
#include "patch/ascii_case.h"
#include "patch/patch_import.h"
#include "patch/patch_reader.h"
#include "patch/patch_writer.h"
#include "support/deh_fixture.h"

namespace deh_test {
namespace {

constexpr std::string_view kDoom19 = "DOOM 1.9";
const std::string kHeader = "Patch File for DeHackEd v3.0\n";

struct EveryByteTest : ::testing::Test {
  model::EntryTable base = SyntheticTable(kDoom19);

  static std::string Byte(int b) { return std::string(1, static_cast<char>(b)); }
  std::vector<std::string> Edited(int n, const std::string& visible) const {
    std::vector<std::string> edited(base.entryCount);
    edited[n] = WithVisible(base.texts[n], visible);
    return edited;
  }
  std::vector<std::string> TextsOf(const model::EntryTable& table) const {
    return {table.texts.begin(), table.texts.begin() + base.entryCount};
  }
  patch::PatchImport Import(const std::string& bytes, model::EntryTable& table) const {
    const std::optional<patch::PatchContents> contents = patch::ReadPatch(bytes);
    EXPECT_TRUE(contents.has_value());
    return patch::ImportPatch(contents.value_or(patch::PatchContents{}), table);
  }
};

// A message takes every byte a visible text can hold but the carriage return, which the ports
// drop from a patch.
TEST_F(EveryByteTest, AMessage) {
  const int armor = EntryNumber(kDoom19, "got armor");
  const std::string original = "Armor taken";
  base.texts[armor] = WithVisible(base.texts[armor], original);
  std::set<int> written;
  for (const patch::PatchStyle style : {patch::PatchStyle::kDehacked, patch::PatchStyle::kBex}) {
    for (int b = 0; b < 256; ++b) {
      const std::vector<std::string> edited = Edited(armor, "AB" + Byte(b) + "CD");
      const std::string visible = Visible(edited[armor]);  // a stop byte ends it
      const patch::PatchExport exported = patch::ExportPatch(base, edited, style);
      model::EntryTable table = base;
      const patch::PatchImport imported = Import(exported.bytes, table);
      if (b == '\r') {
        ASSERT_EQ(exported.leftOut.size(), 1u) << b;
        EXPECT_EQ(exported.leftOut[0].entry, armor);
        EXPECT_EQ(table.texts[armor], base.texts[armor]) << b;
        continue;
      }
      EXPECT_EQ(exported.textsWritten, 1) << b;
      EXPECT_TRUE(exported.leftOut.empty()) << b;
      EXPECT_TRUE(imported.refused.empty()) << b << ": " << imported.refused[0].text;
      EXPECT_EQ(Visible(table.texts[armor]), visible) << b;
      if (visible.size() == 5) written.insert(b);
    }
  }
  // A Text block written by hand with each byte: taken exactly where export writes the byte,
  // and then exported as that very block again.
  for (int b = 0; b < 256; ++b) {
    const std::string replacement = "AB" + Byte(b) + "CD";
    const std::string block = "Text 11 5\n" + original + replacement + "\n\n";
    model::EntryTable table = base;
    const patch::PatchImport imported = Import(kHeader + block, table);
    if (b == 0) {
      // The ports hold a Text block's text as a C string: it ends at the code 0.
      EXPECT_TRUE(imported.refused.empty()) << imported.refused[0].text;
      EXPECT_EQ(Visible(table.texts[armor]), "AB");
      continue;
    }
    if (!written.count(b)) {
      ASSERT_EQ(imported.refused.size(), 1u) << b;
      EXPECT_EQ(imported.refused[0].text,
                "character code " + std::to_string(b) + " cannot go into this entry");
      EXPECT_EQ(table.texts[armor], base.texts[armor]) << b;
      continue;
    }
    EXPECT_EQ(imported.textsTaken, 1) << b;
    EXPECT_EQ(Visible(table.texts[armor]), replacement) << b;
    EXPECT_EQ(patch::ExportPatch(base, TextsOf(table), patch::PatchStyle::kDehacked).bytes,
              PatchHead(19) + block)
        << b;
  }
  EXPECT_EQ(written.size(), 252u);  // all but 0, 1, 13 and 255
}

// A cheat's shown byte goes into a patch as its key code; export writes it exactly where the
// code reads back as the same stored byte, and import takes exactly the codes export writes.
TEST_F(EveryByteTest, ACheat) {
  const int chainsaw = EntryNumber(kDoom19, "CHEAT CODE: get chainsaw");
  base.texts[chainsaw] = WithVisible(base.texts[chainsaw], "IDCHOPPERS");
  std::set<int> writtenCodes;
  for (int b = 0; b < 256; ++b) {
    const std::vector<std::string> edited = Edited(chainsaw, "ID" + Byte(b) + "K");
    // What an executable would hold: a shown byte stored as another one's stored byte reads
    // back as that one.
    const std::string visible =
        model::DecodeCheatText(model::EncodeCheatText(Visible(edited[chainsaw])));
    const patch::PatchExport exported =
        patch::ExportPatch(base, edited, patch::PatchStyle::kDehacked);
    model::EntryTable table = base;
    const patch::PatchImport imported = Import(exported.bytes, table);
    if (exported.cheatsWritten == 0) {
      ASSERT_EQ(exported.leftOut.size(), 1u) << b;
      EXPECT_EQ(exported.leftOut[0].entry, chainsaw);
      EXPECT_EQ(table.texts[chainsaw], base.texts[chainsaw]) << b;
      continue;
    }
    EXPECT_TRUE(imported.refused.empty()) << b << ": " << imported.refused[0].text;
    EXPECT_EQ(Visible(table.texts[chainsaw]), visible) << b;
    const std::string line = exported.bytes.substr(PatchHead(19).size());
    const std::string lineStart = "Cheat 0\nChainsaw = id";
    EXPECT_EQ(line.substr(0, lineStart.size()), lineStart) << b;
    if (visible.size() == 4)
      writtenCodes.insert(static_cast<unsigned char>(line[lineStart.size()]));
  }
  // A Cheat line written by hand with each code a line can hold in the middle of a value.
  for (int c = 1; c < 255; ++c) {
    if (c == '\n') continue;
    const std::string value = "id" + Byte(c) + "k";
    model::EntryTable table = base;
    const patch::PatchImport imported =
        Import(kHeader + "Cheat 0\nChainsaw = " + value + "\n", table);
    const int code = static_cast<unsigned char>(patch::AsciiLower(static_cast<char>(c)));
    if (!writtenCodes.count(code)) {
      ASSERT_EQ(imported.refused.size(), 1u) << c;
      EXPECT_EQ(imported.refused[0].text,
                "key code " + std::to_string(c) + " cannot go into this entry");
      EXPECT_EQ(table.texts[chainsaw], base.texts[chainsaw]) << c;
      continue;
    }
    EXPECT_EQ(imported.cheatsTaken, 1) << c;
    EXPECT_EQ(patch::ExportPatch(base, TextsOf(table), patch::PatchStyle::kDehacked).bytes,
              PatchHead(19) + "Cheat 0\nChainsaw = id" + Byte(code) + "k\n\n")
        << c;
  }
}

}  // namespace
}  // namespace deh_test
