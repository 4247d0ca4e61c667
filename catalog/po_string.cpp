/*
 * Turns text into the body of a PO string and reads a quoted string back. Both directions look in
 * kNamedEscapes first, so a row added there serves writing and reading alike. What PoEscaped
 * writes, once put in quotes, ReadQuoted turns back into the same bytes.
 */
#include "catalog/po_string.h"

#include <array>
#include <optional>

namespace catalog {

namespace {

// The one table of the named escapes: the character and the letter after its backslash.
struct NamedEscape {
  char character;
  char letter;
};
constexpr std::array<NamedEscape, 9> kNamedEscapes{{{'\n', 'n'},
                                                    {'\t', 't'},
                                                    {'\r', 'r'},
                                                    {'\a', 'a'},
                                                    {'\b', 'b'},
                                                    {'\f', 'f'},
                                                    {'\v', 'v'},
                                                    {'\\', '\\'},
                                                    {'"', '"'}}};

std::optional<char> LetterOf(char character) {
  for (const NamedEscape& escape : kNamedEscapes) {
    if (escape.character == character) return escape.letter;
  }
  return std::nullopt;
}

std::optional<char> CharacterOf(char letter) {
  for (const NamedEscape& escape : kNamedEscapes) {
    if (escape.letter == letter) return escape.character;
  }
  return std::nullopt;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsOctalDigit(char c) {
  return c >= '0' && c <= '7';
}

}  // namespace

std::string PoEscaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size() + text.size() / 8);
  for (char c : text) {
    // Unsigned, so that the bytes of non-ASCII characters are not negative and taken for control
    // characters.
    auto byte = static_cast<unsigned char>(c);
    if (std::optional<char> letter = LetterOf(c)) {
      escaped += '\\';
      escaped += *letter;
    } else if (byte < 0x20 || byte == 0x7f) {
      // Three digits each time, since a shorter escape would take in a digit that follows it. For
      // 0x1b, which is 27, they are 0, 3 and 3: \033.
      escaped += '\\';
      escaped += static_cast<char>('0' + (byte >> 6));
      escaped += static_cast<char>('0' + ((byte >> 3) & 7));
      escaped += static_cast<char>('0' + (byte & 7));
    } else {
      escaped += c;
    }
  }
  return escaped;
}

bool ReadQuoted(std::string_view line, std::size_t start, QuotedString& read) {
  read.value.clear();
  read.error.clear();
  std::size_t at = start + 1;
  while (at < line.size()) {
    char c = line[at];
    if (c == '"') {
      read.end = at + 1;
      return true;
    }
    if (c != '\\') {
      read.value += c;
      ++at;
      continue;
    }
    // A backslash that ends the line has nothing to escape, so the string counts as not closed.
    if (at + 1 >= line.size()) break;
    char letter = line[at + 1];
    at += 2;
    if (std::optional<char> named = CharacterOf(letter)) {
      read.value += *named;
    } else if (IsOctalDigit(letter)) {
      unsigned value = static_cast<unsigned>(letter - '0');
      // At most two more digits: \1011 is octal 101, an 'A', and then a plain 1.
      for (int more = 0; more < 2 && at < line.size() && IsOctalDigit(line[at]); ++more, ++at) {
        value = value * 8 + static_cast<unsigned>(line[at] - '0');
      }
      read.value += static_cast<char>(value & 0xff);
    } else if (letter == 'x' && at < line.size() && HexDigit(line[at]) >= 0) {
      unsigned value = 0;
      for (; at < line.size() && HexDigit(line[at]) >= 0; ++at) {
        // Cut to a byte at each digit, so a long run cannot overflow: \x141 goes from 0x1 to 0x14
        // to 0x41, an 'A'.
        value = (value * 16 + static_cast<unsigned>(HexDigit(line[at]))) & 0xff;
      }
      read.value += static_cast<char>(value);
    } else {
      // Only printable ASCII is quoted; a single byte of a longer character would make the error
      // text invalid UTF-8.
      bool shown = letter > ' ' && letter < 0x7f;
      read.error = shown ? "an unknown escape \\" + std::string(1, letter) + " in a string"
                         : "an unknown escape in a string";
      return false;
    }
  }
  read.error = "a string is not closed on its line";
  return false;
}

}  // namespace catalog
