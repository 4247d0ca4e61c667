/*
 * Fills a temporary folder with small files for the browser tests, by name or as a numbered
 * series.
 */
#include "browser/editor_fixture.h"

#include "support/file_bytes.h"

namespace editor::testing {

void BrowserFolder::AddFile(const std::string& name, const std::string& content) const {
  support::WriteFileBytes(File(name), content);
}

void BrowserFolder::AddFiles(int count, const std::string& prefix,
                             const std::string& extension) const {
  for (int i = 0; i < count; ++i) {
    std::string number = std::to_string(i);
    // Pads to three digits: 7 gives "007", 1234 stays whole because min stops the unsigned
    // subtraction from wrapping.
    number.insert(0, 3 - std::min<std::size_t>(3, number.size()), '0');
    AddFile(prefix + number + extension);
  }
}

}  // namespace editor::testing
