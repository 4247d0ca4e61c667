#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "install_fixture.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace install_test {
namespace {

// What groff says about a page when it formats it with every warning on; empty for a clean one.
std::string GroffWarnings(const std::string& page) {
  const support::ProgramResult result = RunTool("groff", {"-man", "-ww", "-z", page});
  EXPECT_FALSE(result.timedOut);
  return result.err + (result.exitStatus == 0 ? "" : "groff failed\n");
}

// The programs the project has manual pages for: the names of man/*.1.
std::vector<std::string> ProgramsWithAPage() {
  std::vector<std::string> programs;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(QUILL_SOURCE_DIR) + "/man")) {
    if (entry.path().extension() == ".1") programs.push_back(entry.path().stem().string());
  }
  return programs;
}

// Every page as the build writes it (so an installed page is never one the build left out).
TEST(ManualPages, GroffFormatsEveryBuiltPageWithoutAWarning) {
  const std::vector<std::string> programs = ProgramsWithAPage();
  ASSERT_GE(programs.size(), kUserPrograms.size());
  for (const std::string& program : programs) {
    const std::string page = BuiltManualPagePath(program);
    ASSERT_TRUE(support::PathExists(page)) << page;
    EXPECT_EQ(GroffWarnings(page), "") << page;
  }
}

// The footer names the project and the version the programs print.
TEST(ManualPages, TheTitleLineCarriesTheProjectVersion) {
  for (const std::string& program : kUserPrograms) {
    const std::string page = support::ReadFileBytes(BuiltManualPagePath(program));
    const std::string titleLine = page.substr(0, page.find('\n'));
    EXPECT_NE(titleLine.find(std::string("\"QUILLON ") + QUILL_VERSION + "\""), std::string::npos)
        << titleLine;
    EXPECT_EQ(page, InstalledManualPage(program));
  }
}

// The check itself: pages with a fault make groff speak.
TEST(ManualPages, TheGroffCheckSeesFaultsInAPage) {
  const std::vector<std::string> faultyPages = {
      ".TH X 1\n.SH NAME\nx \\- y\n.XQ unknown macro\n",
      ".TH X 1\n.SH NAME\nx \\- y\n\\fQwrong font\\fR\n",
      ".TH X 1\n.SH NAME\nx \\- y\na glyph groff has not: \\[nosuchglyph]\n",
      ".TH X 1\n.SH NAME\nx \\- y\na string never defined: \\*[nosuch]\n",
  };
  support::TempDir dir;
  for (const std::string& text : faultyPages) {
    support::WriteFileBytes(dir.File("x.1"), text);
    EXPECT_NE(GroffWarnings(dir.File("x.1")), "") << text;
  }
}

// The parts a reader looks for: the keys (QUILLON), options, exit statuses and files.
TEST(ManualPages, EachUserProgramHasItsPageWithTheUsualSections) {
  struct Case {
    std::string program;
    std::vector<std::string> sections;
  };
  const std::vector<std::string> common = {"NAME",        "SYNOPSIS", "DESCRIPTION", "OPTIONS",
                                           "EXIT STATUS", "FILES",    "SEE ALSO"};
  const std::vector<Case> cases = {
      {"quillon", {"KEYS"}},    {"tblpatch", {}},          {"tblconv", {}},
      {"tbldeh", {"EXAMPLES"}}, {"tblview", {"EXAMPLES"}}, {"tblfont", {"FORMAT", "EXAMPLES"}},
  };
  ASSERT_EQ(cases.size(), kUserPrograms.size());
  for (const Case& c : cases) {
    const std::string page = ManualPageSource(c.program);
    EXPECT_NE(page.find(".SH NAME\n" + c.program + " \\- "), std::string::npos) << c.program;
    std::vector<std::string> sections = common;
    sections.insert(sections.end(), c.sections.begin(), c.sections.end());
    for (const std::string& section : sections) {
      EXPECT_NE(page.find(".SH " + section + "\n"), std::string::npos)
          << c.program << ": " << section;
    }
  }
}

}  // namespace
}  // namespace install_test
