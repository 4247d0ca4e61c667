/*
 * Checks the splitting of a path into folder, base and extension, and the completion of a folder
 * name with its separator. Both work on the text alone, so the paths need not exist.
 */
#include "platform/path_parts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

TEST(SplitPath, SplitsFromTheEnd) {
  struct Case {
    std::string path, folder, base, extension;
  };
  // The folder ends after the last slash, and only then is the last dot of the rest sought:
  // old.dir/table has no extension, while a.b.c gives "a.b" and ".c". A name whose only dot comes
  // first, such as .hidden, is all extension.
  const std::vector<Case> cases = {
      {"/doom/table.etf", "/doom/", "table", ".etf"},
      {"/games/doom/doom.exe", "/games/doom/", "doom", ".exe"},
      {"table", "", "table", ""},
      {"DOOM.EXE", "", "DOOM", ".EXE"},
      {"", "", "", ""},
      {"old.dir/table", "old.dir/", "table", ""},
      {"/games/doom.d/DOOM", "/games/doom.d/", "DOOM", ""},
      {"a.b.c", "", "a.b", ".c"},
      {"table.v2.etf", "", "table.v2", ".etf"},
      {"doom.exe ", "", "doom", ".exe "},
      {"dir/.etf", "dir/", "", ".etf"},
      {".hidden", "", "", ".hidden"},
      {"dir/", "dir/", "", ""},
      {"tables/", "tables/", "", ""},
      {"/", "/", "", ""},
      {"a//b", "a//", "b", ""},
      {"table.", "", "table", "."},
      {"name.", "", "name", "."},
      {"C:\\DOOM\\TABLE.ETF", "", "C:\\DOOM\\TABLE", ".ETF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const PathParts parts = SplitPath(c.path);
    EXPECT_EQ(parts.folder, c.folder);
    EXPECT_EQ(parts.base, c.base);
    EXPECT_EQ(parts.extension, c.extension);
    // Splitting loses nothing: the parts joined again give the path, even with a trailing slash or
    // dot.
    EXPECT_EQ(parts.folder + parts.Name(), c.path);
  }
}

TEST(AsFolder, EndsInOneSeparator) {
  struct Case {
    std::string folder, expected;
  };
  // The empty folder becomes the root, not the current directory.
  const std::vector<Case> cases = {
      {"", "/"},
      {"/", "/"},
      {"/games", "/games/"},
      {"/games/", "/games/"},
      {"tables", "tables/"},
      {"a.b", "a.b/"},
  };
  for (const Case& c : cases) EXPECT_EQ(AsFolder(c.folder), c.expected) << c.folder;
}

TEST(IsPathSeparator, OnlyTheSlash) {
  EXPECT_TRUE(IsPathSeparator('/'));
  // The backslash is an ordinary character here, so C:\DOOM\TABLE.ETF has no folder. Printing c as
  // a number keeps the zero byte readable.
  for (char c : {'\\', '.', ':', ' ', '\0'}) EXPECT_FALSE(IsPathSeparator(c)) << int(c);
}

}  // namespace
}  // namespace platform
