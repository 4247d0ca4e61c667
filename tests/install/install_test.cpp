#include <gtest/gtest.h>
#include <sched.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "install_fixture.h"
#include "support/file_bytes.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace install_test {
namespace {

// The project's make with the packages taken as there (the tests run where they are), and none
// of the settings of a make that may have started the tests (make test JOBS=4 puts JOBS in
// the environment as well as in MAKEFLAGS).
support::ProgramResult RunMake(const std::vector<std::string>& words) {
  std::vector<std::string> arguments = {
      "-s", "-C", QUILL_SOURCE_DIR, std::string("BUILD=") + QUILL_BUILD_DIR, "PACKAGE_CHECK=true"};
  arguments.insert(arguments.end(), words.begin(), words.end());
  return RunTool(
      "make", arguments,
      {"-u", "MAKEFLAGS", "-u", "MFLAGS", "-u", "MAKELEVEL", "-u", "JOBS", "-u", "PREFIX"}, 600);
}

// make install: the user programs, stripped as the package has them, into bin, their manual
// pages into share/man/man1, nothing of the tests or the helper programs; make uninstall takes
// every one of them away again.
TEST(Install, PutsTheStrippedUserProgramsAndTheirPagesUnderThePrefixAndUninstallRemovesThem) {
  support::TempDir prefix;
  const support::ProgramResult installed = RunMake({"install", "PREFIX=" + prefix.path()});
  ASSERT_EQ(installed.exitStatus, 0) << installed.out << installed.err;

  EXPECT_EQ(FilesBelow(prefix.path()), ExpectedInstalledFiles());
  for (const std::string& program : kUserPrograms) {
    struct stat info {};
    ASSERT_EQ(stat(prefix.File("bin/" + program).c_str(), &info), 0) << program;
    EXPECT_EQ(info.st_mode & 0111, 0111u) << program << " is not executable by everyone";
    const std::string kind = RunTool("file", {"-b", prefix.File("bin/" + program)}).out;
    EXPECT_NE(kind.find(", stripped"), std::string::npos) << program << ": " << kind;
    EXPECT_EQ(Decompressed(prefix.File("share/man/man1/" + program + ".1.gz")),
              InstalledManualPage(program))
        << program;
  }
  ExpectEveryProgramToRunFrom(prefix.File("bin"));

  const support::ProgramResult removed = RunMake({"uninstall"});
  ASSERT_EQ(removed.exitStatus, 0) << removed.out << removed.err;
  EXPECT_EQ(FilesBelow(prefix.path()), std::vector<std::string>{});
}

// The build and the tests use every processor the process may run on unless JOBS says.
TEST(Install, MakeRunsAsManyJobsAsThereAreProcessors) {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
  const std::string processors = std::to_string(CPU_COUNT(&allowed));
  const support::ProgramResult planned = RunMake({"-n", "test"});
  ASSERT_EQ(planned.exitStatus, 0) << planned.err;
  EXPECT_NE(planned.out.find("ctest --output-on-failure -j " + processors + "\n"),
            std::string::npos)
      << planned.out;
  const support::ProgramResult chosen = RunMake({"-n", "test", "JOBS=3"});
  EXPECT_NE(chosen.out.find("ctest --output-on-failure -j 3\n"), std::string::npos) << chosen.out;
}

}  // namespace
}  // namespace install_test
