#pragma once

#include <clocale>
#include <string>

namespace support {

// The locale's character type (LC_CTYPE) set for one test and put back afterwards, as a
// program's is after it starts its terminal in a UTF-8 locale.
class CharacterLocale {
 public:
  explicit CharacterLocale(const char* name) : previous_(std::setlocale(LC_CTYPE, nullptr)) {
    set_ = std::setlocale(LC_CTYPE, name) != nullptr;
  }
  ~CharacterLocale() { std::setlocale(LC_CTYPE, previous_.c_str()); }
  CharacterLocale(const CharacterLocale&) = delete;
  CharacterLocale& operator=(const CharacterLocale&) = delete;

  bool set() const { return set_; }

 private:
  std::string previous_;
  bool set_ = false;
};

}  // namespace support
