/*
 * Checks the Windows file services by doing something through them and looking at the result by
 * another route, or the other way round: direct Win32 calls, the support helpers or a folder
 * listing. Every test works in its own TempDir, so the tests share no files there and can run in
 * any order. A File is handed to an opening call, which reports a FileResult, and is then read,
 * written or closed. The refusal tests check both the result and what is left behind: the File not
 * open, the contents unchanged, no stray file.
 */
#include <gtest/gtest.h>
#include <windows.h>
// The file services' names are also macros of <windows.h>.
#undef CreateFile
#undef DeleteFile
#undef ReplaceFile

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "platform/directory_listing.h"
#include "platform/file_services.h"
#include "support/file_bytes.h"
#include "support/special_files.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

// Converts in two passes: the first call has no buffer and only returns the length needed, the
// second fills it. The size is given explicitly, so no terminator is counted and embedded nulls
// are converted too. The four UTF-8 bytes of a character outside the basic plane become two wide
// units.
std::wstring Wide(const std::string& text) {
  const int size = static_cast<int>(text.size());
  std::wstring wide(
      static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0)),
      L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

// Written and read back through the wide calls, as another Windows program would.
void WriteWide(const std::string& name, const std::string& bytes) {
  // CREATE_ALWAYS empties a file that exists already, and share mode 0 keeps others from opening
  // it until CloseHandle.
  HANDLE handle = CreateFileW(Wide(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  // A fatal assertion leaves only this helper; the calling test carries on after it.
  ASSERT_NE(handle, INVALID_HANDLE_VALUE) << name;
  DWORD put = 0;
  WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr);
  CloseHandle(handle);
}

bool ExistsWide(const std::string& name) {
  return GetFileAttributesW(Wide(name).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Reads at most 65536 bytes. A failed open gives a text of its own, so that it cannot be mistaken
// for an empty file.
std::string ReadAll(const std::string& name) {
  File file;
  if (OpenForReading(name, file) != FileResult::kOk) return "(unopened)";
  std::string bytes;
  file.Read(1 << 16, bytes);
  return bytes;
}

// Names beyond code page 437 and the ANSI code page alike.
const std::vector<std::string> kUnicodeNames = {
    "caf\xC3\xA9.etf",                      // é
    "\xD0\xB4\xD1\x83\xD0\xBC.exe",         // Cyrillic
    "\xE5\x9C\xB0\xE7\x8B\xB1.etf",         // CJK
    "\xF0\x9F\x98\x80 beyond 16 bits.etf",  // outside the basic plane
};

TEST(WindowsFiles, UnicodeNamesAreUtf8InsideAndTheSameFilesOutside) {
  support::TempDir dir;
  for (const std::string& leaf : kUnicodeNames) {
    SCOPED_TRACE(leaf);
    const std::string name = dir.File(leaf);
    File file;
    ASSERT_EQ(CreateFile(name, file), FileResult::kOk);
    ASSERT_EQ(file.Write("made here"), FileResult::kOk);
    file.Close();
    EXPECT_TRUE(ExistsWide(name));
    // The suffix gives the second file a name of its own, so the read that follows cannot be met
    // by the file made above.
    WriteWide(name + ".2", "made there");
    EXPECT_EQ(ReadAll(name + ".2"), "made there");
  }
  std::vector<std::string> listed = RegularFileNames(dir.path());
  // Both lists are sorted before they are compared, so the order in which the folder is listed
  // does not matter. Four names with two files each make eight entries.
  std::sort(listed.begin(), listed.end());
  std::vector<std::string> expected;
  for (const std::string& leaf : kUnicodeNames) {
    expected.push_back(leaf);
    expected.push_back(leaf + ".2");
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(listed, expected);
}

// The file has 8 bytes, so 10 bytes asked for at offset 6 give only "gh", and offsets 8 and 100
// give nothing yet still succeed. Only the negative offset is a failure.
TEST(WindowsFiles, APositionedReadTakesItsBytesFromTheOffset) {
  support::TempDir dir;
  WriteWide(dir.File("a.bin"), "abcdefgh");
  File file;
  ASSERT_EQ(OpenForReading(dir.File("a.bin"), file), FileResult::kOk);
  struct Case {
    int64_t offset;
    std::size_t count;
    FileResult result;
    std::string bytes;
  };
  const Case cases[] = {
      {2, 3, FileResult::kOk, "cde"},
      {0, 8, FileResult::kOk, "abcdefgh"},
      {6, 10, FileResult::kOk, "gh"},
      {8, 1, FileResult::kOk, ""},
      {100, 4, FileResult::kOk, ""},
      {3, 0, FileResult::kOk, ""},
      {-1, 2, FileResult::kGeneralFailure, ""},
  };
  for (const Case& c : cases) {
    // Starting with text in the string shows that ReadAt replaces what is there, and empties it
    // when nothing is read or the call fails.
    std::string bytes = "left over";
    EXPECT_EQ(file.ReadAt(c.offset, c.count, bytes), c.result) << c.offset << " " << c.count;
    EXPECT_EQ(bytes, c.bytes) << c.offset << " " << c.count;
  }
}

TEST(WindowsFiles, NamesThatAreNoUtf8NameNoFile) {
  support::TempDir dir;
  File file;
  // The byte FF occurs in no valid UTF-8 text.
  EXPECT_EQ(CreateFile(dir.File("bad\xFF.etf"), file), FileResult::kPathNotFound);
  // The length 3 is needed to keep the null inside the string. A call taking a C string would stop
  // at it and see a name ending in "a".
  EXPECT_EQ(OpenForReading(dir.File(std::string("a\0b", 3)), file), FileResult::kPathNotFound);
  EXPECT_FALSE(file.IsOpen());
  EXPECT_TRUE(RegularFileNames(dir.path()).empty());
}

TEST(WindowsFiles, TheScanListsRegularFilesOnlyAndSkipsHiddenAndSystemOnes) {
  support::TempDir dir;
  for (const char* leaf : {"DOOM.EXE", "hidden.etf", "system.etf", "both.etf", "T.ETF"}) {
    support::WriteFileBytes(dir.File(leaf), "x");
  }
  // The folder has a table's extension, so only its being a folder can keep it off the list.
  ASSERT_TRUE(CreateDirectoryA(dir.File("FOLDER.ETF").c_str(), nullptr));
  SetFileAttributesA(dir.File("hidden.etf").c_str(), FILE_ATTRIBUTE_HIDDEN);
  SetFileAttributesA(dir.File("system.etf").c_str(), FILE_ATTRIBUTE_SYSTEM);
  SetFileAttributesA(dir.File("both.etf").c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
  support::WriteFileBytes(dir.File("RO.ETF"), "x");
  // The attribute is set after the contents are written, since it would refuse the write. Unlike
  // hidden and system files, a read-only file must still be listed.
  support::MakeReadOnly(dir.File("RO.ETF"));
  std::vector<std::string> listed = RegularFileNames(dir.path());
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<std::string>{"DOOM.EXE", "RO.ETF", "T.ETF"}));
  // The folder given with a final separator of either kind, or with backslashes throughout.
  std::string backslashed = dir.path() + "\\";
  std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
  for (const std::string& folder : {dir.path() + "/", backslashed}) {
    listed = RegularFileNames(folder);
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{"DOOM.EXE", "RO.ETF", "T.ETF"})) << folder;
  }
  // A folder that does not exist gives an empty list.
  EXPECT_TRUE(RegularFileNames(dir.File("missing")).empty());
}

// Reads and writes at an offset go through ReadFile and WriteFile with the offset given, no
// seek before them; a read at or past the end gives fewer bytes or none and is no failure.
TEST(WindowsFiles, PositionedReadsAndWritesNeedNoSeek) {
  support::TempDir dir;
  WriteWide(dir.File("a.bin"), "0123456789");
  File file;
  ASSERT_EQ(OpenForReadWrite(dir.File("a.bin"), file), FileResult::kOk);
  struct Case {
    int64_t offset;
    std::size_t count;
    const char* bytes;
  };
  // With 10 bytes in the file, a read of 5 at offset 8 gives "89", and reads at 10 and 50 give
  // nothing.
  for (const Case& read :
       {Case{3, 4, "3456"}, Case{8, 5, "89"}, Case{10, 3, ""}, Case{50, 2, ""}}) {
    std::string bytes = "stale";
    EXPECT_EQ(file.ReadAt(read.offset, read.count, bytes), FileResult::kOk) << read.offset;
    EXPECT_EQ(bytes, read.bytes) << read.offset;
  }
  EXPECT_EQ(file.WriteAt(2, "ab"), FileResult::kOk);
  // This write starts two bytes past the end, at 12 in a file of 10. Bytes 10 and 11 must read
  // back as zeros, and the file grows to 13 bytes.
  EXPECT_EQ(file.WriteAt(12, "Z"), FileResult::kOk);
  std::string bytes;
  EXPECT_EQ(file.ReadAt(1, 3, bytes), FileResult::kOk);
  EXPECT_EQ(bytes, "1ab");
  EXPECT_EQ(file.Close(), FileResult::kOk);
  ASSERT_EQ(OpenForReading(dir.File("a.bin"), file), FileResult::kOk);
  EXPECT_EQ(file.ReadAt(0, 20, bytes), FileResult::kOk);
  // The explicit length 13 keeps the two zeros and the Z in the expected string.
  EXPECT_EQ(bytes, std::string("01ab456789\0\0Z", 13));
}

TEST(WindowsFiles, TheReadOnlyAttributeRefusesEveryWriteButReading) {
  support::TempDir dir;
  const std::string name = dir.File("RO.ETF");
  support::WriteFileBytes(name, "kept");
  support::WriteFileBytes(dir.File("new.tmp"), "new");
  support::MakeReadOnly(name);
  File file;
  EXPECT_EQ(OpenForReadWrite(name, file), FileResult::kAccessDenied);
  EXPECT_EQ(CreateFile(name, file), FileResult::kAccessDenied);
  EXPECT_EQ(DeleteFile(name), FileResult::kAccessDenied);
  // CheckDeletable must give the same answer as the deletion itself.
  EXPECT_EQ(CheckDeletable(name), FileResult::kAccessDenied);
  EXPECT_EQ(ReplaceFile(dir.File("new.tmp"), name), FileResult::kAccessDenied);
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(ReadAll(name), "kept");
  // The refused replacement must not use up its source file either.
  EXPECT_TRUE(support::PathExists(dir.File("new.tmp")));
  // Renaming is allowed, and the attribute goes with the file.
  EXPECT_EQ(RenameFile(name, dir.File("RO.OLD")), FileResult::kOk);
  EXPECT_NE(GetFileAttributesA(dir.File("RO.OLD").c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
}

TEST(WindowsFiles, ReplacingPutsTheNewFileInPlaceAndLeavesNoTemporaryFile) {
  support::TempDir dir;
  const std::string name = dir.File("T.ETF");
  support::WriteFileBytes(name, "old table");
  File file;
  std::string temporary;
  ASSERT_EQ(CreateFileBeside(name, file, temporary), FileResult::kOk);
  // rfind with position 0 can only match at the start, so this checks that the temporary name
  // begins with the folder's path.
  EXPECT_EQ(temporary.rfind(dir.path(), 0), 0u) << temporary;
  ASSERT_EQ(file.Write("new table"), FileResult::kOk);
  // Closed before the replacement, because Windows refuses to move a file that is held open
  // without delete sharing.
  file.Close();
  EXPECT_EQ(ReplaceFile(temporary, name), FileResult::kOk);
  EXPECT_EQ(ReadAll(name), "new table");
  EXPECT_EQ(support::DirectoryNames(dir.path()), (std::vector<std::string>{"T.ETF"}));
}

TEST(WindowsFiles, ANewNameThatExistsAlreadyIsNotRenamedOnto) {
  support::TempDir dir;
  support::WriteFileBytes(dir.File("a.etf"), "a");
  support::WriteFileBytes(dir.File("b.etf"), "b");
  // Windows compares names without regard to case, so B.ETF is the existing b.etf. Both files must
  // keep their contents.
  EXPECT_EQ(RenameFile(dir.File("a.etf"), dir.File("B.ETF")), FileResult::kAccessDenied);
  EXPECT_EQ(ReadAll(dir.File("b.etf")), "b");
  EXPECT_EQ(ReadAll(dir.File("a.etf")), "a");
}

TEST(WindowsFiles, NamesInOtherLettersAndWithOtherSeparatorsAreTheSameFile) {
  support::TempDir dir;
  support::WriteFileBytes(dir.File("Doom.Exe"), "x");
  std::string backslashed = dir.File("DOOM.EXE");
  std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
  EXPECT_TRUE(SameFile(dir.File("Doom.Exe"), backslashed));
  // Both files hold the same byte, so SameFile cannot pass by comparing contents.
  support::WriteFileBytes(dir.File("other.exe"), "x");
  EXPECT_FALSE(SameFile(dir.File("Doom.Exe"), dir.File("other.exe")));
}

// A server end of a pipe that nobody ever writes to: reading it would wait for ever.
class SilentPipe {
 public:
  // A constructor returns no result, so made() has to be checked before the pipe is relied on.
  explicit SilentPipe(const std::string& name)
      : handle_(CreateNamedPipeA(name.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT, 4,
                                 512, 512, 0, nullptr)) {}
  ~SilentPipe() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  bool made() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

TEST(WindowsFiles, DevicesPipesAndConsolesAreRefusedWithoutWaiting) {
  support::TempDir dir;
  // The process id keeps test programs running at the same time from using the same pipe name.
  const std::string pipe = "\\\\.\\pipe\\quill-test-" + std::to_string(GetCurrentProcessId());
  SilentPipe server(pipe);
  ASSERT_TRUE(server.made());
  // A device name counts with an extension, in lower case, inside a folder or with a space before
  // the dot, as in "nul .etf".
  const std::vector<std::string> names = {
      pipe,
      "CON",
      "con.etf",
      "NUL",
      dir.File("nul"),
      "AUX",
      "PRN",
      "COM1",
      "lpt2.exe",
      "CONIN$",
      "CONOUT$",
      "\\\\.\\NUL",
      "\\\\.\\COM1",
      "\\\\?\\pipe\\x",
      "nul .etf",
  };
  // The checks collect their findings in a string instead of using EXPECT, so the outcome comes
  // back as the child's answer. An empty answer means that no name was let through.
  const std::string answer = support::RunInChild(20, [&] {
    std::string found;
    for (const std::string& name : names) {
      File file;
      if (OpenForReading(name, file) != FileResult::kAccessDenied) found += name + " read; ";
      if (OpenForReadWrite(name, file) != FileResult::kAccessDenied) found += name + " written; ";
      if (CreateFile(name, file) != FileResult::kAccessDenied) found += name + " created; ";
      // Any refusal will do for deletion, while opening and creating must say kAccessDenied.
      if (DeleteFile(name) == FileResult::kOk) found += name + " deleted; ";
      if (!NamesNonRegularFile(name)) found += name + " not named a device; ";
      if (file.IsOpen()) found += name + " left open; ";
    }
    return found;
  });
  EXPECT_EQ(answer, "");
  // File names that merely hold a device's name are files.
  for (const char* leaf : {"CONSOLE.ETF", "NULL.EXE", "COM10.ETF", "AUXILIARY", "LPT.ETF"}) {
    // A device name must match whole: COM10 has a digit too many, LPT has none, and CONSOLE only
    // begins like CON.
    support::WriteFileBytes(dir.File(leaf), "x");
    EXPECT_EQ(ReadAll(dir.File(leaf)), "x") << leaf;
    EXPECT_FALSE(NamesNonRegularFile(dir.File(leaf))) << leaf;
  }
}

TEST(WindowsFiles, FoldersAreRefusedAndLeftAlone) {
  support::TempDir dir;
  ASSERT_TRUE(CreateDirectoryA(dir.File("T.ETF").c_str(), nullptr));
  support::WriteFileBytes(dir.File("plain"), "plain");
  File file;
  // Any failure is accepted for opening a folder; the rename and replacements below must give
  // kAccessDenied, with the folder as source or as target.
  EXPECT_NE(OpenForReading(dir.File("T.ETF"), file), FileResult::kOk);
  EXPECT_EQ(RenameFile(dir.File("T.ETF"), dir.File("T.OLD")), FileResult::kAccessDenied);
  EXPECT_EQ(ReplaceFile(dir.File("plain"), dir.File("T.ETF")), FileResult::kAccessDenied);
  EXPECT_EQ(ReplaceFile(dir.File("T.ETF"), dir.File("plain")), FileResult::kAccessDenied);
  EXPECT_TRUE(NamesNonRegularFile(dir.File("T.ETF")));
  EXPECT_FALSE(NamesNonRegularFile(dir.File("plain")));
  EXPECT_TRUE(support::StillSpecial(support::SpecialKind::kDirectory, dir.File("T.ETF")));
  EXPECT_EQ(ReadAll(dir.File("plain")), "plain");
}

}  // namespace
}  // namespace platform
