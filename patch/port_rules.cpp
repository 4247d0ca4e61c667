/*
 * Works out the length limit and the % items from the bytes alone.
 */
#include "patch/port_rules.h"

namespace patch {

std::size_t PortTextLimit(std::size_t originalLength) {
  return (originalLength + 1 + 3) / 4 * 4 - 1;
}

std::string FormatItems(std::string_view text) {
  std::string items;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') continue;
    if (i + 1 == text.size()) {
      items += '%';
      break;
    }
    if (text[i + 1] != '%') {
      items += '%';
      items += text[i + 1];
    }
    // Passes over the character after the percent sign, so "%%d" gives no item.
    ++i;
  }
  return items;
}

}  // namespace patch
