// The fuzzers' checks on their seed inputs and on every input a fuzzer once failed on (kept
// in inputs/<target>/), so that what was found and fixed stays fixed in the normal suite.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/fuzz_checks.h"
#include "support/temp_dir.h"

namespace {

using Check = std::function<std::string(std::string_view, const std::string&)>;

// One fuzz target as the tests below drive it. A check returns an empty string for an input that
// passes and a description otherwise, which is why the tests compare its result with "". Its
// second argument is the path of a folder the check may use.
struct Target {
  const char* name;
  Check check;
  std::function<std::vector<std::string>()> seeds;
};

// GoogleTest finds this overload by argument-dependent lookup and names the target in a failure,
// where it would otherwise dump the struct's raw bytes.
void PrintTo(const Target& target, std::ostream* out) {
  *out << target.name;
}

// The name serves twice: as the folder of kept inputs and as the suffix of the test's name.
// GoogleTest takes only letters, digits and underscores there and refuses duplicates.
std::vector<Target> Targets() {
  return {
      {"table_file", support::CheckTableFileInput, support::TableFileSeeds},
      {"exe_load", support::CheckExeInput, support::ExeSeeds},
      {"tblconv_reader", support::CheckOldTableInput, support::OldTableSeeds},
      {"key_decoder",
       [](std::string_view input, const std::string&) {
         // This check needs no folder, so the lambda drops that argument to fit the common
         // signature.
         return support::CheckKeyDecoderInput(input);
       },
       support::KeyDecoderSeeds},
      {"patch_reader",
       [](std::string_view input, const std::string&) { return support::CheckPatchInput(input); },
       support::PatchSeeds},
      {"wad_reader",
       [](std::string_view input, const std::string&) { return support::CheckWadInput(input); },
       support::WadSeeds},
      {"po_reader",
       [](std::string_view input, const std::string&) { return support::CheckPoInput(input); },
       support::PoSeeds},
      {"png_reader",
       [](std::string_view input, const std::string&) { return support::CheckPngInput(input); },
       support::PngSeeds},
      {"glyph_sheet",
       [](std::string_view input, const std::string&) {
         return support::CheckGlyphSheetInput(input);
       },
       support::GlyphSheetSeeds},
  };
}

// The files come in whatever order the file system gives, so no test may rely on it.
std::vector<std::filesystem::path> KeptInputs(const std::string& target) {
  const std::filesystem::path folder =
      std::filesystem::path(QUILL_SOURCE_DIR) / "tests/fuzz_found/inputs" / target;
  std::vector<std::filesystem::path> files;
  // The iterator below throws on a folder that is not there, so a target with no kept inputs gives
  // an empty list and its test passes.
  if (!std::filesystem::is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  return files;
}

class FuzzInputs : public testing::TestWithParam<Target> {};

TEST_P(FuzzInputs, SeedsPassEveryCheck) {
  const Target& target = GetParam();
  support::TempDir dir;
  const std::vector<std::string> seeds = target.seeds();
  // Without this an empty seed list would pass, as the loop would check nothing.
  ASSERT_FALSE(seeds.empty());
  for (std::size_t i = 0; i < seeds.size(); ++i) {
    EXPECT_EQ(target.check(seeds[i], dir.path()), "") << "seed " << i;
  }
}

TEST_P(FuzzInputs, KeptInputsPassEveryCheck) {
  const Target& target = GetParam();
  support::TempDir dir;
  for (const std::filesystem::path& file : KeptInputs(target.name)) {
    EXPECT_EQ(target.check(support::ReadFileBytes(file.string()), dir.path()), "")
        << file.filename().string();
  }
}

// Small mutations of the seeds that reach the endings a valid file never has.
TEST_P(FuzzInputs, CutSeedsPassEveryCheck) {
  const Target& target = GetParam();
  support::TempDir dir;
  for (const std::string& seed : target.seeds()) {
    for (std::size_t length : {std::size_t{0}, std::size_t{3}, std::size_t{5}, std::size_t{17},
                               std::size_t{40}, seed.size() / 2, seed.size() - 1}) {
      // A 10-byte seed is cut to 0, 3, 5, 5 and 9 bytes, while 17 and 40 are skipped. For an empty
      // seed, size() - 1 wraps round to the largest size_t and is skipped here too.
      if (length > seed.size()) continue;
      EXPECT_EQ(target.check(seed.substr(0, length), dir.path()), "") << "cut to " << length;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzInputs, testing::ValuesIn(Targets()),
                         [](const testing::TestParamInfo<Target>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
