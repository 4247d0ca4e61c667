#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The UTF-8 form of a Unicode code point (nothing for a surrogate or a value past U+10FFFF).
std::string Utf8Of(char32_t codePoint);

// The character UTF-8 text holds at its start and how many bytes it takes; none where the
// bytes there are not one whole, shortest-form UTF-8 character (a stray continuation byte, an
// overlong form, a surrogate, a value past U+10FFFF, or text that ends too soon).
struct Utf8Character {
  char32_t codePoint = 0;
  std::size_t length = 0;
};
std::optional<Utf8Character> DecodeUtf8(std::string_view text);

// Whether the whole text is UTF-8.
bool IsUtf8(std::string_view text);

// A character named for a message, as written and by its code point: "Ж" (U+0416). A
// character that cannot be shown in a line of text (a control character) is named by its code
// point alone: U+0009.
std::string CharacterName(char32_t codePoint);

// The small letter of a capital one, for matching that ignores case: the Latin, Greek and
// Cyrillic alphabets (the letters a translation of the game's texts uses); any other character
// is its own.
char32_t SmallLetterOf(char32_t codePoint);

}  // namespace platform
