/*
 * Reads an entry table with one algorithm, TableRead, working on a platform file or on bytes in
 * memory through two adapters with the same Read, Seek, Length and Close. Each piece goes to the
 * listener as soon as it is read, so the listener already holds the earlier ones when a later one
 * fails. After the header the reader alternates between a record and its text, seeking to the text
 * and back to the next record.
 */
#include "storage/table_file_reader.h"

#include "platform/file_services.h"
#include "storage/file_exists.h"
#include "storage/table_file_format.h"

namespace storage {
namespace {

using platform::FileResult;

// An open table file, read in order with seeks, as a platform file is.
class OpenFile {
 public:
  explicit OpenFile(platform::File& file) : file_(file) {}
  bool Read(std::size_t count, std::string& bytes) {
    return file_.Read(count, bytes) == FileResult::kOk;
  }
  bool Seek(int64_t offset) { return file_.Seek(offset) == FileResult::kOk; }
  bool Length(int64_t& length) const { return file_.Length(length) == FileResult::kOk; }
  bool Close() { return file_.Close() == FileResult::kOk; }

 private:
  platform::File& file_;
};

// The bytes of a table file in memory, read the same way; up to count bytes a read, as from
// a file, and nothing fails but a seek before the start.
class OpenBytes {
 public:
  explicit OpenBytes(std::string_view bytes) : bytes_(bytes) {}
  bool Read(std::size_t count, std::string& bytes) {
    // substr throws when its start lies past the end, which a seek can bring about, so that case
    // gives no bytes. With 10 bytes, a read of 4 at offset 8 gives 2, and ReadExactly then reports
    // the shortage.
    bytes = std::string(at_ < bytes_.size() ? bytes_.substr(at_, count) : std::string_view());
    at_ += bytes.size();
    return true;
  }
  bool Seek(int64_t offset) {
    if (offset < 0) return false;
    at_ = static_cast<std::size_t>(offset);
    return true;
  }
  bool Length(int64_t& length) const {
    length = static_cast<int64_t>(bytes_.size());
    return true;
  }
  bool Close() { return true; }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

// Open is OpenFile or OpenBytes. The object is held by reference and must outlive Run, as must the
// listener.
template <typename Open>
class TableRead {
 public:
  TableRead(TableFileReadListener& listener, Open& file) : listener_(listener), file_(file) {}

  TableReadResult Run() {
    std::string signature;
    // A plain Read instead of ReadExactly: a file shorter than the signature then fails the
    // comparison and counts as not a table, not as a file failure.
    if (!file_.Read(kTableFileSignature.size(), signature)) return Fail();
    if (signature != kTableFileSignature) return CloseAs(TableReadResult::kNotATable);

    std::string versionText;
    for (;;) {
      std::string byte;
      if (!ReadExactly(1, byte)) return Fail();
      if (byte[0] == '\0') break;
      versionText += byte;
      // Tested after the append, so 20 characters pass and the 21st ends the read. This also stops
      // the loop in a file without a zero byte.
      if (versionText.size() > kMaxTableVersionTextLength) {
        return CloseAs(TableReadResult::kNotATable);
      }
    }
    listener_.VersionTextRead(versionText);

    std::string number;
    if (!ReadExactly(2, number)) return Fail();
    const int16_t lastEntry = ReadInt16(number);
    if (!listener_.LastEntryRead(lastEntry)) return CloseAs(TableReadResult::kNotATable);
    if (!ReadExactly(2, number)) return Fail();
    listener_.FirstCheatEntryRead(ReadInt16(number));

    int64_t fileLength = 0;
    if (!file_.Length(fileLength)) return Fail();
    TableReadResult result = TableReadResult::kLoaded;
    for (int entry = 0; entry <= lastEntry; ++entry) {
      // The position to return to after the text, where the next record starts. With a 3-byte
      // version text, record 0 is at 13 and this is 17.
      const int64_t afterRecord =
          static_cast<int64_t>(TableRecordOffset(versionText.size(), entry) + kTableRecordSize);
      std::string record;
      if (!ReadExactly(kTableRecordSize, record)) return Fail();
      const int16_t offset = ReadInt16(record);
      const int16_t length = ReadInt16(std::string_view(record).substr(2));
      // A negative offset or length would read outside the file, as would one past its end.
      if (offset < 0 || length < 0 || int64_t{offset} + length > fileLength) {
        // A text may end exactly at the end of the file: in 25 bytes, offset 20 with length 5 is
        // read, with length 6 it stops here. Entries already delivered stay with the listener.
        result = TableReadResult::kRecordPastEnd;
        break;
      }
      std::string text;
      if (!file_.Seek(offset) || !ReadExactly(length, text)) return Fail();
      listener_.TextRead(entry, std::move(text));
      if (!file_.Seek(afterRecord)) return Fail();
    }
    // The loop's break also leads here, so the file is closed after a bad record too. A failing
    // close turns either result into kFailed.
    if (!file_.Close()) return Fail();
    return result;
  }

 private:
  // A file that ends inside a piece the reader needs whole is a failure.
  bool ReadExactly(std::size_t count, std::string& bytes) {
    return file_.Read(count, bytes) && bytes.size() == count;
  }

  TableReadResult CloseAs(TableReadResult result) {
    if (!file_.Close()) return Fail();
    return result;
  }

  // Every failure after opening ends here, so ReadFailed is called once per read. The result of
  // this Close is ignored, the failure being reported already.
  TableReadResult Fail() {
    listener_.ReadFailed();
    file_.Close();
    return TableReadResult::kFailed;
  }

  TableFileReadListener& listener_;
  Open& file_;
};

}  // namespace

TableReadResult ReadTableFile(const std::string& fileName, TableFileReadListener& listener) {
  if (!FileExists(fileName)) return TableReadResult::kCannotOpen;
  platform::File file;
  OpenFile open(file);
  // A missing file was answered above without a listener call, whereas one that exists but cannot
  // be opened is reported as a failure.
  if (platform::OpenForReadWrite(fileName, file) != FileResult::kOk) {
    listener.ReadFailed();
    file.Close();
    return TableReadResult::kFailed;
  }
  return TableRead(listener, open).Run();
}

TableReadResult ReadTableFileBytes(std::string_view bytes, TableFileReadListener& listener) {
  OpenBytes open(bytes);
  return TableRead(listener, open).Run();
}

}  // namespace storage
