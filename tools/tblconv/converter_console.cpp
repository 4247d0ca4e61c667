#include "tools/tblconv/converter_console.h"

namespace tools {

int AnswerOfKey(const std::string& keyText) {
  if (keyText.empty()) return 0;
  if (keyText.size() != 1) return -1;
  switch (keyText[0]) {
    case 'y':
    case 'Y':
    case '\r':
    case '\n':
      return 1;
    case 'n':
    case 'N':
    case '\x1b':
      return 0;
    default:
      return -1;
  }
}

}  // namespace tools
