#pragma once

#include <string>
#include <string_view>

namespace platform {

// A path in three parts; folder + base + extension gives the path back.
struct PathParts {
  std::string folder;     // up to and including the last separator, or empty
  std::string base;       // the name up to its last ".", or all of it
  std::string extension;  // the name's last "." and what follows it, or empty

  // The last part of the path: what follows the folder.
  std::string Name() const { return base + extension; }
};

// Whether c separates the folders of a path: "/" on POSIX systems; "\", "/" and a drive's
// ":" on Windows. Every split of a path asks this.
bool IsPathSeparator(char c);

// Splits a path, scanning from its end: "/doom/table.etf" gives "/doom/", "table" and ".etf";
// "table" gives "", "table" and ""; "old.dir/table" gives "old.dir/", "table" and "" (a "."
// in the folder is no extension).
PathParts SplitPath(std::string_view path);

// The folder with a separator at its end, one added where it has none ("" gives "/", or "\"
// on Windows).
std::string AsFolder(std::string folder);

}  // namespace platform
