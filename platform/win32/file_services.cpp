#include "platform/file_services.h"

#include <windows.h>
// The names of the file services are also macros of <windows.h> for its own functions.
#undef CreateFile
#undef DeleteFile
#undef ReplaceFile

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/temporary_name.h"
#include "platform/win32/wide_text.h"

namespace platform {
namespace {

// A File keeps its Windows handle in its descriptor: Windows keeps handle values within 32
// bits so that they can be passed between 32-bit and 64-bit processes, and no handle is -1.
HANDLE HandleOf(int descriptor) {
  return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(descriptor));
}
int DescriptorOf(HANDLE handle) {
  return static_cast<int>(reinterpret_cast<std::intptr_t>(handle));
}

// The Windows error codes below 90 are the DOS codes themselves.
FileResult ResultOfError(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
      return FileResult::kFileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY:
      return FileResult::kPathNotFound;
    case ERROR_TOO_MANY_OPEN_FILES:
      return FileResult::kTooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
    case ERROR_CURRENT_DIRECTORY:
    case ERROR_PIPE_BUSY:
      return FileResult::kAccessDenied;
    case ERROR_INVALID_HANDLE:
      return FileResult::kInvalidHandle;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return FileResult::kNotEnoughMemory;
    case ERROR_NOT_SAME_DEVICE:
      return FileResult::kNotSameDevice;
    case ERROR_WRITE_FAULT:
      return FileResult::kWriteFault;
    case ERROR_READ_FAULT:
    case ERROR_CRC:
    case ERROR_SECTOR_NOT_FOUND:
      return FileResult::kReadFault;
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_DISK_FULL:
    case ERROR_FILE_TOO_LARGE:
      return FileResult::kDiskFull;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return FileResult::kFileExists;
    default:
      return FileResult::kGeneralFailure;
  }
}

FileResult LastResult() {
  return ResultOfError(GetLastError());
}

bool EqualsIgnoringCase(std::wstring_view text, std::wstring_view upper) {
  if (text.size() != upper.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    wchar_t c = text[i];
    if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
    if (c != upper[i]) return false;
  }
  return true;
}

