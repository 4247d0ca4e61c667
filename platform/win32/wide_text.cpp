/*
 * Converts between UTF-8 and UTF-16 in two passes: the first call only measures, the second fills
 * a string of that size. The length is passed explicitly, so no terminating zero is counted or
 * written.
 */
#include "platform/win32/wide_text.h"

#include <windows.h>

namespace platform {

bool WideFromUtf8(std::string_view text, std::wstring& wide) {
  wide.clear();
  // The system call treats a length of 0 as an error, so empty text has to succeed here.
  if (text.empty()) return true;
  if (text.find('\0') != std::string_view::npos) return false;
  const int size = static_cast<int>(text.size());
  const int needed =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
  if (needed <= 0) return false;
  wide.resize(static_cast<std::size_t>(needed));
  return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(),
                             needed) == needed;
}

std::string Utf8FromWide(std::wstring_view wide) {
  std::string text;
  if (wide.empty()) return text;
  const int size = static_cast<int>(wide.size());
  const int needed =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  // A failed measurement gives an empty string, which the caller cannot tell from empty input.
  if (needed <= 0) return text;
  text.resize(static_cast<std::size_t>(needed));
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, text.data(), needed, nullptr, nullptr);
  return text;
}

}  // namespace platform
