/*
 * Exercises file access through File objects and free functions that mostly report their outcome
 * as a FileResult. Each test works on real files in a TempDir of its own, and several read the
 * bytes back from disk to show that a refused call changed nothing. An open call fills the
 * caller's File, which then serves reads and writes until Close or its destructor releases it.
 */
#include "platform/file_services.h"

#include <gtest/gtest.h>

#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

using support::TempDir;

TEST(FileServices, OpeningAMissingFileTellsFileFromPath) {
  TempDir dir;
  File file;
  EXPECT_EQ(OpenForReading(dir.File("absent.exe"), file), FileResult::kFileNotFound);
  EXPECT_EQ(OpenForReadWrite(dir.File("absent.exe"), file), FileResult::kFileNotFound);
  // Here the directory nodir is missing too, which turns the answer from kFileNotFound into
  // kPathNotFound.
  EXPECT_EQ(OpenForReading(dir.File("nodir/absent.exe"), file), FileResult::kPathNotFound);
  EXPECT_FALSE(file.IsOpen());
  EXPECT_FALSE(support::PathExists(dir.File("absent.exe")));
}

TEST(FileServices, ReadWriteOpenNeitherCreatesNorTruncates) {
  TempDir dir;
  support::WriteFileBytes(dir.File("a.bin"), "0123456789");
  File file;
  ASSERT_EQ(OpenForReadWrite(dir.File("a.bin"), file), FileResult::kOk);
  int64_t length = 0;
  EXPECT_EQ(file.Length(length), FileResult::kOk);
  EXPECT_EQ(length, 10);
  EXPECT_EQ(file.Seek(3), FileResult::kOk);
  EXPECT_EQ(file.Write("ab"), FileResult::kOk);
  EXPECT_EQ(file.Close(), FileResult::kOk);
  EXPECT_EQ(support::ReadFileBytes(dir.File("a.bin")), "012ab56789");
}

TEST(FileServices, ReadingAtTheEndGivesFewerBytesWithoutFailing) {
  TempDir dir;
  support::WriteFileBytes(dir.File("a.bin"), "abcdef");
  File file;
  ASSERT_EQ(OpenForReading(dir.File("a.bin"), file), FileResult::kOk);
  std::string bytes;
  ASSERT_EQ(file.Seek(4), FileResult::kOk);
  EXPECT_EQ(file.Read(10, bytes), FileResult::kOk);
  EXPECT_EQ(bytes, "ef");
  // Seeking past the six bytes is no error; the read that follows gives kOk and empties the text,
  // which still held "ef".
  ASSERT_EQ(file.Seek(100), FileResult::kOk);
  EXPECT_EQ(file.Read(4, bytes), FileResult::kOk);
  EXPECT_EQ(bytes, "");
}

// A positioned read needs no seek before it: inside the file, across its end, past it; a
// positioned write changes just its bytes, and one past the end leaves zeros between.
TEST(FileServices, PositionedReadsAndWritesNeedNoSeek) {
  TempDir dir;
  support::WriteFileBytes(dir.File("a.bin"), "0123456789");
  File file;
  ASSERT_EQ(OpenForReadWrite(dir.File("a.bin"), file), FileResult::kOk);
  struct Case {
    int64_t offset;
    std::size_t count;
    const char* bytes;
  };
  for (const Case& read : {Case{3, 4, "3456"}, Case{0, 1, "0"}, Case{8, 5, "89"}, Case{10, 3, ""},
                           Case{50, 2, ""}, Case{6, 0, ""}}) {
    // Filled beforehand so that a read giving no bytes must be seen to clear it, as at offset 10,
    // the end of the ten bytes.
    std::string bytes = "stale";
    EXPECT_EQ(file.ReadAt(read.offset, read.count, bytes), FileResult::kOk) << read.offset;
    EXPECT_EQ(bytes, read.bytes) << read.offset;
  }
  std::string bytes = "stale";
  EXPECT_EQ(file.ReadAt(-1, 2, bytes), FileResult::kGeneralFailure);
  EXPECT_EQ(bytes, "");
  EXPECT_EQ(file.WriteAt(2, "ab"), FileResult::kOk);
  EXPECT_EQ(file.WriteAt(12, "Z"), FileResult::kOk);
  EXPECT_EQ(file.WriteAt(-1, "x"), FileResult::kGeneralFailure);
  EXPECT_EQ(file.ReadAt(1, 3, bytes), FileResult::kOk);
  EXPECT_EQ(bytes, "1ab");
  EXPECT_EQ(file.Close(), FileResult::kOk);
  // The write at offset 12 leaves bytes 10 and 11 as zeros, so the file has 13 bytes; the length
  // is spelled out because the literal would otherwise end at its first zero byte.
  EXPECT_EQ(support::ReadFileBytes(dir.File("a.bin")), std::string("01ab456789\0\0Z", 13));
  bytes = "stale";
  // After Close the positioned calls give kInvalidHandle, and the failed read still empties its
  // text.
  EXPECT_EQ(file.ReadAt(0, 1, bytes), FileResult::kInvalidHandle);
  EXPECT_EQ(bytes, "");
  EXPECT_EQ(file.WriteAt(0, "x"), FileResult::kInvalidHandle);
}

