/*
 * Checks which names a directory listing gives and how the working directory is reported, using
 * real files, folders and links in temporary directories. Lists of several names are sorted before
 * comparison, so the tests do not depend on the order they come in.
 */
#include "platform/directory_listing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "support/working_directory.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A temporary directory whose files hold one byte each.
struct Folder : support::TempDir {
  void AddFile(const std::string& name) const { support::WriteFileBytes(File(name), "x"); }
  fs::path operator/(const std::string& name) const { return fs::path(path()) / name; }
};

std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

TEST(DirectoryListing, ListsRegularFilesAndLinksToThemOnly) {
  Folder dir;
  dir.AddFile("doom.exe");
  dir.AddFile("notes.txt");
  // This is a regular file, and it is left out for its leading dot alone.
  dir.AddFile(".hidden.exe");
  fs::create_directory(dir / "folder.exe");
  fs::create_directory(dir / ".git");
  fs::create_symlink(dir / "doom.exe", dir / "link.exe");
  // Links are judged by what they lead to: this one leads nowhere and the next to a folder, so
  // neither is listed, whatever the ".exe" in their names.
  fs::create_symlink(dir / "missing.exe", dir / "dangling.exe");
  fs::create_directory_symlink(dir / "folder.exe", dir / "dirlink.exe");

  EXPECT_EQ(Sorted(RegularFileNames(dir.path())),
            (std::vector<std::string>{"doom.exe", "link.exe", "notes.txt"}));
  // The editor passes directories with their final "/".
  EXPECT_EQ(Sorted(RegularFileNames(dir.path() + "/")), Sorted(RegularFileNames(dir.path())));
}

TEST(DirectoryListing, MissingOrUnreadableDirectoryGivesNothing) {
  Folder dir;
  EXPECT_TRUE(RegularFileNames((dir / "absent").string()).empty());
  dir.AddFile("plain.exe");
  // A file is no directory.
  EXPECT_TRUE(RegularFileNames((dir / "plain.exe").string()).empty());
}

TEST(DirectoryListing, EmptyDirectoryTextAndCurrentDirectoryMeanTheWorkingDirectory) {
  Folder dir;
  dir.AddFile("here.exe");
  // The temporary path may itself run through a link, while the working directory is reported
  // resolved, so the expected path is resolved first.
  const fs::path real = fs::canonical(dir.path());
  support::WorkingDirectoryChange change(real);
  EXPECT_EQ(CurrentWorkingDirectory(), real.string());
  EXPECT_EQ(RegularFileNames(""), std::vector<std::string>{"here.exe"});
}

TEST(DirectoryListing, CurrentDirectoryOfTheRootIsTheSlash) {
  // The root's path is nothing but its slash, which must not be cut off as a final one.
  support::WorkingDirectoryChange change("/");
  EXPECT_EQ(CurrentWorkingDirectory(), "/");
}

}  // namespace
}  // namespace platform
