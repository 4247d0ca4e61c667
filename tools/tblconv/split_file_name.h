#pragma once

#include <string>
#include <string_view>

namespace tools {

// A file name in its three parts; directory + baseName + extension gives the name back.
struct FileNameParts {
  std::string directory;  // up to and including the last "/", or empty
  std::string baseName;
  std::string extension;  // from the last "." on, when no "/" follows it, or empty
};

// Splits a file name, scanning from its end: "/doom/table.etf" gives "/doom/", "table" and
// ".etf"; "table" gives "", "table" and ""; "old.dir/table" gives "old.dir/", "table" and "".
FileNameParts SplitFileName(std::string_view fileName);

}  // namespace tools
