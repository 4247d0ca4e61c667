/*
 * Cuts a file name at two positions found from its end, the last slash and the last dot, so that
 * the three parts always join up to the name again.
 */
#include "tools/tblconv/split_file_name.h"

namespace tools {

FileNameParts SplitFileName(std::string_view fileName) {
  const std::size_t slash = fileName.rfind('/');
  const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  const std::size_t dot = fileName.rfind('.');
  // A "." in the directory part is no extension.
  const std::size_t extensionStart =
      dot == std::string_view::npos || dot < nameStart ? fileName.size() : dot;
  FileNameParts parts;
  parts.directory = std::string(fileName.substr(0, nameStart));
  // extensionStart is never below nameStart, so the length cannot wrap around. For ".etf" both are
  // 0: the base name is empty and the whole name is the extension.
  parts.baseName = std::string(fileName.substr(nameStart, extensionStart - nameStart));
  parts.extension = std::string(fileName.substr(extensionStart));
  return parts;
}

}  // namespace tools
