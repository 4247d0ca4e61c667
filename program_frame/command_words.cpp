/*
 * Both methods advance one position, so a word taken as a value is never sorted again.
 */
#include "program_frame/command_words.h"

namespace program_frame {

bool CommandWords::NextOption(std::string& option) {
  while (next_ < words_.size()) {
    const std::string& word = words_[next_++];
    // A lone "-" is an option here; after "--" even "-x" is a name.
    if (onlyNames_ || word.empty() || word[0] != '-') {
      names_.push_back(word);
    } else if (word == "--") {
      onlyNames_ = true;
    } else {
      option = word;
      return true;
    }
  }
  return false;
}

bool CommandWords::TakeValue(std::string& value) {
  if (next_ == words_.size()) return false;
  value = words_[next_++];
  return true;
}

}  // namespace program_frame
