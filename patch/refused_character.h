#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace patch {

// A refused byte of a patch's value named for the report. Where the byte is part of a UTF-8
// character other than ASCII (a translator's letter written in a UTF-8 editor), the character
// as written and its code point: "Ж" (U+0416); otherwise byteWord and the byte's number, as in
// "character code 13". (A patch stays bytes all the same: the ports look bytes up in their
// font.)
std::string RefusedCharacter(std::string_view text, std::size_t at, std::string_view byteWord);

}  // namespace patch
