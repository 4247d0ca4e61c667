/*
 * Reads the answer from a key text of exactly one character; the length test comes first, so an
 * empty text is not indexed.
 */
#include "platform/yes_no_keys.h"

#include "platform/devices.h"

namespace platform {

YesNoAnswer YesNoAnswerOf(const std::string& keyText) {
  if (keyText.size() != 1) return YesNoAnswer::kNone;
  switch (keyText[0]) {
    case 'y':
    case 'Y':
    case key::kEnter:
      return YesNoAnswer::kYes;
    case 'n':
    case 'N':
    case key::kEscape:
      return YesNoAnswer::kNo;
    default:
      return YesNoAnswer::kNone;
  }
}

}  // namespace platform
