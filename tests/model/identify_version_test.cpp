/*
 * Checks how a game version is recognised from four signature bytes at a fixed offset for each
 * version. IdentifyVersion goes through the versions in table order, skips those whose signature
 * would not fit into the file, and stops at the first match. An in-memory ByteSource stands for
 * the file and logs the offsets read, so that the tests can check the order and number of reads as
 * well as the answer. The table's own constants are checked at the end.
 */
#include "model/identify_version.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace model {
namespace {

// A file of a given length that holds chosen bytes at chosen offsets and zeros elsewhere,
// remembering every read.
class SparseFile : public ByteSource {
 public:
  explicit SparseFile(int64_t length) : length_(length) {}
  // A second piece at the same offset replaces the first.
  void Put(int64_t offset, const std::string& bytes) { content_[offset] = bytes; }
  void FailReads() { failReads_ = true; }
  void FailLength() { failLength_ = true; }

  bool Length(int64_t& length) override {
    // The length is set even on failure, so only the return value tells the caller that it failed.
    length = length_;
    return !failLength_;
  }
  bool ReadAt(int64_t offset, std::size_t count, std::string& bytes) override {
    // Logged before the failure check, so a failing read is counted too.
    reads.push_back(offset);
    if (failReads_) return false;
    bytes.clear();
    // A read past the end gives fewer bytes and still succeeds: 4 bytes at 676536 in a file of
    // 676539 bytes come back as 3.
    for (int64_t at = offset; at < offset + static_cast<int64_t>(count) && at < length_; ++at) {
      char byte = 0;
      for (const auto& [start, piece] : content_) {
        if (at >= start && at < start + static_cast<int64_t>(piece.size()))
          byte = piece[at - start];
      }
      bytes.push_back(byte);
    }
    return true;
  }

  std::vector<int64_t> reads;

 private:
  int64_t length_;
  std::map<int64_t, std::string> content_;
  bool failReads_ = false;
  bool failLength_ = false;
};

std::string VersionName(const Identification& identification) {
  // Copies the name into a string, with a word of its own for no match so that one comparison
  // covers both outcomes.
  return identification.version ? std::string(identification.version->name) : "none";
}

TEST(IdentifyVersion, SignatureAtEachProbeOffsetNamesItsVersion) {
  struct Case {
    int64_t length;
    std::vector<int64_t> signatures;
    std::string expected;
  };
  const Case cases[] = {
      {676540, {676536}, "DOOM 1.666"},  // ends right after the signature
      {676539, {676536}, "none"},        // one byte too short: the candidate is skipped
      {700000, {699408}, "DOOM 1.9"},
      {710000, {704796}, "ULTIMATE DOOM 1.9"},
      {710000, {676536, 704796}, "DOOM 1.666"},  // the first in the fixed order wins
      {710000, {699408, 704796}, "DOOM 1.9"},
      {704799, {704796}, "none"},
      {710000, {}, "none"},
  };
  for (const Case& c : cases) {
    SparseFile file(c.length);
    for (int64_t offset : c.signatures) file.Put(offset, "fuck");
    // The signature needs 4 bytes, so the shortest file for offset 676536 has 676540 bytes.
    const Identification result = IdentifyVersion(file);
    EXPECT_FALSE(result.readFailed);
    EXPECT_EQ(VersionName(result), c.expected) << "length " << c.length;
  }
}

TEST(IdentifyVersion, OnlyTheExactFourBytesMatch) {
  for (const std::string probe : {"FUCK", "Fuck", "fucx", "fucK", "xuck"}) {
    SparseFile file(676540);
    file.Put(676536, probe);
    EXPECT_FALSE(IdentifyVersion(file).version) << probe;
  }
}

TEST(IdentifyVersion, ReadsOnlyTheProbeOffsetsUpToTheFirstMatch) {
  SparseFile file(720000);
  file.Put(699408, "fuck");
  EXPECT_EQ(VersionName(IdentifyVersion(file)), "DOOM 1.9");
  // The probe at 704796 is missing because the match at 699408 ended the search.
  EXPECT_EQ(file.reads, (std::vector<int64_t>{676536, 699408}));

  SparseFile shortFile(676539);
  EXPECT_FALSE(IdentifyVersion(shortFile).version);
  // The length alone rules out all three candidates, so nothing is read.
  EXPECT_TRUE(shortFile.reads.empty());

  SparseFile unknown(720000);
  EXPECT_FALSE(IdentifyVersion(unknown).version);
  EXPECT_EQ(unknown.reads, (std::vector<int64_t>{676536, 699408, 704796}));
}

TEST(IdentifyVersion, ReadFailuresReachTheCaller) {
  SparseFile failingRead(720000);
  failingRead.FailReads();
  // A failed read is reported apart from an unknown version, which leaves readFailed false.
  EXPECT_TRUE(IdentifyVersion(failingRead).readFailed);

  SparseFile failingLength(720000);
  failingLength.FailLength();
  EXPECT_TRUE(IdentifyVersion(failingLength).readFailed);
}

TEST(GameVersion, ConstantsInTheFixedOrder) {
  ASSERT_EQ(kGameVersions.size(), 3u);
  EXPECT_EQ(kGameVersions[0].name, "DOOM 1.666");
  EXPECT_EQ(kGameVersions[1].name, "DOOM 1.9");
  EXPECT_EQ(kGameVersions[2].name, "ULTIMATE DOOM 1.9");
  const auto v19 = FindGameVersion("DOOM 1.9");
  ASSERT_TRUE(v19);
  EXPECT_EQ(v19->probeOffset, 699408);
  EXPECT_EQ(v19->lastEntry, 184);
  EXPECT_EQ(v19->firstCheatEntry, 168);
  EXPECT_EQ(v19->EntryCount(), 185);
  for (const GameVersion& version : kGameVersions) {
    // Every version's cheat entries are its last 17.
    EXPECT_EQ(version.lastEntry - version.firstCheatEntry + 1, 17) << version.name;
  }
  // The lookup is exact in case and gives an empty optional for a name it does not know.
  EXPECT_FALSE(FindGameVersion("doom 1.9"));
  EXPECT_FALSE(FindGameVersion("NO DOOM ENTRY TABLE LOADED"));
  EXPECT_FALSE(FindGameVersion(""));
}

}  // namespace
}  // namespace model
