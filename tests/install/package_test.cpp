#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "install_fixture.h"
#include "support/file_bytes.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace install_test {
namespace {

std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

std::string ControlField(const std::string& package, const std::string& field) {
  const support::ProgramResult result = RunTool("dpkg-deb", {"--field", package, field});
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  return Trimmed(result.out);
}

// The names of the packages a Depends field asks for, without their versions.
std::vector<std::string> DependedOnNames(const std::string& depends) {
  std::vector<std::string> names;
  std::istringstream in(depends);
  std::string item;
  while (std::getline(in, item, ',')) {
    std::istringstream words(item);
    std::string name;
    words >> name;
    names.push_back(name);
  }
  return names;
}

// The package that make package writes, made in a folder of the test's own.
std::string MakePackage(const support::TempDir& out) {
  const support::ProgramResult made =
      RunTool(QUILL_CPACK,
              {"-G", "DEB", "--config", std::string(QUILL_BUILD_DIR) + "/CPackConfig.cmake", "-B",
               out.path()},
              {}, 300);
  EXPECT_EQ(made.exitStatus, 0) << made.out << made.err;
  std::vector<std::string> packages;
  for (const auto& entry : std::filesystem::directory_iterator(out.path())) {
    if (entry.path().extension() == ".deb") packages.push_back(entry.path().string());
  }
  EXPECT_EQ(packages.size(), 1u);
  return packages.empty() ? std::string() : packages[0];
}

void ExpectDebianNameAndFields(const std::string& package) {
  const support::ProgramResult architecture = RunTool("dpkg", {"--print-architecture"});
  ASSERT_EQ(architecture.exitStatus, 0);
  EXPECT_EQ(std::filesystem::path(package).filename().string(),
            std::string("quillon_") + QUILL_VERSION + "_" + Trimmed(architecture.out) + ".deb");
  EXPECT_EQ(ControlField(package, "Package"), "quillon");
  EXPECT_EQ(ControlField(package, "Version"), QUILL_VERSION);
  EXPECT_NE(ControlField(package, "Maintainer"), "");
  EXPECT_NE(ControlField(package, "Description"), "");
}

// Whether the build the package is made from is make check's, built with the sanitizers
// (cmake/quill_targets.cmake): it fortifies no calls and links the shared C++ runtime.
bool BuildIsSanitized() {
  const std::string cache =
      support::ReadFileBytes(std::string(QUILL_BUILD_DIR) + "/CMakeCache.txt");
  return cache.find("\nQUILL_SANITIZE:BOOL=ON\n") != std::string::npos;
}

// The programs link libpng (tblview's and tblfont's pictures) and the C library: without these
// packages they would not start. They read the terminal's terminfo entry themselves, so they
// need no ncurses library.
// The C++ runtime and GCC's support library are linked into the programs, so the package
// asks for neither (but for make check's build, which keeps them shared).
void ExpectDependenciesOnTheLinkedLibraries(const std::string& package) {
  const std::string depends = ControlField(package, "Depends");
  const std::vector<std::string> names = DependedOnNames(depends);
  auto dependsOn = [&names](const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  for (const char* needed : {"libpng16-16", "libc6"}) {
    EXPECT_TRUE(dependsOn(needed)) << needed << " missing from " << depends;
  }
  for (const char* unlinked : {"libtinfo6", "libncursesw6"}) {
    EXPECT_FALSE(dependsOn(unlinked)) << unlinked << " is not linked, yet in " << depends;
  }
  if (BuildIsSanitized()) return;
  for (const char* carried : {"libstdc++6", "libgcc-s1"}) {
    EXPECT_FALSE(dependsOn(carried)) << carried << " is linked in, yet in " << depends;
  }
}

constexpr const char* kDocumentFolder = "usr/share/doc/quillon/";

// A file gzip -9n wrote: no file name and no time stamp in its header, so that the same
// document always gives the same bytes.
void ExpectGzipWithoutNameOrTime(const std::string& path) {
  const std::string bytes = support::ReadFileBytes(path);
  ASSERT_GE(bytes.size(), 10u) << path;
  EXPECT_EQ(bytes.substr(0, 3), std::string("\x1f\x8b\x08")) << path;
  EXPECT_EQ(bytes[3] & 0x08, 0) << path << " holds a file name";
  EXPECT_EQ(bytes.substr(4, 4), std::string(4, '\0')) << path << " holds a time";
}

// The copyright and the changelog Debian asks of every package: as the project writes them,
// the changelog's entry for the package's own version.
void ExpectTheDocuments(const support::TempDir& root) {
  const std::string folder = root.File(kDocumentFolder);
  EXPECT_EQ(support::ReadFileBytes(folder + "copyright"),
            support::ReadFileBytes(std::string(QUILL_SOURCE_DIR) + "/package/copyright"));
  const std::string changelog = Decompressed(folder + "changelog.gz");
  EXPECT_EQ(changelog,
            support::ReadFileBytes(std::string(QUILL_SOURCE_DIR) + "/package/changelog"));
  EXPECT_EQ(changelog.rfind(std::string("quillon (") + QUILL_VERSION + ") ", 0), 0u) << changelog;
  ExpectGzipWithoutNameOrTime(folder + "changelog.gz");
}

// dpkg -x: the programs, their manual pages and the package's documents alone, and the
// programs run from there.
void ExpectContentsThatRunUnpacked(const std::string& package) {
  support::TempDir root;
  const support::ProgramResult unpacked = RunTool("dpkg", {"-x", package, root.path()});
  ASSERT_EQ(unpacked.exitStatus, 0) << unpacked.err;
  ASSERT_TRUE(std::filesystem::is_directory(root.File("usr")));
  std::vector<std::string> expected = ExpectedInstalledFiles("usr/");
  for (const char* document : {"copyright", "changelog.gz"}) {
    expected.push_back(std::string(kDocumentFolder) + document);
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(FilesBelow(root.path()), expected);
  for (const std::string& program : kUserPrograms) {
    EXPECT_EQ(Decompressed(root.File("usr/share/man/man1/" + program + ".1.gz")),
              InstalledManualPage(program))
        << program;
  }
  ExpectTheDocuments(root);
  ExpectEveryProgramToRunFrom(root.File("usr/bin"));
}

// Debian's own check of a package finds nothing to complain of: no error (E:), no warning (W:),
// and, among its notes (I:), none on the hardening of the programs, which the build gives them
// as Debian's own packages have it (checked calls of the C library, relocations read-only and
// resolved at start).
void ExpectLintianToFindNothingWrong(const std::string& package) {
  const support::ProgramResult checked =
      RunTool("lintian", {"--display-info", "--tag-display-limit", "0", package}, {}, 300);
  // make check's AddressSanitizer checks the C library's calls itself, unfortified.
  const bool fortified = !BuildIsSanitized();
  std::istringstream lines(checked.out);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_NE(line.rfind("E: ", 0), 0u) << line;
    EXPECT_NE(line.rfind("W: ", 0), 0u) << line;
    if (!fortified && line.find(" hardening-no-fortify-functions ") != std::string::npos) continue;
    EXPECT_EQ(line.find(" hardening-"), std::string::npos) << line;
  }
  EXPECT_EQ(checked.exitStatus, 0) << checked.out << checked.err;
}

// apt install ./quillon_*.deb as apt would do it, simulated so that the machine stays as it is.
void ExpectAptToInstallIt(const std::string& package) {
  const support::ProgramResult simulated =
      RunTool("apt-get", {"install", "--simulate", "--no-download", package});
  EXPECT_EQ(simulated.exitStatus, 0) << simulated.out << simulated.err;
  EXPECT_NE(simulated.out.find("Inst quillon"), std::string::npos) << simulated.out;
}

// One test, so that the package is made once and never twice at the same time from one build.
TEST(Package, IsADebianPackageOfTheUserProgramsThatAptInstalls) {
  support::TempDir out;
  const std::string package = MakePackage(out);
  ASSERT_FALSE(package.empty());
  {
    SCOPED_TRACE("name and control fields");
    ExpectDebianNameAndFields(package);
  }
  {
    SCOPED_TRACE("dependencies");
    ExpectDependenciesOnTheLinkedLibraries(package);
  }
  {
    SCOPED_TRACE("contents");
    ExpectContentsThatRunUnpacked(package);
  }
  {
    SCOPED_TRACE("lintian");
    ExpectLintianToFindNothingWrong(package);
  }
  {
    SCOPED_TRACE("apt");
    ExpectAptToInstallIt(package);
  }
}

}  // namespace
}  // namespace install_test
