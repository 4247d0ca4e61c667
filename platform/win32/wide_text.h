#pragma once

#include <string>
#include <string_view>

namespace platform {

// The texts of the Windows calls are UTF-16; the program's own are UTF-8.

// False where text is no valid UTF-8 (such a name names no file); a zero byte is refused too,
// as it would end the name early at the call.
bool WideFromUtf8(std::string_view text, std::wstring& wide);
// Characters that are no valid UTF-16 (a lone surrogate) become U+FFFD.
std::string Utf8FromWide(std::wstring_view wide);

}  // namespace platform
