/*
 * Runs the project's package check script against fake dpkg-query, id and apt-get commands, which
 * are small shell scripts in a temporary folder placed first on PATH. Constructing the fixture
 * writes the fakes and the list of absent packages, running it starts the script with that PATH,
 * and the log the fake apt-get leaves is read afterwards. A table of cases compares exit status,
 * error output and that log exactly. Two further tests cover an unknown purpose and a machine
 * without dpkg.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ostream>
#include <string>
#include <vector>

#include "install_fixture.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace install_test {
namespace {

// The project's package check (.ci/install-packages) on a machine of the test's making:
// every package is installed but the absent ones, which dpkg-query knows in `absentState` or
// (where that is empty) not at all; id tells the user, and apt-get notes its calls instead of
// installing.
class PackageCheck {
 public:
  PackageCheck(const std::vector<std::string>& absent, const std::string& absentState, int user) {
    // One name per line, because the fake dpkg-query matches whole lines; with no absent packages
    // the file is empty, nothing matches and every package counts as installed.
    std::string names;
    for (const std::string& name : absent) names += name + "\n";
    support::WriteFileBytes(dir_.File("absent"), names);
    // The empty loop leaves the last argument in name, so options before the package name do not
    // matter. The state goes unquoted into the script and must be one plain shell word, such as
    // config-files.
    WriteTool("dpkg-query",
              "for name; do :; done\n"
              "grep -qxF -- \"$name\" \"$FAKE_DIR/absent\" || { printf installed; exit 0; }\n" +
                  (absentState.empty() ? std::string("exit 1\n") : "printf " + absentState + "\n"));
    WriteTool("id", "echo " + std::to_string(user) + "\n");
    // Adds one line per call, so the log keeps both the order and the number of calls.
    WriteTool("apt-get", "echo \"$*\" >> \"$FAKE_DIR/apt-get-calls\"\n");
  }

  support::ProgramResult Run(const std::vector<std::string>& purposes) const {
    std::vector<std::string> arguments = {std::string(QUILL_SOURCE_DIR) + "/.ci/install-packages"};
    arguments.insert(arguments.end(), purposes.begin(), purposes.end());
    // The fakes shadow the real commands because bin comes first; the system folders still supply
    // tools such as the grep the fake dpkg-query uses. FAKE_DIR tells the fakes where their files
    // are.
    return RunTool("bash", arguments,
                   {"PATH=" + dir_.File("bin") + ":/usr/bin:/bin", "FAKE_DIR=" + dir_.path()});
  }

  // No log file means apt-get was never called, which gives the empty string. The log grows over
  // runs, so a second Run on the same object would add to it.
  std::string AptGetCalls() const {
    return support::PathExists(dir_.File("apt-get-calls"))
               ? support::ReadFileBytes(dir_.File("apt-get-calls"))
               : "";
  }

 private:
  void WriteTool(const std::string& name, const std::string& body) {
    // The constructor's later calls find bin already there, and mkdir then changes nothing.
    mkdir(dir_.File("bin").c_str(), 0755);
    const std::string path = dir_.File("bin/" + name);
    support::WriteFileBytes(path, "#!/bin/sh\n" + body);
    // Without the execute bits the PATH search would pass over the fake and could reach the real
    // command.
    chmod(path.c_str(), 0755);
  }

  support::TempDir dir_;
};

struct Case {
  std::string name;
  std::vector<std::string> absent;
  std::string absentState;  // empty: dpkg has never heard of them
  int user;
  std::vector<std::string> purposes;
  int exitStatus;
  std::string errorOutput;
  std::string aptGetCalls;
};

// GoogleTest finds this by argument type and prints the case's name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

class PackageCheckCases : public ::testing::TestWithParam<Case> {};

TEST_P(PackageCheckCases, InstallsOrNamesWhatIsMissing) {
  const Case& c = GetParam();
  const PackageCheck check(c.absent, c.absentState, c.user);
  const support::ProgramResult result = check.Run(c.purposes);
  EXPECT_EQ(result.exitStatus, c.exitStatus) << result.err;
  EXPECT_EQ(result.err, c.errorOutput);
  EXPECT_EQ(check.AptGetCalls(), c.aptGetCalls);
}

// Ends in a space so that a case can append the package names directly: with "groff\n" the last
// line ends in "-y groff".
const std::string kSudoLine =
    "These packages are missing; install them with:\n  sudo apt-get update && sudo apt-get install "
    "-y ";

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores. The same two absent packages give status 1 for build and test but 0 for
// build alone.
INSTANTIATE_TEST_SUITE_P(
    Machines, PackageCheckCases,
    ::testing::Values(Case{"everything_there", {}, "", 1000, {}, 0, "", ""},
                      Case{"user_without_googletest_and_tmux_for_the_tests",
                           {"libgtest-dev", "tmux"},
                           "",
                           1000,
                           {"build", "test"},
                           1,
                           kSudoLine + "libgtest-dev tmux\n",
                           ""},
                      // make demo builds the programs alone: GoogleTest is not asked for.
                      Case{"user_without_googletest_for_the_programs",
                           {"libgtest-dev", "tmux"},
                           "",
                           1000,
                           {"build"},
                           0,
                           "",
                           ""},
                      Case{"user_without_a_compiler",
                           {"g++", "libpng-dev"},
                           "",
                           1000,
                           {"build"},
                           1,
                           kSudoLine + "g++ libpng-dev\n",
                           ""},
                      Case{"removed_but_configuration_kept_is_missing",
                           {"groff"},
                           "config-files",
                           1000,
                           {"test"},
                           1,
                           kSudoLine + "groff\n",
                           ""},
                      Case{"root_installs_what_is_missing",
                           {"libgtest-dev", "clang"},
                           "",
                           0,
                           {},
                           0,
                           "",
                           "update -qq\ninstall -y -qq libgtest-dev clang\n"},
                      Case{"root_installs_a_package_of_two_purposes_once",
                           {"dpkg-dev"},
                           "",
                           0,
                           {"test", "package"},
                           0,
                           "",
                           "update -qq\ninstall -y -qq dpkg-dev\n"},
                      Case{
                          "root_with_everything_there_needs_no_network", {}, "", 0, {}, 0, "", ""}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(PackageCheck, RefusesAPurposeItDoesNotKnow) {
  // Nothing is absent here, so a missing package cannot be the cause of the failure; status 2 also
  // differs from the 1 expected for missing packages.
  const PackageCheck check({}, "", 1000);
  const support::ProgramResult result = check.Run({"build", "docs"});
  EXPECT_EQ(result.exitStatus, 2);
  EXPECT_NE(result.err.find("no such purpose: docs"), std::string::npos) << result.err;
}

// Without dpkg (macOS, the BSDs, other Linux systems) the check says so and lets the build go
// on, even in a bash without associative arrays (macOS has bash 3.2): here `declare -A`
// refuses as that bash does.
TEST(PackageCheck, StepsAsideWhereThereIsNoDpkg) {
  support::TempDir dir;
  mkdir(dir.File("bin").c_str(), 0755);
  // PATH will hold this folder alone, so bash is the only external command found by name, and dpkg
  // is not.
  ASSERT_EQ(symlink("/bin/bash", dir.File("bin/bash").c_str()), 0);
  const std::string oldBashDeclare =
      "() { if [ \"$1\" = -A ]; then echo \"declare: -A: invalid option\" >&2; return 2; fi; "
      "builtin declare \"$@\"; }";
  // Bash imports a variable named BASH_FUNC_declare%% as a function, and functions come before
  // builtins, so the script's own declare calls land in it.
  const support::ProgramResult result =
      RunTool("bash", {std::string(QUILL_SOURCE_DIR) + "/.ci/install-packages", "build", "test"},
              {"PATH=" + dir.File("bin"), "BASH_FUNC_declare%%=" + oldBashDeclare});
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_NE(result.err.find("no dpkg here"), std::string::npos) << result.err;
  // A script that tried declare -A and carried on could still exit with 0; the message on the
  // error output would give it away.
  EXPECT_EQ(result.err.find("invalid option"), std::string::npos) << result.err;
}

}  // namespace
}  // namespace install_test
