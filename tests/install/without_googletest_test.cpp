#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "install_fixture.h"
#include "support/file_bytes.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace install_test {
namespace {

// A machine without GoogleTest, as the build sees it: find_package(GTest) finds nothing.
const std::string kGoogleTestHidden = "-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON";

std::vector<std::string> ConfigureWords(const std::string& build) {
  // No optimisation and no debug information: this build only has to show that it builds.
  return {"-S",
          QUILL_SOURCE_DIR,
          "-B",
          build,
          "-DCMAKE_BUILD_TYPE=Debug",
          "-DCMAKE_CXX_FLAGS_DEBUG=-O0",
          std::string("-DCMAKE_CXX_COMPILER=") + QUILL_CXX_COMPILER,
          kGoogleTestHidden};
}

// The programs build and run where GoogleTest is missing, with the tests left out; this is
// the build make demo makes on a fresh machine.
TEST(WithoutGoogleTest, TheProgramsBuildAndRun) {
  support::TempDir dir;
  const std::string build = dir.File("build");
  const support::ProgramResult configured = RunTool(QUILL_CMAKE, ConfigureWords(build));
  ASSERT_EQ(configured.exitStatus, 0) << configured.out << configured.err;
  EXPECT_NE(support::ReadFileBytes(build + "/CMakeCache.txt").find("QUILL_TESTS:BOOL=OFF"),
            std::string::npos);

  const support::ProgramResult built = RunTool(QUILL_CMAKE, {"--build", build, "-j", "4"}, {}, 900);
  ASSERT_EQ(built.exitStatus, 0) << built.out.substr(
                                        built.out.size() > 4000 ? built.out.size() - 4000 : 0)
                                 << built.err;
  for (const std::string& program : kUserPrograms) {
    EXPECT_TRUE(support::PathExists(build + "/bin/" + program)) << program;
  }
  for (const std::string& name : support::DirectoryNames(build + "/bin")) {
    EXPECT_NE(name.rfind("test_", 0), 0u) << name << " was built without GoogleTest";
  }
  ExpectEveryProgramToRunFrom(build + "/bin");
}

// Asked for the tests all the same, the build stops at once and names what it is missing.
TEST(WithoutGoogleTest, TheTestsCannotBeAskedFor) {
  support::TempDir dir;
  std::vector<std::string> words = ConfigureWords(dir.File("build"));
  words.push_back("-DQUILL_TESTS=ON");
  const support::ProgramResult configured = RunTool(QUILL_CMAKE, words);
  EXPECT_NE(configured.exitStatus, 0);
  EXPECT_NE(configured.err.find("GTest"), std::string::npos) << configured.err;
}

}  // namespace
}  // namespace install_test
