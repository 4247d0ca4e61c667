// The reader's pieces as it hands them over, and the import that takes each one as it is read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/game_targets.h"
#include "patch/patch_import.h"
#include "patch/patch_reader.h"
#include "patch/patch_report.h"
#include "patch/port_reading.h"
#include "support/deh_fixture.h"

namespace deh_test {
namespace {

using namespace std::string_literals;

constexpr std::string_view kDoom19 = "DOOM 1.9";
const std::string kHeader = "Patch File for DeHackEd v3.0\n";

// Each piece's bytes as they were handed over, and where they were.
class RecordedPieces final : public patch::PatchPieces {
 public:
  explicit RecordedPieces(std::string_view bytes) : bytes_(bytes) {}

  struct Seen {
    int line;
    std::vector<std::string> texts;  // copied during the call
    std::vector<const char*> starts;
    bool inTheBytes;  // every text views the patch's own bytes
  };
  std::vector<Seen> seen;

  void TextBlockRead(const patch::TextBlockPiece& block) override {
    Record(block.line, {block.original, block.replacement});
  }
  void StringsLineRead(const patch::AssignmentPiece& line) override {
    Record(line.line, {line.name, line.value});
  }
  void CheatLineRead(const patch::AssignmentPiece& line) override {
    Record(line.line, {line.name, line.value});
  }
  void IncludeLineRead(const patch::IncludeLinePiece& include) override {
    Record(include.line, {include.file});
  }

 private:
  void Record(int line, std::vector<std::string_view> texts) {
    Seen one{line, {}, {}, true};
    for (const std::string_view text : texts) {
      one.texts.emplace_back(text);
      one.starts.push_back(text.data());
      const bool inside = text.data() >= bytes_.data() &&
                          text.data() + text.size() <= bytes_.data() + bytes_.size();
      one.inTheBytes = one.inTheBytes && (text.empty() || inside);
    }
    seen.push_back(std::move(one));
  }

  std::string_view bytes_;
};

// Lines the ports take as they stand are handed over as views of the patch's bytes: the
// reader makes no copy of them, however many there are.
TEST(PatchPiecesTest, PiecesAsTheyStandViewThePatchBytes) {
  const std::string bytes = kHeader +
                            "Text 3 4\r\nabcwxyz\r\n\r\n"
                            "Cheat 0\r\nGod mode = iddqd\r\n\r\n"
                            "INCLUDE other.deh\n\n"
                            "[STRINGS]\n"
                            "GOTARMOR = Vest\r\n"
                            "GOTMEGA=Blue armor\n"
                            "QUITMSG = \\\\ is no escape here: it is read\n";
  RecordedPieces pieces(bytes);
  ASSERT_TRUE(patch::ReadPatchPieces(bytes, pieces).has_value());
  const std::vector<std::vector<std::string>> expected = {
      {"abc", "wxyz"},      {"God mode", "iddqd"},     {"other.deh"},
      {"GOTARMOR", "Vest"}, {"GOTMEGA", "Blue armor"},
  };
  ASSERT_EQ(pieces.seen.size(), expected.size() + 1);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(pieces.seen[i].texts, expected[i]) << i;
    EXPECT_TRUE(pieces.seen[i].inTheBytes) << i;
  }
  // A backslash in [STRINGS] is worked out, so that line is not a view of the bytes.
  EXPECT_EQ(pieces.seen.back().texts[1], "\\ is no escape here: it is read");
  EXPECT_FALSE(pieces.seen.back().inTheBytes);
}

// What is worked out (code 0 bytes, continuations, a CR inside a Text block) goes into the
// reader's buffers, the same ones for every piece: no copy is kept per line.
TEST(PatchPiecesTest, WorkedOutPiecesShareOneBuffer) {
  const std::string bytes = kHeader + "[STRINGS]\n" +
                            "GOTARMOR = V\0est\n"s
                            "GOTMEGA = Blue \\\n    armor\n"
                            "GOTSTIM = a\\nb\n"
                            "\n"
                            "Text 3 4\na\r\rbwx\r\ry\n\n"
                            "Text 2 2\n\r\rab\r\r\n";
  RecordedPieces pieces(bytes);
  ASSERT_TRUE(patch::ReadPatchPieces(bytes, pieces).has_value());
  ASSERT_EQ(pieces.seen.size(), 5u);
  const std::vector<std::vector<std::string>> expected = {
      {"GOTARMOR", "Vest"}, {"GOTMEGA", "Blue armor"}, {"GOTSTIM", "a\nb"}, {"a\r\r", "bwx\r"},
      {"\r\r", "ab"},
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(pieces.seen[i].texts, expected[i]) << i;
  }
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_FALSE(pieces.seen[i].inTheBytes) << i;
    EXPECT_EQ(pieces.seen[i].starts[0], pieces.seen[0].starts[0]) << "line buffer of piece " << i;
  }
  // The two Text blocks: both originals in one buffer; the second replacement has no CR, so it
  // is a view of the bytes.
  EXPECT_EQ(pieces.seen[3].starts[0], pieces.seen[4].starts[0]);
  EXPECT_NE(pieces.seen[3].starts[0], pieces.seen[3].starts[1]);
  EXPECT_TRUE(pieces.seen[4].starts[1] >= bytes.data() &&
              pieces.seen[4].starts[1] < bytes.data() + bytes.size());
}

