// The lists the README and the package's documents write out, against the one place each is
// kept: the Debian packages (.ci/install-packages), the fuzz targets (the fuzz build) and the
// installed programs (their manual pages in man/).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/file_bytes.h"

namespace readme_test {
namespace {

const std::string kSource = QUILL_SOURCE_DIR;

std::string SourceFile(const std::string& name) {
  return support::ReadFileBytes(kSource + "/" + name);
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

using PackagesByPurpose = std::map<std::string, std::vector<std::string>>;

// The script's table: lines such as   [build]="g++ make cmake".
PackagesByPurpose ScriptPackages() {
  const std::string script = SourceFile(".ci/install-packages");
  const std::regex row(R"re(^\s*\[([a-z]+)\]="([^"]*)")re");
  PackagesByPurpose packages;
  std::istringstream in(script);
  for (std::string line; std::getline(in, line);) {
    std::smatch match;
    if (std::regex_search(line, match, row)) packages[match[1]] = Words(match[2]);
  }
  return packages;
}

// The README's table under "Setting up": | `purpose` | `package` `package` | needed by |.
PackagesByPurpose ReadmePackages() {
  const std::string readme = SourceFile("README.md");
  const std::size_t start = readme.find("\n## Setting up");
  const std::size_t end = readme.find("\n## ", start + 1);
  std::istringstream in(readme.substr(start, end - start));
  const std::regex row(R"(^\| `([a-z]+)` \| ([^|]*) \|)");
  const std::regex quoted("`([^`]+)`");
  PackagesByPurpose packages;
  for (std::string line; std::getline(in, line);) {
    std::smatch match;
    if (!std::regex_search(line, match, row)) continue;
    const std::string cell = match[2];
    std::vector<std::string>& names = packages[match[1]];
    for (std::sregex_iterator it(cell.begin(), cell.end(), quoted), done; it != done; ++it) {
      names.push_back((*it)[1]);
    }
  }
  return packages;
}

TEST(ReadmeLists, ThePackageTableIsTheScriptsList) {
  const PackagesByPurpose script = ScriptPackages();
  ASSERT_GE(script.size(), 2u) << "the script's table was not found";
  EXPECT_EQ(ReadmePackages(), script);
}

// make fuzz runs the targets FUZZ_TARGETS names; the fuzz build defines fuzz_<name> for each.
TEST(ReadmeLists, MakeFuzzRunsEveryTargetOfTheFuzzBuild) {
  std::smatch match;
  const std::string makefile = SourceFile("Makefile");
  ASSERT_TRUE(std::regex_search(makefile, match, std::regex(R"(\nFUZZ_TARGETS = ([^\n]*))")));
  const std::vector<std::string> run = Words(match[1]);
  const std::string build = SourceFile("fuzz/CMakeLists.txt");
  ASSERT_TRUE(std::regex_search(build, match, std::regex(R"(foreach\(target ([^)]*)\))")));
  std::vector<std::string> defined;
  for (const std::string& target : Words(match[1])) {
    defined.push_back(target.rfind("fuzz_", 0) == 0 ? target.substr(5) : target);
  }
  EXPECT_EQ(run, defined);
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Every program with a manual page is installed; each document that names the programs names
// it (in any letter case: the package calls them QUILLON, TBLPATCH, ...), and so does every
// other program's manual page under SEE ALSO.
TEST(ReadmeLists, EveryInstalledProgramIsNamedWhereThePackageIsDescribed) {
  std::vector<std::string> programs;
  for (const auto& entry : std::filesystem::directory_iterator(kSource + "/man")) {
    if (entry.path().extension() == ".1") programs.push_back(entry.path().stem().string());
  }
  ASSERT_FALSE(programs.empty());
  const std::string readme = SourceFile("README.md");
  const std::string installing = readme.substr(readme.find("\n## Installing"));
  const std::string copyright = SourceFile("package/copyright");
  const std::string comment = copyright.substr(0, copyright.find("\nFiles:"));
  const std::string package = SourceFile("cmake/quill_package.cmake");
  const std::string description =
      package.substr(package.find("CPACK_PACKAGE_DESCRIPTION\n"),
                     package.find("string(JOIN") - package.find("CPACK_PACKAGE_DESCRIPTION\n"));
  for (const std::string& program : programs) {
    const std::string page = SourceFile("man/" + program + ".1");
    const std::size_t seeAlsoStart = page.find(".SH SEE ALSO");
    EXPECT_NE(seeAlsoStart, std::string::npos) << "man/" << program << ".1 has no SEE ALSO";
    const std::string seeAlso = page.substr(std::min(seeAlsoStart, page.size()));
    for (const std::string& other : programs) {
      if (other == program) continue;
      EXPECT_NE(seeAlso.find(".BR " + other + " (1)"), std::string::npos)
          << "man/" << program << ".1 does not refer to " << other;
    }
    EXPECT_NE(installing.find("`man " + program + "`"), std::string::npos)
        << "README's Installing lists no manual page of " << program;
    EXPECT_NE(Lower(comment).find(program), std::string::npos)
        << "package/copyright's comment does not name " << program;
    EXPECT_NE(Lower(description).find(program), std::string::npos)
        << "the package's description does not name " << program;
  }
}

}  // namespace
}  // namespace readme_test
