#include "model/letter_case.h"

#include <array>

namespace model {
namespace {

struct LetterPair {
  unsigned char small;
  unsigned char capital;
};

// The accented letters of code page 437 that have a capital form there.
constexpr std::array<LetterPair, 7> kAccentedLetters = {{
    {132, 142},  // a with diaeresis
    {148, 153},  // o with diaeresis
    {129, 154},  // u with diaeresis
    {130, 144},  // e with acute
    {164, 165},  // n with tilde
    {134, 143},  // a with ring
    {135, 128},  // c with cedilla
}};

}  // namespace

char UpperCaseByte(char byte) {
  const auto value = static_cast<unsigned char>(byte);
  if (value >= 'a' && value <= 'z') return static_cast<char>(value - 32);
  for (const LetterPair& pair : kAccentedLetters) {
    if (pair.small == value) return static_cast<char>(pair.capital);
  }
  return byte;
}

char LowerCaseByte(char byte) {
  const auto value = static_cast<unsigned char>(byte);
  if (value >= 'A' && value <= 'Z') return static_cast<char>(value + 32);
  for (const LetterPair& pair : kAccentedLetters) {
    if (pair.capital == value) return static_cast<char>(pair.small);
  }
  return byte;
}

std::string UpperCase(std::string_view text) {
  std::string result(text);
  for (char& byte : result) byte = UpperCaseByte(byte);
  return result;
}

std::string LowerCase(std::string_view text) {
  std::string result(text);
  for (char& byte : result) byte = LowerCaseByte(byte);
  return result;
}

}  // namespace model
