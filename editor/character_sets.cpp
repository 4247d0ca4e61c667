#include "editor/character_sets.h"

#include "model/entry_characters.h"

namespace editor {

// The entry character sets belong to the model, which a patch import checks against too.
const std::string& CheatCharacters() {
  return model::CheatCharacters();
}

const std::string& TextCharacters() {
  return model::TextCharacters();
}

const std::string& DigitCharacters() {
  static const std::string set = "0123456789";
  return set;
}

}  // namespace editor
