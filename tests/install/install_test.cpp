#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "install_fixture.h"
#include "support/file_bytes.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace install_test {
namespace {

// make install: the user programs into bin, their manual pages into share/man/man1, nothing
// of the tests or the helper programs.
TEST(Install, PutsTheUserProgramsAndTheirManualPagesUnderThePrefix) {
  support::TempDir prefix;
  const support::ProgramResult installed =
      RunTool(QUILL_CMAKE, {"--install", QUILL_BUILD_DIR, "--prefix", prefix.path()});
  ASSERT_EQ(installed.exitStatus, 0) << installed.out << installed.err;

  EXPECT_EQ(FilesBelow(prefix.path()), ExpectedInstalledFiles());
  for (const std::string& program : kUserPrograms) {
    struct stat info {};
    ASSERT_EQ(stat(prefix.File("bin/" + program).c_str(), &info), 0) << program;
    EXPECT_EQ(info.st_mode & 0111, 0111u) << program << " is not executable by everyone";
    EXPECT_EQ(Decompressed(prefix.File("share/man/man1/" + program + ".1.gz")),
              InstalledManualPage(program))
        << program;
  }
  ExpectEveryProgramToRunFrom(prefix.File("bin"));
}

}  // namespace
}  // namespace install_test
