#include "readme_blocks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace readme_test {
namespace {

const std::string kSource = QUILL_SOURCE_DIR;

TEST(ReadmeBlocks, TakesOnlyTheMarkedBlocksWithTheirLines) {
  const std::string readme = std::string("# Title\n") +
                             "```sh\n"
                             "make demo\n"
                             "```\n" +
                             kRunMarker +
                             "\n"
                             "```sh\n"
                             "echo one\n"
                             "echo two \\\n"
                             "  three\n"
                             "```\n";
  const ReadmeBlocks found = MarkedBlocksOf(readme);
  EXPECT_TRUE(found.faults.empty());
  ASSERT_EQ(found.blocks.size(), 1u);
  ASSERT_EQ(found.blocks[0].lines.size(), 3u);
  EXPECT_EQ(found.blocks[0].lines[0].lineNumber, 7);
  EXPECT_EQ(found.blocks[0].lines[0].text, "echo one");
  const std::string script = ScriptOf(found.blocks);
  EXPECT_NE(script.find("readme_line=7\necho one\nreadme_line=8\necho two \\\n  three\n"),
            std::string::npos)
      << script;
}

TEST(ReadmeBlocks, NamesAMarkerWithoutItsBlock) {
  const std::string readme =
      std::string(kRunMarker) + "\n\n```sh\necho\n```\n" + kRunMarker + "\n```sh\necho unclosed\n";
  const ReadmeBlocks found = MarkedBlocksOf(readme);
  EXPECT_EQ(found.faults,
            (std::vector<std::string>{"line 1: the marker is not followed by a ```sh fence",
                                      "line 7: the marked block never closes"}));
}

// The script stops at the first failing command and says which README line it came from.
TEST(ReadmeBlocks, ScriptStopsAtTheFailingLineAndNamesIt) {
  support::TempDir dir;
  const std::vector<MarkedBlock> blocks = {{1, {{2, "touch made"}}},
                                           {10, {{11, "false | cat"}, {12, "touch never"}}}};
  support::WriteFileBytes(dir.File("script.sh"), ScriptOf(blocks));
  const support::ProgramResult ran =
      support::RunProgram({"/bin/bash", {dir.File("script.sh")}, "", dir.path(), 30});
  EXPECT_NE(ran.exitStatus, 0);
  EXPECT_NE(ran.err.find("README.md line 11 failed with status 1"), std::string::npos) << ran.err;
  EXPECT_TRUE(support::PathExists(dir.File("made")));
  EXPECT_FALSE(support::PathExists(dir.File("never")));
}

// The project's tracked files copied into `tree`, as a fresh clone has them (and as edited in
// this checkout, so that the README under test is the one on disk).
void CopyTrackedFiles(const std::string& tree) {
  const support::ProgramResult listed =
      support::RunProgram({"/usr/bin/git", {"-C", kSource, "ls-files", "-z"}, "", "", 60});
  ASSERT_EQ(listed.exitStatus, 0) << "the README is run from a git checkout: " << listed.err;
  std::size_t start = 0;
  while (start < listed.out.size()) {
    const std::size_t end = listed.out.find('\0', start);
    const std::string name = listed.out.substr(start, end - start);
    start = end == std::string::npos ? listed.out.size() : end + 1;
    const std::filesystem::path from = std::filesystem::path(kSource) / name;
    if (!std::filesystem::exists(from)) continue;  // deleted here, not yet committed
    const std::filesystem::path to = std::filesystem::path(tree) / name;
    std::filesystem::create_directories(to.parent_path());
    std::filesystem::copy_file(from, to);
  }
}

// Every marked block of the README, in the order written, from a fresh copy of the project in
// the state make demo leaves it: the build's programs in build/bin (the build's own folder,
// not built again) and the unmodified build/demo/DOOM.EXE.
TEST(Readme, EveryMarkedBlockRunsInOrderFromAFreshCopy) {
  const ReadmeBlocks found = MarkedBlocksOf(support::ReadFileBytes(kSource + "/README.md"));
  EXPECT_TRUE(found.faults.empty()) << found.faults.front();
  ASSERT_FALSE(found.blocks.empty()) << "no block is marked with " << kRunMarker;

  support::TempDir dir;
  const std::string tree = dir.File("quillon");
  ASSERT_NO_FATAL_FAILURE(CopyTrackedFiles(tree));
  std::filesystem::create_directories(tree + "/build/demo");
  std::filesystem::create_directory_symlink(QUILL_BIN_DIR, tree + "/build/bin");
  const support::ProgramResult demo = support::RunProgram(
      {support::ProjectProgram("mkdoomexe"), {"1.9", tree + "/build/demo/DOOM.EXE"}, "", "", 60});
  ASSERT_EQ(demo.exitStatus, 0) << demo.err;

  support::WriteFileBytes(dir.File("readme.sh"), ScriptOf(found.blocks));
  const support::ProgramResult ran =
      support::RunProgram({"/bin/bash", {dir.File("readme.sh")}, "", tree, 300});
  EXPECT_FALSE(ran.timedOut);
  EXPECT_EQ(ran.exitStatus, 0) << ran.err << "\n--- standard output:\n" << ran.out;
}

}  // namespace
}  // namespace readme_test