// Names that lead to a device instead of a file: CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to
// LPT9, CONIN$ and CONOUT$ in any folder and with any extension, and every name in the
// device namespace (\\.\pipe\..., \\.\COM1, ...). A device can keep a read waiting for ever,
// so such a name is refused before anything opens it.
bool NamesADevice(const std::wstring& name) {
  if (name.size() >= 4 && (name[0] == L'\\' || name[0] == L'/') &&
      (name[1] == L'\\' || name[1] == L'/') && (name[2] == L'.' || name[2] == L'?') &&
      (name[3] == L'\\' || name[3] == L'/')) {
    if (name[2] == L'.') return true;
    // \\?\ leads to files only before a drive ("\\?\C:\...") or a share ("\\?\UNC\...").
    const std::wstring_view rest = std::wstring_view(name).substr(4);
    const bool drive = rest.size() >= 2 && rest[1] == L':';
    const bool share = rest.size() >= 4 && EqualsIgnoringCase(rest.substr(0, 4), L"UNC\\");
    return !drive && !share;
  }
  const std::size_t separator = name.find_last_of(L"\\/:");
  std::wstring_view last =
      std::wstring_view(name).substr(separator == std::wstring::npos ? 0 : separator + 1);
  last = last.substr(0, last.find(L'.'));
  while (!last.empty() && last.back() == L' ') last.remove_suffix(1);
  for (std::wstring_view device : {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"}) {
    if (EqualsIgnoringCase(last, device)) return true;
  }
  if (last.size() == 4 && last[3] >= L'1' && last[3] <= L'9' &&
      (EqualsIgnoringCase(last.substr(0, 3), L"COM") ||
       EqualsIgnoringCase(last.substr(0, 3), L"LPT"))) {
    return true;
  }
  return false;
}

// The name for the calls, or a failure for a name that names no file.
FileResult WideName(const std::string& name, std::wstring& wide) {
  if (name.empty() || !WideFromUtf8(name, wide)) return FileResult::kPathNotFound;
  if (NamesADevice(wide)) return FileResult::kAccessDenied;
  return FileResult::kOk;
}

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Opens, and keeps the handle only for a file on a disk: a pipe, a console or a character
// device that slipped through by another name is closed again before anything reads it.
FileResult Open(const std::wstring& name, DWORD access, DWORD disposition, File& file) {
  HANDLE handle = CreateFileW(name.c_str(), access, kShareAll, nullptr, disposition,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return LastResult();
  if (GetFileType(handle) != FILE_TYPE_DISK) {
    ::CloseHandle(handle);
    return FileResult::kAccessDenied;
  }
  return AdoptDescriptor(DescriptorOf(handle), file);
}

// The file's attributes, or INVALID_FILE_ATTRIBUTES where it cannot be found.
DWORD AttributesOf(const std::wstring& name) {
  return GetFileAttributesW(name.c_str());
}

bool IsReadOnly(DWORD attributes) {
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

bool IsDirectory(DWORD attributes) {
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// A folder or a device that exists under the name: no service renames, replaces or deletes it.
bool LeadsToNonRegular(const std::wstring& name) {
  const DWORD attributes = AttributesOf(name);
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0;
}

}  // namespace

FileResult File::Seek(int64_t offset) {
  if (!IsOpen()) return FileResult::kInvalidHandle;
  if (offset < 0) return FileResult::kGeneralFailure;
  LARGE_INTEGER distance{};
  distance.QuadPart = offset;
  if (!SetFilePointerEx(HandleOf(descriptor_), distance, nullptr, FILE_BEGIN)) return LastResult();
  return FileResult::kOk;
}

namespace {

// The OVERLAPPED of a transfer at offset, or none (the current position) for offset < 0. On a
// handle opened without FILE_FLAG_OVERLAPPED the call still completes before it returns.
OVERLAPPED* PlaceOf(int64_t offset, OVERLAPPED& place) {
  if (offset < 0) return nullptr;
  place = OVERLAPPED{};
  place.Offset = static_cast<DWORD>(static_cast<uint64_t>(offset) & 0xFFFFFFFFu);
  place.OffsetHigh = static_cast<DWORD>(static_cast<uint64_t>(offset) >> 32);
  return &place;
}

FileResult ReadFrom(HANDLE handle, int64_t offset, std::size_t count, std::string& bytes) {
  bytes.resize(count);
  std::size_t done = 0;
  while (done < count) {
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(count - done, 1u << 30));
    DWORD got = 0;
    OVERLAPPED place;
    OVERLAPPED* at = PlaceOf(offset < 0 ? -1 : offset + static_cast<int64_t>(done), place);
    if (!ReadFile(handle, bytes.data() + done, want, &got, at)) {
      const DWORD error = GetLastError();
      bytes.resize(done);
      if (error == ERROR_HANDLE_EOF) return FileResult::kOk;
      return ResultOfError(error);
    }
    if (got == 0) break;
    done += got;
  }
  bytes.resize(done);
  return FileResult::kOk;
}

FileResult WriteFrom(HANDLE handle, int64_t offset, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
    DWORD put = 0;
    OVERLAPPED place;
    OVERLAPPED* at = PlaceOf(offset < 0 ? -1 : offset + static_cast<int64_t>(done), place);
    if (!WriteFile(handle, bytes.data() + done, want, &put, at)) return LastResult();
    if (put == 0) return FileResult::kWriteFault;
    done += put;
  }
  return FileResult::kOk;
}

}  // namespace

FileResult File::Read(std::size_t count, std::string& bytes) {
  bytes.clear();
  if (!IsOpen()) return FileResult::kInvalidHandle;
  return ReadFrom(HandleOf(descriptor_), -1, count, bytes);
}

FileResult File::Write(std::string_view bytes) {
  if (!IsOpen()) return FileResult::kInvalidHandle;
  return WriteFrom(HandleOf(descriptor_), -1, bytes);
}

FileResult File::ReadAt(int64_t offset, std::size_t count, std::string& bytes) {
  bytes.clear();
  if (!IsOpen()) return FileResult::kInvalidHandle;
  if (offset < 0) return FileResult::kGeneralFailure;
  return ReadFrom(HandleOf(descriptor_), offset, count, bytes);
}

FileResult File::WriteAt(int64_t offset, std::string_view bytes) {
  if (!IsOpen()) return FileResult::kInvalidHandle;
  if (offset < 0) return FileResult::kGeneralFailure;
  return WriteFrom(HandleOf(descriptor_), offset, bytes);
}

FileResult File::Length(int64_t& length) const {
  length = 0;
  if (!IsOpen()) return FileResult::kInvalidHandle;
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(HandleOf(descriptor_), &size)) return LastResult();
  length = size.QuadPart;
  return FileResult::kOk;
}

FileResult File::Close() {
  if (!IsOpen()) return FileResult::kOk;
  const HANDLE handle = HandleOf(descriptor_);
  // Released even when closing reports a failure, so it is never retried.
  descriptor_ = -1;
  if (!::CloseHandle(handle)) return LastResult();
  return FileResult::kOk;
}

FileResult OpenForReading(const std::string& name, File& file) {
  file.Close();
  std::wstring wide;
  if (const FileResult result = WideName(name, wide); result != FileResult::kOk) return result;
  return Open(wide, GENERIC_READ, OPEN_EXISTING, file);
}

