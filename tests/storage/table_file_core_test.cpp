/*
 * Checks the table file reader and writer through listeners that keep their calls as lines of
 * text, with no entry table or user interface involved. Comparing those lists fixes both the
 * values passed on and the order of the calls. The functions that work on a file name and those
 * that work on bytes in memory are held to the same format, with TableFileImage giving the
 * expected bytes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "storage/table_file_format.h"
#include "storage/table_file_reader.h"
#include "storage/table_file_writer.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace storage {
namespace {

using support::TempDir;
using Events = std::vector<std::string>;

// Records the calls of the reader into a list of its own, as the format converter will.
class ListReader : public TableFileReadListener {
 public:
  void VersionTextRead(const std::string& versionText) override {
    events.push_back("version " + versionText);
  }
  // The return value decides whether the read goes on. Here 202 is the highest last entry
  // accepted, which means 203 texts, as entries are numbered from 0.
  bool LastEntryRead(int16_t lastEntry) override {
    events.push_back("last " + std::to_string(lastEntry));
    return lastEntry < 203;
  }
  void FirstCheatEntryRead(int16_t firstCheatEntry) override {
    events.push_back("cheat " + std::to_string(firstCheatEntry));
  }
  // The text is appended with its full length, so a zero byte inside it stays in the event and can
  // be compared.
  void TextRead(int entry, std::string text) override {
    events.push_back("text " + std::to_string(entry) + " " + text);
  }
  void ReadFailed() override { events.push_back("failed"); }

  Events events;
};

// Gives the answer fixed at construction to each question. The events show whether the writer
// asked before it started.
class ListWriter : public TableFileWriteListener {
 public:
  explicit ListWriter(bool replace) : replace_(replace) {}
  bool ConfirmReplace(const std::string&) override {
    events.push_back("confirm");
    return replace_;
  }
  void WritingStarted() override { events.push_back("started"); }
  void WriteFailed() override { events.push_back("failed"); }
  void CannotOpen() override { events.push_back("cannot open"); }

  Events events;

 private:
  bool replace_;
};

TEST(TableFileCore, WritesAndReadsAListOfTextsInFileOrder) {
  TempDir dir;
  // An empty text and one with a zero byte inside show that lengths come from the records and not
  // from a terminator. The explicit 3 is needed, as a plain literal would end at the zero byte.
  const std::vector<std::string> texts = {"zero", "", std::string("t\0o", 3)};
  ListWriter writer(true);
  EXPECT_EQ(WriteTableFile(dir.File("t.etf"), "DOOM 1.9", 2, texts, writer),
            TableWriteResult::kWritten);
  EXPECT_EQ(writer.events, (Events{"started"}));  // nothing to confirm for a new file
  EXPECT_EQ(support::ReadFileBytes(dir.File("t.etf")), TableFileImage("DOOM 1.9", 2, texts));

  ListReader reader;
  EXPECT_EQ(ReadTableFile(dir.File("t.etf"), reader), TableReadResult::kLoaded);
  EXPECT_EQ(reader.events, (Events{"version DOOM 1.9", "last 2", "cheat 2", "text 0 zero",
                                   "text 1 ", "text 2 " + texts[2]}));
}

TEST(TableFileCore, AnExistingFileIsConfirmedFirstAndADeclineWritesNothing) {
  TempDir dir;
  support::WriteFileBytes(dir.File("t.etf"), "old");
  ListWriter declining(false);
  EXPECT_EQ(WriteTableFile(dir.File("t.etf"), "V", 0, std::vector<std::string>{"a"}, declining),
            TableWriteResult::kDeclined);
  // No "started" after "confirm": the writer asks before it announces the write, so a decline has
  // nothing to undo.
  EXPECT_EQ(declining.events, (Events{"confirm"}));
  EXPECT_EQ(support::ReadFileBytes(dir.File("t.etf")), "old");

  ListWriter accepting(true);
  EXPECT_EQ(WriteTableFile(dir.File("t.etf"), "V", 0, std::vector<std::string>{"a"}, accepting),
            TableWriteResult::kWritten);
  EXPECT_EQ(accepting.events, (Events{"confirm", "started"}));
}

TEST(TableFileCore, ReaderResultsForTheListener) {
  TempDir dir;
  // 204 texts give a last entry number of 203, the lowest that ListReader refuses. The read then
  // ends at once, so neither "cheat" nor "text" events follow.
  support::WriteFileBytes(dir.File("big.etf"),
                          TableFileImage("V", 0, std::vector<std::string>(204, "x")));
  // The signature and one letter of a version text that has no terminating zero byte. The read
  // fails before there is a whole version text to pass on.
  support::WriteFileBytes(dir.File("short.etf"), "QLNETV");
  ListReader refused, failed, missing;
  EXPECT_EQ(ReadTableFile(dir.File("big.etf"), refused), TableReadResult::kNotATable);
  EXPECT_EQ(refused.events, (Events{"version V", "last 203"}));
  EXPECT_EQ(ReadTableFile(dir.File("short.etf"), failed), TableReadResult::kFailed);
  EXPECT_EQ(failed.events, (Events{"failed"}));
  EXPECT_EQ(ReadTableFile(dir.File("absent.etf"), missing), TableReadResult::kCannotOpen);
  EXPECT_TRUE(missing.events.empty());
}

// The read from bytes in memory gives what the read of a file of those bytes gives, event by
// event, whatever the bytes hold.
TEST(TableFileCore, ReadingBytesInMemoryIsReadingAFileOfThem) {
  const std::vector<std::string> texts = {"zero", "", std::string("t\0o", 3), "three"};
  const std::string image = TableFileImage("DOOM 1.9", 2, texts);
  std::string recordPastEnd = image;
  // The version text of 8 bytes puts the records at 18, so entry 1's is at 22. Its offset was 38
  // and becomes 127 in a file of 46 bytes. Entry 1 is empty, so the offset alone makes the record
  // bad.
  recordPastEnd[TableRecordOffset(8, 1)] = '\x7F';  // entry 1's text far outside the file
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"a whole table", image},
      {"cut inside the texts", image.substr(0, image.size() - 2)},
      {"cut inside the records", image.substr(0, TableRecordOffset(8, 2) + 1)},
      {"cut inside the version text", image.substr(0, 9)},
      {"a record past the end", recordPastEnd},
      {"too many entries", TableFileImage("V", 0, std::vector<std::string>(204, "x"))},
      {"another signature", "QLNETX" + image.substr(6)},
      {"nothing", ""},
  };
  TempDir dir;
  for (const auto& one : cases) {
    SCOPED_TRACE(one.name);
    support::WriteFileBytes(dir.File("t.etf"), one.bytes);
    // Each read has its own listener, because the order in which the two calls inside EXPECT_EQ
    // run is not fixed.
    ListReader fromFile, fromBytes;
    EXPECT_EQ(ReadTableFileBytes(one.bytes, fromBytes), ReadTableFile(dir.File("t.etf"), fromFile));
    EXPECT_EQ(fromBytes.events, fromFile.events);
  }
}

TEST(TableFileCore, WritingIntoBytesGivesTheFileOrRefusesATableTooBig) {
  const std::vector<std::string> texts = {"zero", "", "two"};
  ListWriter writer(true);
  std::string bytes;
  // The writer would agree to a replace, but with no file there is nothing to confirm and
  // "started" comes first.
  EXPECT_EQ(WriteTableFileBytes("DOOM 1.9", 2, texts, writer, bytes), TableWriteResult::kWritten);
  EXPECT_EQ(writer.events, (Events{"started"}));
  EXPECT_EQ(bytes, TableFileImage("DOOM 1.9", 2, texts));

  ListWriter refusing(true);
  std::string kept = "as it was";
  // 200 texts of 200 bytes are 40000 bytes, more than the signed 16-bit offsets of the format can
  // reach. The refusal comes after "started" and leaves the output string as it was.
  EXPECT_EQ(WriteTableFileBytes("V", 0, std::vector<std::string>(200, std::string(200, 'x')),
                                refusing, kept),
            TableWriteResult::kFailed);
  EXPECT_EQ(refusing.events, (Events{"started", "failed"}));
  EXPECT_EQ(kept, "as it was");
}

}  // namespace
}  // namespace storage
