#include "storage/table_file_reader.h"

#include "platform/file_services.h"
#include "storage/file_exists.h"
#include "storage/table_file_format.h"

namespace storage {
namespace {

using platform::FileResult;

class TableRead {
 public:
  explicit TableRead(TableFileReadListener& listener) : listener_(listener) {}

  TableReadResult Run(const std::string& fileName) {
    if (!FileExists(fileName)) return TableReadResult::kCannotOpen;
    if (platform::OpenForReadWrite(fileName, file_) != FileResult::kOk) return Fail();
    std::string signature;
    if (file_.Read(kTableFileSignature.size(), signature) != FileResult::kOk) return Fail();
    if (signature != kTableFileSignature) return CloseAs(TableReadResult::kNotATable);

    std::string versionText;
    for (;;) {
      std::string byte;
      if (!ReadExactly(1, byte)) return Fail();
      if (byte[0] == '\0') break;
      versionText += byte;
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
    if (file_.Length(fileLength) != FileResult::kOk) return Fail();
    TableReadResult result = TableReadResult::kLoaded;
    for (int entry = 0; entry <= lastEntry; ++entry) {
      const int64_t afterRecord =
          static_cast<int64_t>(TableRecordOffset(versionText.size(), entry) + kTableRecordSize);
      std::string record;
      if (!ReadExactly(kTableRecordSize, record)) return Fail();
      const int16_t offset = ReadInt16(record);
      const int16_t length = ReadInt16(std::string_view(record).substr(2));
      // A negative offset or length would read outside the file, as would one past its end.
      if (offset < 0 || length < 0 || int64_t{offset} + length > fileLength) {
        result = TableReadResult::kRecordPastEnd;
        break;
      }
      std::string text;
      if (file_.Seek(offset) != FileResult::kOk || !ReadExactly(length, text)) return Fail();
      listener_.TextRead(entry, std::move(text));
      if (file_.Seek(afterRecord) != FileResult::kOk) return Fail();
    }
    if (file_.Close() != FileResult::kOk) return Fail();
    return result;
  }

 private:
  // A file that ends inside a piece the reader needs whole is a failure.
  bool ReadExactly(std::size_t count, std::string& bytes) {
    return file_.Read(count, bytes) == FileResult::kOk && bytes.size() == count;
  }

  TableReadResult CloseAs(TableReadResult result) {
    if (file_.Close() != FileResult::kOk) return Fail();
    return result;
  }

  TableReadResult Fail() {
    listener_.ReadFailed();
    file_.Close();
    return TableReadResult::kFailed;
  }

  TableFileReadListener& listener_;
  platform::File file_;
};

}  // namespace

TableReadResult ReadTableFile(const std::string& fileName, TableFileReadListener& listener) {
  return TableRead(listener).Run(fileName);
}

}  // namespace storage
