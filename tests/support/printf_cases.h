#pragma once

#include <vector>

namespace support {

// A translation of a formatted text, with what msgfmt --check-format and Chocolate Doom's check
// of a patch's text make of it.
struct PrintfCase {
  const char* original;
  const char* translation;
  bool msgfmtTakes;
  bool chocolateDoomTakes;
};

// The cases the printf rule is held to: by our rule and, on the same table, by msgfmt itself.
const std::vector<PrintfCase>& PrintfCases();

}  // namespace support
