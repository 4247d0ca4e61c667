/*
 * Builds the old-numbering test data that the converter tests share and starts the converter
 * program for them.
 */
#include "conv_fixture.h"

namespace conv_test {

std::vector<std::string> OldTexts(const OldLayout& layout) {
  std::vector<std::string> texts;
  for (int n = 0; n <= layout.oldLastEntry; ++n) {
    // The order matters: entry 49 meets both conditions and ends up empty. The explicit length 3
    // keeps the leading zero byte, which would otherwise end the literal.
    std::string text = "old " + std::to_string(n);
    if (n % 7 == 0) text += std::string("\0\x01\xFF", 3);
    if (n % 11 == 5) text.clear();
    texts.push_back(n == layout.splitEntry ? kJoinedEntry : text);
  }
  return texts;
}

int16_t OldFirstCheatEntry(const OldLayout& layout) {
  // The lookup result is used unchecked, so the layout must name a version the model knows.
  return static_cast<int16_t>(model::FindGameVersion(layout.versionName)->firstCheatEntry - 1);
}

support::ProgramResult RunTblconv(const std::vector<std::string>& arguments,
                                  const std::string& workingDirectory, const std::string& input) {
  return support::RunProgram(
      {support::ProjectProgram("tblconv"), arguments, input, workingDirectory, 60});
}

}  // namespace conv_test
