#include "platform/path_parts.h"

#include <algorithm>

namespace platform {
namespace {

#if defined(_WIN32)
// Windows takes both, and a drive letter's colon ends a folder too ("C:DOOM.EXE" is DOOM.EXE
// in the current folder of drive C).
constexpr char kSeparator = '\\';

bool IsSeparatorHere(char c) {
  return c == '\\' || c == '/' || c == ':';
}
#else
constexpr char kSeparator = '/';

bool IsSeparatorHere(char c) {
  return c == kSeparator;
}
#endif

}  // namespace

bool IsPathSeparator(char c) {
  return IsSeparatorHere(c);
}

PathParts SplitPath(std::string_view path) {
  const auto separator = std::find_if(path.rbegin(), path.rend(), IsPathSeparator);
  const std::size_t nameStart = static_cast<std::size_t>(path.rend() - separator);
  const std::size_t dot = path.rfind('.');
  const std::size_t extensionStart =
      dot == std::string_view::npos || dot < nameStart ? path.size() : dot;
  PathParts parts;
  parts.folder = std::string(path.substr(0, nameStart));
  parts.base = std::string(path.substr(nameStart, extensionStart - nameStart));
  parts.extension = std::string(path.substr(extensionStart));
  return parts;
}

std::string AsFolder(std::string folder) {
  if (folder.empty() || !IsPathSeparator(folder.back())) folder.push_back(kSeparator);
  return folder;
}

}  // namespace platform