TEST(FileServices, ReadOnlyFilesRefuseWritingAndDeletingButNotReadingOrRenaming) {
  TempDir dir;
  const std::string name = dir.File("ro.etf");
  support::WriteFileBytes(name, "keep");
  support::MakeReadOnly(name);
  // Taken after MakeReadOnly, so the comparison after the rename shows that the file keeps its
  // read-only mode.
  const unsigned permissions = support::PermissionBits(name);
  File file;
  EXPECT_EQ(OpenForReadWrite(name, file), FileResult::kAccessDenied);
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(CreateFile(name, file), FileResult::kAccessDenied);
  // POSIX lets a read-only file be unlinked when its directory is writable, so this refusal is a
  // rule of DeleteFile itself, and CheckDeletable must give the same answer.
  EXPECT_EQ(DeleteFile(name), FileResult::kAccessDenied);
  EXPECT_EQ(CheckDeletable(name), FileResult::kAccessDenied);
  EXPECT_EQ(OpenForReading(name, file), FileResult::kOk);
  file.Close();
  EXPECT_EQ(support::ReadFileBytes(name), "keep");

  EXPECT_EQ(RenameFile(name, dir.File("ro.old")), FileResult::kOk);
  EXPECT_FALSE(support::PathExists(name));
  EXPECT_EQ(support::PermissionBits(dir.File("ro.old")), permissions);
  EXPECT_EQ(support::ReadFileBytes(dir.File("ro.old")), "keep");
}

TEST(FileServices, DeleteAndRename) {
  TempDir dir;
  support::WriteFileBytes(dir.File("a"), "A");
  support::WriteFileBytes(dir.File("b"), "B");
  // A plain POSIX rename would silently replace b; RenameFile refuses, and a is still there for
  // the deletion below.
  EXPECT_EQ(RenameFile(dir.File("a"), dir.File("b")), FileResult::kAccessDenied);  // b exists
  EXPECT_EQ(support::ReadFileBytes(dir.File("b")), "B");
  EXPECT_EQ(RenameFile(dir.File("missing"), dir.File("c")), FileResult::kFileNotFound);
  EXPECT_EQ(CheckDeletable(dir.File("a")), FileResult::kOk);
  EXPECT_EQ(DeleteFile(dir.File("a")), FileResult::kOk);
  EXPECT_FALSE(support::PathExists(dir.File("a")));
  EXPECT_EQ(DeleteFile(dir.File("a")), FileResult::kFileNotFound);
}

TEST(FileServices, ReplaceRefusesAReadOnlyTargetAndChangesNothing) {
  TempDir dir;
  support::WriteFileBytes(dir.File("new"), "NEW");
  support::WriteFileBytes(dir.File("old"), "OLD");
  support::MakeReadOnly(dir.File("old"));
  EXPECT_EQ(ReplaceFile(dir.File("new"), dir.File("old")), FileResult::kAccessDenied);
  EXPECT_EQ(support::ReadFileBytes(dir.File("old")), "OLD");
  EXPECT_EQ(support::ReadFileBytes(dir.File("new")), "NEW");

  support::WriteFileBytes(dir.File("plain"), "PLAIN");
  EXPECT_EQ(ReplaceFile(dir.File("new"), dir.File("plain")), FileResult::kOk);
  EXPECT_EQ(support::ReadFileBytes(dir.File("plain")), "NEW");
  EXPECT_FALSE(support::PathExists(dir.File("new")));
}

