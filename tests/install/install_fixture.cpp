/*
 * Works out what an installation should contain and runs outside programs to see what it does
 * contain. Expected and found file lists are both sorted, so tests can compare them directly.
 */
#include "install_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/file_bytes.h"

namespace install_test {

// Each program adds two paths. The prefix is joined as it stands, so a folder needs its own
// trailing slash.
std::vector<std::string> ExpectedInstalledFiles(const std::string& prefix) {
  std::vector<std::string> files;
  for (const std::string& program : kUserPrograms) {
    files.push_back(prefix + "bin/" + program);
    files.push_back(prefix + "share/man/man1/" + program + ".1.gz");
  }
  std::sort(files.begin(), files.end());
  return files;
}

support::ProgramResult RunTool(const std::string& tool, const std::vector<std::string>& arguments,
                               const std::vector<std::string>& environment, double timeoutSeconds) {
  support::ProgramRun run;
  // env reads its options and NAME=value words up to the first other word, which it takes as the
  // command. The environment words must therefore come before the tool, and the tool before its
  // arguments.
  run.program = "/usr/bin/env";
  run.arguments = environment;
  run.arguments.push_back(tool);
  run.arguments.insert(run.arguments.end(), arguments.begin(), arguments.end());
  run.timeoutSeconds = timeoutSeconds;
  return support::RunProgram(run);
}

std::vector<std::string> FilesBelow(const std::string& root) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    // Directories are walked but not listed, so empty ones left behind do not show.
    if (entry.is_regular_file()) {
      files.push_back(std::filesystem::relative(entry.path(), root).string());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string Decompressed(const std::string& path) {
  const support::ProgramResult result = RunTool("gzip", {"-dc", path});
  // A failure is recorded without stopping, and whatever gzip wrote is still returned.
  EXPECT_EQ(result.exitStatus, 0) << path << ": " << result.err;
  return result.out;
}

void ExpectEveryProgramToRunFrom(const std::string& binDir) {
  for (const std::string& program : kUserPrograms) {
    support::ProgramRun run;
    // A full path bypasses PATH, so another installed copy cannot answer instead.
    run.program = binDir + "/" + program;
    run.arguments = {"--version"};
    const support::ProgramResult result = support::RunProgram(run);
    EXPECT_EQ(result.exitStatus, 0) << run.program << ": " << result.err;
    EXPECT_EQ(result.out, program + " (QUILLON) " + QUILL_VERSION + "\n") << run.program;
  }
}

std::string ManualPageSource(const std::string& program) {
  return support::ReadFileBytes(std::string(QUILL_SOURCE_DIR) + "/man/" + program + ".1");
}

std::string InstalledManualPage(const std::string& program) {
  std::string page = ManualPageSource(program);
  const std::string placeholder = "@PROJECT_VERSION@";
  // The search resumes where the version was put in, so it ends only because the version does not
  // contain the placeholder itself.
  for (std::size_t at = page.find(placeholder); at != std::string::npos;
       at = page.find(placeholder, at)) {
    page.replace(at, placeholder.size(), QUILL_VERSION);
  }
  return page;
}

std::string BuiltManualPagePath(const std::string& program) {
  return std::string(QUILL_BUILD_DIR) + "/man/" + program + ".1";
}

}  // namespace install_test
