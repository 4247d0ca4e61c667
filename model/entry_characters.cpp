#include "model/entry_characters.h"

#include <array>

#include "model/cheat_codec.h"
#include "model/cheat_key_set.h"

namespace model {
namespace {

// The shown bytes of the codec's pairs and of the cheat keys; the small letters, which are
// stored as their capitals; the line break and the blank, which are stored as they are.
std::string BuildCheatCharacters() {
  std::array<bool, 256> taken{};
  for (const CheatCharacterPair& pair : CheatCharacterPairs()) taken[pair.shown] = true;
  for (const CheatKey& key : CheatKeys()) taken[key.shown] = true;
  for (int letter = 'a'; letter <= 'z'; ++letter) taken[letter] = true;
  taken['\n'] = taken[' '] = true;
  std::string set;
  for (int code = 0; code < 256; ++code) {
    if (taken[code]) set.push_back(static_cast<char>(code));
  }
  return set;
}

std::string BuildTextCharacters() {
  std::string set{'\0', '\n'};
  for (int code = 32; code <= 126; ++code) set.push_back(static_cast<char>(code));
  return set;
}

}  // namespace

const std::string& CheatCharacters() {
  static const std::string set = BuildCheatCharacters();
  return set;
}

const std::string& TextCharacters() {
  static const std::string set = BuildTextCharacters();
  return set;
}

}  // namespace model
