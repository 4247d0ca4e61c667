#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace program_frame {

// A batch program's words, taken one at a time as its command line parser asks for them. A
// word that is empty or does not start with '-', and every word after "--", is a name; any
// other word is an option, and an option that takes a value takes the word after it, whatever
// that word is. Each program knows its own options and what to say about them.
class CommandWords {
 public:
  // The words from `first` on (after a verb that came before).
  CommandWords(const std::vector<std::string>& words, std::size_t first)
      : words_(words), next_(first) {}

  // The next option, the names before it gathered; false when the words end.
  bool NextOption(std::string& option);
  // The word after the option just given, as its value; false where the words end there.
  bool TakeValue(std::string& value);
  // The names gathered so far, in order.
  const std::vector<std::string>& Names() const { return names_; }

 private:
  const std::vector<std::string>& words_;
  std::size_t next_;
  bool onlyNames_ = false;
  std::vector<std::string> names_;
};

}  // namespace program_frame
