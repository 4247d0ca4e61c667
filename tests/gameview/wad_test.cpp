/*
 * Checks how WAD bytes become lumps and how a stack of WADs answers a lookup by name. A small
 * sample WAD goes through ReadWad whole, then again with one kind of damage at a time, where the
 * exact error text is compared. The stack tests add WADs in order before looking names up, because
 * a later WAD overrides an earlier one. The last tests pass the header and directory in
 * separately, with a byte source that logs its reads, so that the moment a lump is read can be
 * seen.
 */
#include "gameview/wad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "support/wad_builder.h"

namespace gameview {
namespace {

using support::PutInt32;
using support::WadBuilder;

WadBuilder ThreeLumps() {
  WadBuilder builder;
  builder.Lump("PLAYPAL", "colours").Lump("STCFN033", "glyph!").Lump("STCFN034", "glyph\"");
  return builder;
}

// A failed read is recorded with the reader's message but does not end the test: gtest's fatal
// ASSERT macros need a function returning void, so EXPECT_TRUE is used and the caller gets an
// empty Wad.
Wad ReadOk(const std::string& bytes) {
  WadError error;
  std::optional<Wad> wad = ReadWad(bytes, error);
  EXPECT_TRUE(wad) << error.text;
  return wad ? *wad : Wad{};
}

TEST(ReadWad, GivesTheLumpsInDirectoryOrderWithTheirBytes) {
  const Wad wad = ReadOk(ThreeLumps().Bytes());
  EXPECT_TRUE(wad.iwad);
  // Fatal on a mismatch, because the lines below index the lumps.
  ASSERT_EQ(wad.lumps.size(), 3u);
  EXPECT_EQ(wad.lumps[0].name, "PLAYPAL");
  EXPECT_EQ(wad.BytesOf(wad.lumps[0]), "colours");
  EXPECT_EQ(wad.lumps[2].name, "STCFN034");
  EXPECT_EQ(wad.BytesOf(wad.lumps[2]), "glyph\"");
  EXPECT_FALSE(ReadOk(WadBuilder(false).Lump("A", "").Bytes()).iwad);
}

TEST(ReadWad, CutsANameAtItsFirstNul) {
  std::string bytes = WadBuilder().Lump("F_START", "").Bytes();
  // The name follows the entry's two 4-byte numbers, offset and size, hence the 8.
  const std::size_t name = WadBuilder().Lump("F_START", "").DirectoryEntry(0) + 8;
  bytes[name + 2] = '\0';  // "F_" then NUL, with "TART" left behind it
  EXPECT_EQ(ReadOk(bytes).lumps[0].name, "F_");
}

TEST(ReadWad, TakesAnEmptyWadAndLumpsThatShareBytes) {
  EXPECT_TRUE(ReadOk(WadBuilder().Bytes()).lumps.empty());
  const WadBuilder builder = ThreeLumps();
  std::string bytes = builder.Bytes();
  PutInt32(bytes, builder.DirectoryEntry(2), 12);  // the third lump points at the first's bytes
  // The size has to change too: the third lump's own 6 bytes would give "colour" instead of all 7.
  PutInt32(bytes, builder.DirectoryEntry(2) + 4, 7);
  const Wad shared = ReadOk(bytes);
  EXPECT_EQ(shared.BytesOf(shared.lumps[2]), "colours");
}

// One way to spoil the sample WAD. `apply` edits the bytes in place and uses the builder, which
// stays unchanged, to find directory entries; `message` is the whole error text expected, not a
// part of it.
struct Damage {
  const char* what;
  std::function<void(std::string& bytes, const WadBuilder& builder)> apply;
  std::string message;
};

// gtest finds this by argument lookup and prints the case's label in place of the struct's raw
// bytes.
void PrintTo(const Damage& damage, std::ostream* out) {
  *out << damage.what;
}

class DamagedWad : public testing::TestWithParam<Damage> {};

// The three lumps' bytes end at 12 + 7 + 6 + 6 = 31; the directory of 48 bytes follows, so the
// file is 79 bytes long.
std::vector<Damage> Damages() {
  // The cases below capture this by value, since their functions run after Damages() has returned
  // and a reference would dangle.
  const auto entry = [](const WadBuilder& builder, std::size_t i) {
    return builder.DirectoryEntry(i);
  };
  return {
      {"short header", [](std::string& bytes, const WadBuilder&) { bytes.resize(11); },
       "the file is 11 bytes long, too short for a WAD's 12-byte header"},
      {"no WAD", [](std::string& bytes, const WadBuilder&) { bytes[0] = 'Z'; },
       "the file does not start with IWAD or PWAD: no WAD"},
      {"lower-case magic", [](std::string& bytes, const WadBuilder&) { bytes[1] = 'w'; },
       "the file does not start with IWAD or PWAD: no WAD"},
      {"directory past the end",
       [](std::string& bytes, const WadBuilder&) {
         // One byte too far: 32 + 48 = 80, against a file of 79.
         PutInt32(bytes, WadBuilder::kDirectoryField, 32);
       },
       "the directory of 3 lumps at offset 32 runs past the end of the file (79 bytes)"},
      {"directory cut short", [](std::string& bytes, const WadBuilder&) { bytes.resize(78); },
       "the directory of 3 lumps at offset 31 runs past the end of the file (78 bytes)"},
      {"negative directory offset",
       [](std::string& bytes, const WadBuilder&) {
         PutInt32(bytes, WadBuilder::kDirectoryField, -16);
       },
       "the header gives a negative directory offset (-16)"},
      {"negative count",
       [](std::string& bytes, const WadBuilder&) { PutInt32(bytes, WadBuilder::kCountField, -1); },
       "the header gives a negative lump count (-1)"},
      {"absurd count",
       [](std::string& bytes, const WadBuilder&) {
         // This many 16-byte entries take 34359738352 bytes. In 32 bits the product would wrap to
         // -16, and 31 - 16 = 15 would seem to lie inside the file.
         PutInt32(bytes, WadBuilder::kCountField, 0x7FFFFFFF);
       },
       "the directory of 2147483647 lumps at offset 31 runs past the end of the file (79 bytes)"},
      {"lump past the end",
       [entry](std::string& bytes, const WadBuilder& builder) {
         PutInt32(bytes, entry(builder, 1) + 4, 1000);
       },
       "lump 1 (STCFN033) of 1000 bytes at offset 19 runs past the end of the file (79 bytes)"},
      {"lump one byte past the end",
       [entry](std::string& bytes, const WadBuilder& builder) {
         // The smallest overrun: 74 + 6 = 80, one more than the 79 bytes there are.
         PutInt32(bytes, entry(builder, 2), 74);
       },
       "lump 2 (STCFN034) of 6 bytes at offset 74 runs past the end of the file (79 bytes)"},
      {"offset and size that overflow 32 bits",
       [entry](std::string& bytes, const WadBuilder& builder) {
         // Offset and size are each valid positive numbers, but their sum, 4294967264, wraps to
         // -32 in 32 bits and would pass a check against the file's length.
         PutInt32(bytes, entry(builder, 0), 0x7FFFFFF0);
         PutInt32(bytes, entry(builder, 0) + 4, 0x7FFFFFF0);
       },
       "lump 0 (PLAYPAL) of 2147483632 bytes at offset 2147483632 runs past the end of the file "
       "(79 bytes)"},
      {"negative size",
       [entry](std::string& bytes, const WadBuilder& builder) {
         // The end, 25 - 6 = 19, lies inside the file, so a check of the end alone would let this
         // through; the sign has to be tested by itself.
         PutInt32(bytes, entry(builder, 2) + 4, -6);
       },
       "lump 2 (STCFN034) has a negative size (-6)"},
      {"negative offset",
       [entry](std::string& bytes, const WadBuilder& builder) {
         PutInt32(bytes, entry(builder, 1), -19);
       },
       "lump 1 (STCFN033) has a negative offset (-19)"},
      {"unprintable name",
       [entry](std::string& bytes, const WadBuilder& builder) {
         // Byte 9 of the entry is the name's second character, the T. The bad size set next is
         // what brings the name into a message, where the control character must appear escaped.
         bytes[entry(builder, 1) + 9] = '\x07';
         PutInt32(bytes, entry(builder, 1) + 4, -1);
       },
       "lump 1 (S\\x07CFN033) has a negative size (-1)"},
  };
}

TEST_P(DamagedWad, IsRefusedWithAMessageNamingWhereItIsDamaged) {
  const WadBuilder builder = ThreeLumps();
  std::string bytes = builder.Bytes();
  // The offsets and lengths in the expected messages hold just for this size, so a change to the
  // sample stops here first.
  ASSERT_EQ(bytes.size(), 79u);
  GetParam().apply(bytes, builder);
  WadError error;
  EXPECT_FALSE(ReadWad(bytes, error));
  EXPECT_EQ(error.text, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedWad, testing::ValuesIn(Damages()),
                         [](const testing::TestParamInfo<Damage>& info) {
                           // gtest allows letters, digits and underscores in a test's name, so
                           // "lower-case magic" becomes "lower_case_magic". Two labels that differ
                           // only in punctuation would collide.
                           std::string name = info.param.what;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

TEST(WadStack, TakesALumpFromTheLastWadThatHasItAndTheLastOfItsNameThere) {
  WadStack stack;
  EXPECT_TRUE(stack.Empty());
  stack.Add(ReadOk(WadBuilder().Lump("STCFN033", "iwad").Lump("PLAYPAL", "iwad palette").Bytes()));
  stack.Add(ReadOk(WadBuilder(false)
                       .Lump("STCFN033", "first pwad")
                       .Lump("STCFN033", "first pwad again")
                       .Bytes()));
  stack.Add(ReadOk(WadBuilder(false).Lump("STCFN034", "second pwad").Bytes()));
  EXPECT_FALSE(stack.Empty());
  // The middle WAD wins although it is not the last, since the last has no such lump; within it
  // the second entry beats the first.
  EXPECT_EQ(stack.Find("STCFN033"), "first pwad again");
  EXPECT_EQ(stack.Find("playpal"), "iwad palette");
  EXPECT_EQ(stack.Find("StCfN034"), "second pwad");
  EXPECT_FALSE(stack.Find("STCFN035"));
  EXPECT_FALSE(stack.Find("STCFN03"));
  EXPECT_FALSE(stack.Find(""));
}

// Names are found whatever the case on either side and wherever they sort among the others;
// a name asked for is cut to the directory's eight characters, and one holding a NUL (which
// no name in a directory does) finds nothing.
TEST(WadStack, FindsANameAmongManyByItsFirstEightCharactersInAnyCase) {
  WadBuilder iwad;
  for (int i = 0; i < 300; ++i)
    iwad.Lump("L" + std::to_string(1000 + i), "iwad " + std::to_string(i));
  iwad.Lump("stcfn036", "lower case");
  iwad.Lump("A", "short");
  WadBuilder pwad(false);
  // L1150 also stands in the IWAD, as "iwad 150". Overriding it must leave its neighbour L1149
  // alone.
  pwad.Lump("L1150", "pwad").Lump("ZZZZZZZZ", "last sorted");
  WadStack stack;
  stack.Add(ReadOk(iwad.Bytes()));
  stack.Add(ReadOk(pwad.Bytes()));
  stack.Add(ReadOk(WadBuilder(false).Lump("OTHER", "third").Bytes()));
  EXPECT_EQ(stack.Find("L1000"), "iwad 0");
  EXPECT_EQ(stack.Find("l1299"), "iwad 299");
  EXPECT_EQ(stack.Find("L1150"), "pwad");
  EXPECT_EQ(stack.Find("L1149"), "iwad 149");
  EXPECT_EQ(stack.Find("STCFN036"), "lower case");
  EXPECT_EQ(stack.Find("a"), "short");
  EXPECT_EQ(stack.Find("zzzzzzzz"), "last sorted");
  EXPECT_EQ(stack.Find("ZZZZZZZZZZ"), "last sorted");
  EXPECT_FALSE(stack.Find("AA"));
  // The explicit length keeps the NUL in the name; from the bare literal the view would end before
  // it and find the lump A.
  EXPECT_FALSE(stack.Find(std::string_view("A\0", 2)));
  EXPECT_FALSE(stack.Find("L130"));
}

// A file's bytes that note every range asked for, and fail for the ranges named.
class RecordingBytes final : public WadBytes {
 public:
  // A failure is matched by the range's starting offset alone, whatever size is asked for.
  RecordingBytes(std::string bytes, std::vector<std::int64_t> failingOffsets = {})
      : bytes_(std::move(bytes)), failing_(std::move(failingOffsets)) {}
  std::optional<std::string_view> Read(std::int64_t offset, std::int64_t size) const override {
    // Noted before the failure check, so that a failed attempt is logged as well.
    reads.emplace_back(offset, size);
    if (std::find(failing_.begin(), failing_.end(), offset) != failing_.end()) return std::nullopt;
    // The view points into `bytes_`, so it is good for as long as this object lives.
    return std::string_view(bytes_).substr(static_cast<std::size_t>(offset),
                                           static_cast<std::size_t>(size));
  }
  // Mutable because Read is const and the tests hold the object through a pointer to const.
  mutable std::vector<std::pair<std::int64_t, std::int64_t>> reads;

 private:
  std::string bytes_;
  std::vector<std::int64_t> failing_;
};

// The WAD as a file's reader makes it: the header and the directory from their bytes, the
// lumps from `file`.
Wad FromParts(const std::string& bytes, std::shared_ptr<const RecordingBytes> file) {
  WadError error;
  const auto size = static_cast<std::int64_t>(bytes.size());
  // The reader gets 12 bytes but the whole file's size, which it needs to judge whether the
  // directory fits.
  const std::optional<WadHeader> header = ReadWadHeader(bytes.substr(0, 12), size, error);
  EXPECT_TRUE(header) << error.text;
  // EXPECT_TRUE does not stop the function, and the header is dereferenced next.
  if (!header) return {};
  std::optional<Wad> wad =
      ReadWadDirectory(*header,
                       bytes.substr(static_cast<std::size_t>(header->directoryOffset),
                                    static_cast<std::size_t>(header->DirectorySize())),
                       size, std::move(file), error);
  EXPECT_TRUE(wad) << error.text;
  return wad ? std::move(*wad) : Wad{};
}

TEST(WadStack, ReadsOnlyTheLumpItFindsAndOnlyWhenAskedForIt) {
  const std::string iwadBytes = ThreeLumps().Bytes();
  const std::string pwadBytes =
      WadBuilder(false).Lump("STCFN033", "older").Lump("STCFN033", "newer").Bytes();
  // The PWAD's lump at 12 + 5 = 17 fails to be read.
  auto iwadFile = std::make_shared<const RecordingBytes>(iwadBytes);
  auto pwadFile = std::make_shared<const RecordingBytes>(pwadBytes, std::vector<std::int64_t>{17});
  WadStack stack;
  stack.Add(FromParts(iwadBytes, iwadFile));
  stack.Add(FromParts(pwadBytes, pwadFile));
  // Adding a WAD to the stack must not touch any lump's bytes.
  EXPECT_TRUE(iwadFile->reads.empty());
  EXPECT_TRUE(pwadFile->reads.empty());

  EXPECT_EQ(stack.Find("STCFN034"), "glyph\"");
  // The third lump starts after the header and two lumps: 12 + 7 + 6 = 25.
  const std::vector<std::pair<std::int64_t, std::int64_t>> third = {{25, 6}};
  EXPECT_EQ(iwadFile->reads, third);
  EXPECT_TRUE(pwadFile->reads.empty());

  // The last STCFN033 overrides the rest; it cannot be read, and none other is read for it.
  EXPECT_FALSE(stack.Find("STCFN033"));
  const std::vector<std::pair<std::int64_t, std::int64_t>> newer = {{17, 5}};
  EXPECT_EQ(pwadFile->reads, newer);
  EXPECT_EQ(iwadFile->reads, third);

  // A name in neither directory causes no read.
  EXPECT_FALSE(stack.Find("COLORMAP"));
  EXPECT_EQ(iwadFile->reads, third);
}

TEST(ReadWadDirectory, RefusesFewerBytesThanTheHeaderGivesIt) {
  const std::string bytes = ThreeLumps().Bytes();
  WadError error;
  const std::optional<WadHeader> header = ReadWadHeader(bytes.substr(0, 12), 79, error);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->DirectorySize(), 48);
  // The header passes, as it is told the full 79 bytes; the directory is then one byte short of 3
  // * 16 = 48. No byte source is needed for a directory that is refused.
  EXPECT_FALSE(ReadWadDirectory(*header, bytes.substr(31, 47), 79, nullptr, error));
  EXPECT_EQ(error.text, "the directory of 3 lumps is 47 bytes long, not 48");
}

}  // namespace
}  // namespace gameview
