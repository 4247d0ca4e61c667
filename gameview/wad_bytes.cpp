/*
 * Compares, packs and prints lump names; the comparison and the packing both cut the wanted name
 * to 8 characters and upper-case ASCII letters only, so they agree.
 */
#include "gameview/wad_bytes.h"

namespace gameview {
namespace {

char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

bool SameLumpName(std::string_view stored, std::string_view wanted) {
  wanted = wanted.substr(0, 8);
  if (stored.size() != wanted.size()) return false;
  for (std::size_t i = 0; i < stored.size(); ++i) {
    if (Upper(stored[i]) != Upper(wanted[i])) return false;
  }
  return true;
}

std::uint64_t LumpNameKey(std::string_view name) {
  name = name.substr(0, 8);
  std::uint64_t key = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // The first character goes in the lowest byte, so "ab" gives 0x4241; the unsigned char step
    // keeps a byte of 0x80 or more from setting the higher bytes too.
    key |= static_cast<std::uint64_t>(static_cast<unsigned char>(Upper(name[i]))) << (8 * i);
  }
  return key;
}

std::string ShownName(std::string_view name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string shown;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
      shown += c;
    } else {
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 15];
    }
  }
  return shown;
}

}  // namespace gameview
