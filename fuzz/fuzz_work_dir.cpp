/*
 * Gives the fuzz process one work directory, made on first use and removed at normal exit, and
 * ends the process when a check reports a problem. Prepare asks for the directory up front, so a
 * failure to make it shows before the first input.
 */
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "fuzz_target.h"
#include "support/fuzz_checks.h"

namespace fuzz {
namespace {

std::string gWorkDir;

void RemoveWorkDir() {
  // Taking an error code keeps a failed removal from throwing during exit.
  std::error_code ignored;
  if (!gWorkDir.empty()) std::filesystem::remove_all(gWorkDir, ignored);
}

}  // namespace

support::FileReadWatch& ReadWatch();

void Prepare() {
  support::SetFileReadWatch(&ReadWatch());
  WorkDir();
}

const std::string& WorkDir() {
  if (gWorkDir.empty()) {
    const char* base = std::getenv("TMPDIR");
    std::string pattern =
        std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/quill-fuzz-XXXXXX";
    // mkdtemp writes the final name over the X's, so it needs a writable copy that ends in a null
    // character.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) {
      std::perror("cannot make the fuzz work directory");
      std::abort();
    }
    gWorkDir = buffer.data();
    std::atexit(RemoveWorkDir);
  }
  return gWorkDir;
}

void Expect(const std::string& problem) {
  if (problem.empty()) return;
  std::fprintf(stderr, "\nfuzz check failed: %s\n", problem.c_str());
  // abort skips the atexit handlers, so the work directory stays behind after a failed check.
  std::abort();
}

}  // namespace fuzz
