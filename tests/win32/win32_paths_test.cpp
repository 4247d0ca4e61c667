/*
 * Checks how paths are split into folder, base and extension, how a folder gets its final
 * separator, and that the current folder fits that rule. The first two tests work on text alone;
 * the last one really changes the working directory.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/directory_listing.h"
#include "platform/path_parts.h"
#include "support/temp_dir.h"
#include "support/working_directory.h"

namespace platform {
namespace {

TEST(WindowsPaths, BackslashesSlashesAndDriveLettersSeparateFolders) {
  struct Case {
    std::string path, folder, base, extension;
  };
  // The folder part keeps its separator, and a drive's colon counts as one: "C:DOOM.EXE" gives
  // "C:" and "DOOM". The dot in "old.set/" belongs to the folder, so "doom" has no extension.
  const std::vector<Case> cases = {
      {"C:\\GAMES\\DOOM\\DOOM.EXE", "C:\\GAMES\\DOOM\\", "DOOM", ".EXE"},
      {"C:/GAMES/DOOM/TABLE.ETF", "C:/GAMES/DOOM/", "TABLE", ".ETF"},
      {"tables\\old.set/doom", "tables\\old.set/", "doom", ""},
      {"C:DOOM.EXE", "C:", "DOOM", ".EXE"},
      {"D:", "D:", "", ""},
      {"\\\\server\\share\\t.etf", "\\\\server\\share\\", "t", ".etf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const PathParts parts = SplitPath(c.path);
    EXPECT_EQ(parts.folder, c.folder);
    EXPECT_EQ(parts.base, c.base);
    EXPECT_EQ(parts.extension, c.extension);
  }
}

TEST(WindowsPaths, AFolderEndsInABackslashUnlessItEndsInASeparatorAlready) {
  struct Case {
    std::string folder, expected;
  };
  const std::vector<Case> cases = {
      {"", "\\"},
      {"C:\\GAMES", "C:\\GAMES\\"},
      {"C:\\GAMES\\", "C:\\GAMES\\"},
      {"C:/GAMES/", "C:/GAMES/"},
      {"C:", "C:"},
      {"C:\\", "C:\\"},
  };
  for (const Case& c : cases) EXPECT_EQ(AsFolder(c.folder), c.expected) << c.folder;
}

TEST(WindowsPaths, TheStartFolderIsTheCurrentOneEndingInABackslash) {
  support::TempDir dir;
  {
    support::WorkingDirectoryChange change(dir.path());
    const std::string current = CurrentWorkingDirectory();
    // Stops the test before current[1] is read from a text that is too short.
    ASSERT_GE(current.size(), 3u);
    EXPECT_EQ(current[1], ':') << current;
    EXPECT_NE(current.back(), '\\') << current;
    EXPECT_EQ(AsFolder(current), current + "\\");
  }
  char windows[MAX_PATH] = {};
  ASSERT_GT(GetWindowsDirectoryA(windows, MAX_PATH), 0u);
  // A drive's root already ends in its backslash, unlike the folder above, so AsFolder must not
  // add a second one.
  const std::string root = std::string(windows).substr(0, 3);  // "C:\"
  support::WorkingDirectoryChange change(root);
  EXPECT_EQ(CurrentWorkingDirectory(), root);
  EXPECT_EQ(AsFolder(CurrentWorkingDirectory()), root);
}

}  // namespace
}  // namespace platform