FileResult OpenForReadWrite(const std::string& name, File& file) {
  file.Close();
  std::wstring wide;
  if (const FileResult result = WideName(name, wide); result != FileResult::kOk) return result;
  // Windows refuses to write a read-only file itself, except where the file system is not its
  // own (Wine run by root): the attribute is checked here as well.
  if (IsReadOnly(AttributesOf(wide))) return FileResult::kAccessDenied;
  return Open(wide, GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING, file);
}

FileResult CreateFile(const std::string& name, File& file) {
  file.Close();
  std::wstring wide;
  if (const FileResult result = WideName(name, wide); result != FileResult::kOk) return result;
  if (IsReadOnly(AttributesOf(wide))) return FileResult::kAccessDenied;
  return Open(wide, GENERIC_READ | GENERIC_WRITE, CREATE_ALWAYS, file);
}

FileResult CreateFileBeside(const std::string& besideName, File& file, std::string& temporaryName) {
  file.Close();
  temporaryName.clear();
  std::wstring wide;
  if (const FileResult result = WideName(besideName, wide); result != FileResult::kOk) {
    return result;
  }
  for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
    const std::string candidate = TemporaryNameBeside(besideName, GetCurrentProcessId(), attempt);
    WideFromUtf8(candidate, wide);
    const FileResult result = Open(wide, GENERIC_READ | GENERIC_WRITE, CREATE_NEW, file);
    if (result == FileResult::kOk) {
      temporaryName = candidate;
      return result;
    }
    if (result != FileResult::kFileExists) return result;
  }
  return FileResult::kFileExists;
}

FileResult CheckDeletable(const std::string& name) {
  std::wstring wide;
  if (const FileResult result = WideName(name, wide); result != FileResult::kOk) return result;
  const DWORD attributes = AttributesOf(wide);
  if (attributes == INVALID_FILE_ATTRIBUTES) return LastResult();
  if (IsDirectory(attributes) || IsReadOnly(attributes)) return FileResult::kAccessDenied;
  return FileResult::kOk;
}

FileResult DeleteFile(const std::string& name) {
  const FileResult allowed = CheckDeletable(name);
  if (allowed != FileResult::kOk) return allowed;
  std::wstring wide;
  WideFromUtf8(name, wide);
  if (!DeleteFileW(wide.c_str())) return LastResult();
  return FileResult::kOk;
}

FileResult RenameFile(const std::string& from, const std::string& to) {
  std::wstring wideFrom;
  std::wstring wideTo;
  if (const FileResult result = WideName(from, wideFrom); result != FileResult::kOk) return result;
  if (const FileResult result = WideName(to, wideTo); result != FileResult::kOk) return result;
  if (AttributesOf(wideFrom) == INVALID_FILE_ATTRIBUTES) return LastResult();
  if (LeadsToNonRegular(wideFrom)) return FileResult::kAccessDenied;
  if (AttributesOf(wideTo) != INVALID_FILE_ATTRIBUTES) return FileResult::kAccessDenied;
  if (!MoveFileExW(wideFrom.c_str(), wideTo.c_str(), 0)) return LastResult();
  return FileResult::kOk;
}

FileResult ReplaceFile(const std::string& from, const std::string& to) {
  std::wstring wideFrom;
  std::wstring wideTo;
  if (const FileResult result = WideName(from, wideFrom); result != FileResult::kOk) return result;
  if (const FileResult result = WideName(to, wideTo); result != FileResult::kOk) return result;
  if (LeadsToNonRegular(wideFrom) || LeadsToNonRegular(wideTo) ||
      IsReadOnly(AttributesOf(wideTo))) {
    return FileResult::kAccessDenied;
  }
  // Written through, so that the new file is on the disk when the call returns.
  if (!MoveFileExW(wideFrom.c_str(), wideTo.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return LastResult();
  }
  return FileResult::kOk;
}

bool NamesNonRegularFile(const std::string& name) {
  std::wstring wide;
  if (name.empty() || !WideFromUtf8(name, wide)) return false;
  if (NamesADevice(wide)) return true;
  return LeadsToNonRegular(wide);
}

bool SameFile(const std::string& first, const std::string& second) {
  auto identity = [](const std::string& name, BY_HANDLE_FILE_INFORMATION& info) {
    std::wstring wide;
    if (WideName(name, wide) != FileResult::kOk) return false;
    // No access asked for, only the file's identity; a folder opens too.
    HANDLE handle = CreateFileW(wide.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    const bool known = GetFileInformationByHandle(handle, &info) != 0;
    ::CloseHandle(handle);
    return known;
  };
  BY_HANDLE_FILE_INFORMATION a{};
  BY_HANDLE_FILE_INFORMATION b{};
  if (!identity(first, a) || !identity(second, b)) return false;
  return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
         a.nFileIndexLow == b.nFileIndexLow;
}

}  // namespace platform
