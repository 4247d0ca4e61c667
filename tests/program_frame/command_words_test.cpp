#include "program_frame/command_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace program_frame {
namespace {

// How the words fall apart: each option as "option=value" (or the option alone where it takes
// none, "option!" where its value was missing), and the names.
struct Walked {
  std::vector<std::string> options;
  std::vector<std::string> names;
};

Walked Walk(const std::vector<std::string>& words, std::size_t first) {
  // Options that take a value in this walk: -o and --wad.
  CommandWords walk(words, first);
  Walked walked;
  std::string option;
  while (walk.NextOption(option)) {
    std::string value;
    if (option != "-o" && option != "--wad") {
      walked.options.push_back(option);
    } else if (walk.TakeValue(value)) {
      walked.options.push_back(option + "=" + value);
    } else {
      walked.options.push_back(option + "!");
    }
  }
  walked.names = walk.Names();
  return walked;
}

TEST(CommandWords, SplitsNamesOptionsAndValuesAsAParserAsks) {
  struct Case {
    std::vector<std::string> words;
    std::size_t first;
    std::vector<std::string> options, names;
  };
  const Case cases[] = {
      {{"export", "A.EXE", "-o", "out.deh", "--bex"}, 1, {"-o=out.deh", "--bex"}, {"A.EXE"}},
      // A value is the next word whatever it is: an option's look, an empty word.
      {{"-o", "--bex", "--wad", "", "x"}, 0, {"-o=--bex", "--wad="}, {"x"}},
      // An empty word is a name, a lone "-" an option; after "--" every word is a name.
      {{"a", "", "-", "--", "-o", "--"}, 0, {"-"}, {"a", "", "-o", "--"}},
      // The words end where a value should come.
      {{"A.EXE", "--wad"}, 0, {"--wad!"}, {"A.EXE"}},
      {{"verb"}, 1, {}, {}},
  };
  for (const Case& c : cases) {
    const Walked walked = Walk(c.words, c.first);
    EXPECT_EQ(walked.options, c.options) << c.words.size() << " words";
    EXPECT_EQ(walked.names, c.names) << c.words.size() << " words";
  }
}

}  // namespace
}  // namespace program_frame
