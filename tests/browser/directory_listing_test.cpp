/*
 * Tests directory listing on real temporary directories: which kinds of entry are listed, what a
 * path that is no directory gives, and how the working directory is reported and used. Listings
 * that can hold several names are sorted before they are compared, as directory order is not
 * fixed.
 */
#include "platform/directory_listing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "browser/editor_fixture.h"

namespace platform {
namespace {

using editor::testing::TemporaryDirectory;
namespace fs = std::filesystem;

std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

TEST(DirectoryListing, ListsRegularFilesAndLinksToThemOnly) {
  TemporaryDirectory dir;
  dir.AddFile("doom.exe");
  dir.AddFile("notes.txt");
  dir.AddFile(".hidden.exe");
  // The folders and links also end in .exe, so it is their kind and not their name that decides
  // whether they are listed.
  fs::create_directory(dir.path() / "folder.exe");
  fs::create_directory(dir.path() / ".git");
  fs::create_symlink(dir.path() / "doom.exe", dir.path() / "link.exe");
  // The link's target is never created, so it leads to no regular file.
  fs::create_symlink(dir.path() / "missing.exe", dir.path() / "dangling.exe");
  fs::create_directory_symlink(dir.path() / "folder.exe", dir.path() / "dirlink.exe");

  // .hidden.exe is a regular file but is not expected, which fixes that names starting with a dot
  // are left out.
  EXPECT_EQ(Sorted(RegularFileNames(dir.path().string())),
            (std::vector<std::string>{"doom.exe", "link.exe", "notes.txt"}));
  // The editor passes directories with their final "/".
  EXPECT_EQ(Sorted(RegularFileNames(dir.Slashed())), Sorted(RegularFileNames(dir.path())));
}

TEST(DirectoryListing, MissingOrUnreadableDirectoryGivesNothing) {
  TemporaryDirectory dir;
  EXPECT_TRUE(RegularFileNames((dir.path() / "absent").string()).empty());
  dir.AddFile("plain.exe");
  // A file is no directory.
  EXPECT_TRUE(RegularFileNames((dir.path() / "plain.exe").string()).empty());
}

// Changes the working directory for one test and puts it back.
class WorkingDirectoryChange {
 public:
  // before_ is set in the initialiser, ahead of the change in the body; otherwise the destructor
  // would return to the wrong directory.
  explicit WorkingDirectoryChange(const fs::path& to) : before_(fs::current_path()) {
    fs::current_path(to);
  }
  ~WorkingDirectoryChange() { fs::current_path(before_); }

 private:
  fs::path before_;
};

TEST(DirectoryListing, EmptyDirectoryTextAndCurrentDirectoryMeanTheWorkingDirectory) {
  TemporaryDirectory dir;
  dir.AddFile("here.exe");
  // The system reports the working directory with links resolved, so the expected path is resolved
  // too, in case the temporary directory is reached through a link.
  const fs::path real = fs::canonical(dir.path());
  // Declared after dir and therefore destroyed first, so the test leaves the directory before dir
  // is destroyed.
  WorkingDirectoryChange change(real);
  EXPECT_EQ(CurrentWorkingDirectory(), real.string());
  EXPECT_EQ(RegularFileNames(""), std::vector<std::string>{"here.exe"});
}

TEST(DirectoryListing, CurrentDirectoryOfTheRootIsTheSlash) {
  WorkingDirectoryChange change("/");
  EXPECT_EQ(CurrentWorkingDirectory(), "/");
}

}  // namespace
}  // namespace platform
