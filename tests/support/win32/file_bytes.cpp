#include "support/file_bytes.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace support {

// Names are UTF-8 here as in the programs; the narrow calls would take them in the ANSI code
// page.
std::filesystem::path Utf8Path(const std::string& name) {
  return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(Utf8Path(path), std::ios::binary);
  if (!in) {
    ADD_FAILURE() << "cannot read " << path;
    return {};
  }
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(Utf8Path(path), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) ADD_FAILURE() << "cannot write " << path;
}

bool PathExists(const std::string& path) {
  return GetFileAttributesW(Utf8Path(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The read-only attribute is the file layer's rule on Windows.
void MakeReadOnly(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(Utf8Path(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES ||
      !SetFileAttributesW(Utf8Path(path).c_str(), attributes | FILE_ATTRIBUTE_READONLY)) {
    ADD_FAILURE() << "cannot make " << path << " read-only";
  }
}

// The attributes that stand for permissions on Windows.
unsigned PermissionBits(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(Utf8Path(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    ADD_FAILURE() << "cannot read the attributes of " << path;
    return 0;
  }
  return attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
}

std::vector<std::string> DirectoryNames(const std::string& path) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(Utf8Path(path))) {
    const std::u8string name = entry.path().filename().u8string();
    names.emplace_back(name.begin(), name.end());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Windows refuses writing by the file's security settings, which these tests do not change.
UnwritableFile::UnwritableFile(const std::string& path)
    : path_(path), why_("the tests do not change a file's security settings on Windows") {}

UnwritableFile::~UnwritableFile() = default;

FileSizeLimit::FileSizeLimit(long /*bytes*/) {
  ADD_FAILURE() << "Windows has no file size limit of a process";
}

FileSizeLimit::~FileSizeLimit() = default;

}  // namespace support
