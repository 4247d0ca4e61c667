#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Results of the file services, numbered like the DOS error codes. No service throws.
enum class FileResult : int {
  kOk = 0,
  kFileNotFound = 2,
  kPathNotFound = 3,
  kTooManyOpenFiles = 4,
  kAccessDenied = 5,
  kInvalidHandle = 6,
  kNotEnoughMemory = 8,
  kNotSameDevice = 17,
  kWriteFault = 29,
  kReadFault = 30,
  kGeneralFailure = 31,
  kDiskFull = 39,
  kFileExists = 80,
};

inline int ResultCode(FileResult result) {
  return static_cast<int>(result);
}

// An open file; closes itself when it goes out of scope. A file is read-only, as the DOS
// attribute was, when it is a regular file whose permission bits grant write access to
// nobody; the read-write open refuses it for every user, root included.
//
// Only regular files are files here: a name that leads to a FIFO, a socket, a device or a
// directory is refused at once (access denied) by every open, create, rename, replace and
// delete, which never wait and never act on such a thing.
class File {
 public:
  File() = default;
  ~File();
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;

  bool IsOpen() const { return descriptor_ >= 0; }

  // Moves to a 0-based absolute byte offset; a position past the end is allowed.
  FileResult Seek(int64_t offset);
  // Up to count bytes from the current position into bytes (replacing what it held). Fewer
  // bytes, or none, at the end of the file is no failure.
  FileResult Read(std::size_t count, std::string& bytes);
  // The whole buffer at the current position, or a failure.
  FileResult Write(std::string_view bytes);
  // Read and Write at a 0-based absolute offset (ReadAt's bytes as Read gives them), each by
  // positioned calls with no seek before them, so that a reader of scattered parts of a file
  // makes one call for each. Where the current position is afterwards is left open (the
  // backends differ): a Read or Write that follows one of these seeks first.
  FileResult ReadAt(int64_t offset, std::size_t count, std::string& bytes);
  FileResult WriteAt(int64_t offset, std::string_view bytes);
  FileResult Length(int64_t& length) const;
  // Closes even when it reports a failure; closing a closed file does nothing.
  FileResult Close();

 private:
  friend FileResult AdoptDescriptor(int descriptor, File& file);
  int descriptor_ = -1;
};

FileResult OpenForReading(const std::string& name, File& file);
// Reading and writing, never creating or truncating; fails for a read-only file.
FileResult OpenForReadWrite(const std::string& name, File& file);
// Creates the file, or empties an existing one that is not read-only.
FileResult CreateFile(const std::string& name, File& file);
// Creates a new empty file in the directory of besideName, under a name of its own that it
// gives back, for writing a file completely before it replaces besideName.
FileResult CreateFileBeside(const std::string& besideName, File& file, std::string& temporaryName);
// Fails for a read-only file.
FileResult DeleteFile(const std::string& name);
// Success when DeleteFile would be allowed to remove the file; changes nothing.
FileResult CheckDeletable(const std::string& name);
// Renames a file; fails when the new name exists already. A read-only file may be renamed
// and keeps its permissions.
FileResult RenameFile(const std::string& from, const std::string& to);
// Puts the file from in the place of the file to in one step; fails, changing nothing, when
// to is a read-only file.
FileResult ReplaceFile(const std::string& from, const std::string& to);
// True when the name exists and leads to something other than a regular file (a FIFO, a
// socket, a device, a directory), which no service here opens, renames or deletes.
bool NamesNonRegularFile(const std::string& name);
// True when both names exist and lead to the same file (one name, a link, or the same name
// in other letter case on a file system that ignores case).
bool SameFile(const std::string& first, const std::string& second);

}  // namespace platform