TEST(FileServices, FilesCreatedBesideAnotherAreNewAndInItsDirectory) {
  TempDir dir;
  File first, second;
  std::string firstName, secondName;
  ASSERT_EQ(CreateFileBeside(dir.File("table.etf"), first, firstName), FileResult::kOk);
  ASSERT_EQ(CreateFileBeside(dir.File("table.etf"), second, secondName), FileResult::kOk);
  EXPECT_NE(firstName, secondName);
  EXPECT_EQ(firstName.rfind(dir.path() + "/", 0), 0u);
  EXPECT_TRUE(support::PathExists(firstName));
  // The name passed in only tells where to create: table.etf need not exist and is not created.
  EXPECT_FALSE(support::PathExists(dir.File("table.etf")));
}

TEST(FileServices, AWriteBeyondTheFileSizeLimitFailsInsteadOfEndingTheProgram) {
  TempDir dir;
  File file;
  ASSERT_EQ(CreateFile(dir.File("big"), file), FileResult::kOk);
  // On POSIX a write past the limit raises SIGXFSZ, which by default ends the process. Here 5000
  // bytes meet a limit of 1000, and the call has to return a failure instead; the test leaves open
  // which one.
  support::FileSizeLimit limit(1000);
  EXPECT_NE(file.Write(std::string(5000, 'x')), FileResult::kOk);
}

TEST(FileServices, ClosedOnDestruction) {
  TempDir dir;
  support::WriteFileBytes(dir.File("a"), "A");
  // Far more opens than a process may hold at once.
  for (int i = 0; i < 5000; ++i) {
    // Leaves scope on each pass without Close, so the destructor must release the descriptor or a
    // later open would fail.
    File file;
    ASSERT_EQ(OpenForReading(dir.File("a"), file), FileResult::kOk) << i;
  }
  File moved;
  {
    File file;
    ASSERT_EQ(OpenForReading(dir.File("a"), file), FileResult::kOk);
    // The move leaves file empty, so its destructor at the end of the block must not close what
    // moved now holds. Closing moved twice below is allowed and gives kOk both times.
    moved = std::move(file);
    EXPECT_FALSE(file.IsOpen());
  }
  EXPECT_TRUE(moved.IsOpen());
  EXPECT_EQ(moved.Close(), FileResult::kOk);
  EXPECT_EQ(moved.Close(), FileResult::kOk);
}

TEST(FileServices, DirectoriesAreNoFiles) {
  TempDir dir;
  File file;
  // POSIX itself allows a directory to be opened for reading, so kAccessDenied here is a rule of
  // OpenForReading.
  EXPECT_EQ(OpenForReading(dir.path(), file), FileResult::kAccessDenied);
  EXPECT_EQ(OpenForReadWrite(dir.path(), file), FileResult::kAccessDenied);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// The name prompts accept byte 0 (CTRL+X); a name holding it must not act on the file whose
// name ends before it.
TEST(FileServices, ANameHoldingAZeroByteNamesNoFile) {
  using namespace std::string_literals;
  TempDir dir;
  support::WriteFileBytes(dir.File("table.etf"), "kept");
  // The s suffix keeps the zero byte in the string; a C call given its c_str would see just
  // table.etf, a file that exists.
  const std::string cut = dir.File("table.etf") + "\0.bak"s;
  File file;
  EXPECT_EQ(OpenForReading(cut, file), FileResult::kPathNotFound);
  EXPECT_EQ(OpenForReadWrite(cut, file), FileResult::kPathNotFound);
  EXPECT_EQ(CreateFile(cut, file), FileResult::kPathNotFound);
  std::string temporary;
  EXPECT_EQ(CreateFileBeside(cut, file, temporary), FileResult::kPathNotFound);
  EXPECT_EQ(DeleteFile(cut), FileResult::kPathNotFound);
  // Here the zero byte is in the new name; taken as a C string, it would rename the file to x.
  EXPECT_EQ(RenameFile(dir.File("table.etf"), dir.File("x") + "\0"s), FileResult::kPathNotFound);
  EXPECT_EQ(ReplaceFile(cut, dir.File("other.etf")), FileResult::kPathNotFound);
  EXPECT_FALSE(SameFile(cut, dir.File("table.etf")));
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(support::ReadFileBytes(dir.File("table.etf")), "kept");
  // With table.etf as the sole entry, neither x, other.etf nor a temporary file was left behind.
  EXPECT_EQ(support::DirectoryNames(dir.path()), std::vector<std::string>{"table.etf"});
}

}  // namespace
}  // namespace platform