// Read in place, the worked-out bytes are written over the patch's own: every piece then lies
// in the bytes, and each is what the reading from unchanged bytes gives.
TEST(PatchPiecesTest, ReadInPlaceEveryPieceLiesInThePatchBytes) {
  const std::string patches[] = {
      kHeader + "[STRINGS]\n" +
          "GOTARMOR = V\0est\n"s
          "GOTMEGA = Blue \\\n    armor\\n\\\n\\\n  !\n"
          "GOTSTIM = a\\nb\r\n"
          "\0\n"
          "GOTMSPHERE=x\n"
          "\n"
          "Text 3 4\na\r\rbwx\r\ry\n\n"
          "Text 4 2\r\nab\r\ncd\r\n\r\n"
          "Cheat 0\nGod mode = id\0dqd\r\xff\n",
      // A line outside any section is read again once a BEX section goes on past an empty
      // line: it must not have been written over.
      "[STRINGS]\nGOTARMOR = a\n\nGOT\0MEGA = b\\\n c\n"s,
  };
  for (const std::string& patch : patches) {
    SCOPED_TRACE(patch);
    RecordedPieces fromConst(patch);
    ASSERT_TRUE(patch::ReadPatchPieces(patch, fromConst).has_value());
    std::string bytes = patch;
    RecordedPieces inPlace(bytes);
    ASSERT_TRUE(patch::ReadPatchPiecesInPlace(bytes, inPlace).has_value());
    ASSERT_EQ(inPlace.seen.size(), fromConst.seen.size());
    for (std::size_t i = 0; i < inPlace.seen.size(); ++i) {
      EXPECT_EQ(inPlace.seen[i].line, fromConst.seen[i].line) << i;
      EXPECT_EQ(inPlace.seen[i].texts, fromConst.seen[i].texts) << i;
      EXPECT_TRUE(inPlace.seen[i].inTheBytes) << i;
    }
  }
  RecordedPieces last(patches[1]);
  ASSERT_TRUE(patch::ReadPatchPieces(patches[1], last).has_value());
  ASSERT_EQ(last.seen.size(), 2u);
  EXPECT_EQ(last.seen[1].texts, (std::vector<std::string>{"GOTMEGA", "bc"}));
}

TEST(PatchPiecesTest, BytesThatAreNoPatchGiveNoPiece) {
  const std::string cases[] = {
      "",
      "Not a patch\nText 1 1\nab\n",
      "# only a comment\n\nGOTARMOR = x\n",
      "\xEF\xBB\xBF"
      "Patch File for DeHackEd v3.0\n[STRINGS]\nGOTARMOR = x\n",
      "# a BEX file\n[STRINGS]\nGOTARMOR = x\n",
  };
  for (const std::string& bytes : cases) {
    RecordedPieces pieces(bytes);
    const bool read = patch::ReadPatchPieces(bytes, pieces).has_value();
    EXPECT_EQ(patch::OpensAsPatch(bytes), read) << bytes;
    EXPECT_EQ(patch::ReadPatch(bytes).has_value(), read) << bytes;
    if (!read) {
      EXPECT_TRUE(pieces.seen.empty()) << bytes;
    }
  }
  EXPECT_FALSE(patch::OpensAsPatch(cases[1]));
  EXPECT_TRUE(patch::OpensAsPatch(cases[3]));
  EXPECT_TRUE(patch::OpensAsPatch(cases[4]));
}

