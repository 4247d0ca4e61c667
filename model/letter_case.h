#pragma once

#include <string>
#include <string_view>

namespace model {

// The system's case conversion: a to z and the code page 437 letters 132, 148, 129, 130, 164,
// 134 and 135 pair with A to Z and 142, 153, 154, 144, 165, 143 and 128; all else stays.
char UpperCaseByte(char byte);
char LowerCaseByte(char byte);
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);

}  // namespace model
