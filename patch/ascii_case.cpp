/*
 * Compares and trims patch text by fixed byte ranges, so the result does not depend on the locale.
 */
#include "patch/ascii_case.h"

namespace patch {

char AsciiLower(char byte) {
  return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte + 32) : byte;
}

bool EqualIgnoringAsciiCase(std::string_view first, std::string_view second) {
  // Equal lengths let the loop index both texts with one i.
  if (first.size() != second.size()) return false;
  for (std::size_t i = 0; i < first.size(); ++i) {
    if (AsciiLower(first[i]) != AsciiLower(second[i])) return false;
  }
  return true;
}

bool IsPortSpace(char byte) {
  return byte == ' ' || (byte >= '\t' && byte <= '\r');
}

// The result points into the caller's bytes and is empty for an all-blank text.
std::string_view TrimPortSpace(std::string_view text) {
  while (!text.empty() && IsPortSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsPortSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace patch
