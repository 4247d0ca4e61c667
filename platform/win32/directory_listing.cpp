#include "platform/directory_listing.h"

#include <windows.h>

#include "platform/path_parts.h"
#include "platform/win32/wide_text.h"

namespace platform {
namespace {

// Closes the search on every way out.
class FileSearch {
 public:
  FileSearch(const std::wstring& pattern, WIN32_FIND_DATAW& found)
      : handle_(FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch,
                                 nullptr, FIND_FIRST_EX_LARGE_FETCH)) {}
  ~FileSearch() {
    if (handle_ != INVALID_HANDLE_VALUE) FindClose(handle_);
  }
  FileSearch(const FileSearch&) = delete;
  FileSearch& operator=(const FileSearch&) = delete;

  bool Found() const { return handle_ != INVALID_HANDLE_VALUE; }
  bool Next(WIN32_FIND_DATAW& found) { return FindNextFileW(handle_, &found) != 0; }

 private:
  HANDLE handle_;
};

// Folders, devices, and the files the system keeps out of sight (hidden or system ones).
constexpr DWORD kLeftOut = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE |
                           FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

}  // namespace

std::vector<std::string> RegularFileNames(const std::string& directory) {
  std::vector<std::string> names;
  std::string pattern = directory;
  // "C:" alone is the current folder of drive C, so nothing goes between it and the "*".
  if (!pattern.empty() && !IsPathSeparator(pattern.back())) pattern.push_back('\\');
  pattern.push_back('*');
  std::wstring widePattern;
  if (!WideFromUtf8(pattern, widePattern)) return names;
  WIN32_FIND_DATAW found{};
  FileSearch search(widePattern, found);
  if (!search.Found()) return names;
  do {
    if ((found.dwFileAttributes & kLeftOut) == 0) names.push_back(Utf8FromWide(found.cFileName));
  } while (search.Next(found));
  return names;
}

std::string CurrentWorkingDirectory() {
  const DWORD needed = GetCurrentDirectoryW(0, nullptr);
  if (needed == 0) return std::string();
  std::wstring wide(needed, L'\0');
  const DWORD length = GetCurrentDirectoryW(needed, wide.data());
  if (length == 0 || length >= needed) return std::string();
  wide.resize(length);
  // "C:\" keeps its separator, as "/" does; any other folder is given without one.
  if (wide.size() > 3 && (wide.back() == L'\\' || wide.back() == L'/')) wide.pop_back();
  return Utf8FromWide(wide);
}

}  // namespace platform
