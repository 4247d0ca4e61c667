/*
 * Connects the converter to the storage reader and writer through two listeners, which turn their
 * callbacks into table fields, console lines and yes/no answers. On reading, the declared last
 * entry sizes the text list before texts are stored in it. The storage results are then reduced to
 * what the conversion needs: an outcome for reading, a plain success flag for writing.
 */
#include "tools/tblconv/old_table_file.h"

#include <utility>

#include "storage/table_file_reader.h"
#include "storage/table_file_writer.h"
#include "tools/tblconv/conv_texts.h"
#include "tools/tblconv/old_numbering.h"

namespace tools::tblconv {
namespace {

// The converted table has one entry more, and both must fit their lists.
constexpr int16_t kMaxOldLastEntry = kConverterListCapacity - 2;

// Fills the caller's table as the callbacks arrive, so whatever was read before a failure stays in
// it.
class OldTableRead : public storage::TableFileReadListener {
 public:
  OldTableRead(OldTable& table, ConverterConsole& console) : table_(table), console_(console) {}

  void VersionTextRead(const std::string& versionText) override {
    table_.version = model::TableVersion(versionText);
    console_.PrintLine(std::string(kLoadingLine));
  }
  bool LastEntryRead(int16_t lastEntry) override {
    // A table without a single entry is no table, as for the other programs.
    if (lastEntry < 0 || lastEntry > kMaxOldLastEntry) return false;
    table_.lastEntry = lastEntry;
    // A last entry of 4 makes five empty texts; those the file never delivers stay empty.
    table_.texts.assign(static_cast<std::size_t>(lastEntry + 1), std::string());
    return true;
  }
  void FirstCheatEntryRead(int16_t firstCheatEntry) override {
    table_.firstCheatEntry = firstCheatEntry;
  }
  // The index is not checked here: it relies on LastEntryRead having accepted the count and on
  // entry lying within 0 to lastEntry.
  void TextRead(int entry, std::string text) override { table_.texts[entry] = std::move(text); }
  void ReadFailed() override { console_.PrintLine(ErrorLine(storage::kLoadFailedText)); }

 private:
  OldTable& table_;
  ConverterConsole& console_;
};

class NewTableWrite : public storage::TableFileWriteListener {
 public:
  explicit NewTableWrite(ConverterConsole& console) : console_(console) {}

  // The end of input counts as no, so a run without a user leaves the existing file alone.
  bool ConfirmReplace(const std::string& fileName) override {
    console_.PrintLine(fileName + std::string(kReplaceTargetEnd));
    return console_.WaitYesNo();
  }
  void WritingStarted() override { console_.PrintLine(std::string(kSavingLine)); }
  void WriteFailed() override { console_.PrintLine(ErrorLine(storage::kSaveFailedText)); }
  void CannotOpen() override { console_.PrintLine(ErrorLine(storage::kCannotOpenText)); }

 private:
  ConverterConsole& console_;
};

}  // namespace

storage::StorageOutcome ReadOldTable(const std::string& fileName, OldTable& table,
                                     ConverterConsole& console) {
  using storage::StorageOutcome;
  OldTableRead read(table, console);
  switch (storage::ReadTableFile(fileName, read)) {
    case storage::TableReadResult::kLoaded:
      return StorageOutcome::kLoaded;
    case storage::TableReadResult::kCannotOpen:
      return StorageOutcome::kCannotOpen;
    case storage::TableReadResult::kNotATable:
      return StorageOutcome::kNotRecognised;
    case storage::TableReadResult::kRecordPastEnd:
      return StorageOutcome::kRecordPastEnd;
    case storage::TableReadResult::kFailed:
      break;
  }
  // ReadFailed has printed the error line by now, so this outcome keeps the caller from printing
  // another.
  return StorageOutcome::kFailedAndReported;
}

bool WriteNewTable(const std::string& fileName, const std::string& versionText,
                   int16_t firstCheatEntry, std::span<const std::string> texts,
                   ConverterConsole& console) {
  NewTableWrite write(console);
  // A refused replacement and a failed write both give false. The caller passes firstCheatEntry
  // already moved up by one to match the split texts.
  return storage::WriteTableFile(fileName, versionText, firstCheatEntry, texts, write) ==
         storage::TableWriteResult::kWritten;
}

}  // namespace tools::tblconv