// Taking each piece as it is read ends as taking the kept pieces does: the same table, the
// same report line for line, the same notes of what the ports do not read.
TEST(PatchPiecesTest, ImportAsReadEndsAsTheImportOfTheKeptPieces) {
  const int armor = EntryNumber(kDoom19, "got armor");
  const int mega = EntryNumber(kDoom19, "got MegaArmor");
  struct Case {
    std::string name;
    std::string patch;
    int entry;
    std::string visible;  // the entry's text after the import
  };
  std::string manyLines = kHeader + "# *allow-extended-strings*\n[STRINGS]\n";
  for (int i = 0; i < 500; ++i) manyLines += "GOTARMOR = Vest " + std::to_string(i) + "\n";
  manyLines += "NOSUCHNAME = x\nGOTARMOR = far too long for the twenty bytes\n";
  const model::EntryTable base = SyntheticTable(kDoom19);
  const std::string armorOriginal = Visible(base.texts[armor]);
  const std::string megaOriginal = Visible(base.texts[mega]);
  const std::string armorBlock = "Text " + std::to_string(armorOriginal.size()) + " 4\n";
  const Case cases[] = {
      {"many [STRINGS] lines, the last that fits winning", manyLines, armor, "Vest 499"},
      {"CRLF lines",
       "Patch File for DeHackEd v3.0\r\n\r\n[STRINGS]\r\nGOTARMOR = Vest\r\nGOTMEGA = Blue\r\n",
       mega, "Blue"},
      {"continuation lines", kHeader + "[STRINGS]\nGOTMEGA = Bl\\\n     ue\\n2\n", mega, "Blue\n2"},
      {"code 0 bytes", kHeader + "[STRINGS]\nGOTMEGA = B\0lue\0\n"s + "GOT\0ARMOR = x\0\n"s, armor,
       "x"},
      {"a Text block with CRLF, after a [STRINGS] line for the same entry",
       kHeader + "[STRINGS]\r\nGOTARMOR = Vest\r\n\r\n" + armorBlock + armorOriginal + "Mail\r\n",
       armor, "Mail"},
      {"a Text block in another case, INCLUDE, other sections and comments",
       kHeader + "Thing 1\nHit points = 3\n\ntext 3 3\nabcdef\n\nINCLUDE NOTEXT x.deh\n\n" +
           "# *allow-long-strings*\n[STRINGS]\nGOTMEGA = Mega!\n",
       mega, "Mega!"},
      {"a Text block cut short", kHeader + "Text 900 900\n" + armorOriginal, armor, armorOriginal},
  };
  std::vector<const model::GameTarget*> targets;
  for (const model::GameTarget& target : model::kGameTargets) targets.push_back(&target);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<patch::PatchContents> contents = patch::ReadPatch(c.patch);
    ASSERT_TRUE(contents.has_value());
    model::EntryTable kept = base;
    const patch::PatchImport fromKept = patch::ImportPatch(*contents, kept);
    model::EntryTable asRead = base;
    patch::PatchSummary summary;
    std::string bytes = c.patch;
    const patch::PatchImport fromRead = patch::ImportPatchAsRead(bytes, asRead, summary);
    EXPECT_EQ(Visible(asRead.texts[c.entry]), c.visible);
    EXPECT_EQ(asRead.texts, kept.texts);
    EXPECT_EQ(asRead.changed, kept.changed);
    EXPECT_EQ(summary.skippedSections, contents->skippedSections);
    EXPECT_EQ(summary.longStringsLine, contents->longStringsLine);
    EXPECT_EQ(summary.extendedStringsLine, contents->extendedStringsLine);
    EXPECT_EQ(patch::ImportReportLines(fromRead, "p.deh",
                                       patch::UnreadByTargets(fromRead, summary, targets)),
              patch::ImportReportLines(fromKept, "p.deh",
                                       patch::UnreadByTargets(fromKept, *contents, targets)));
  }
}

}  // namespace
}  // namespace deh_test
