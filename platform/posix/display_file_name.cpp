#include <clocale>
#include <cstring>
#include <cwchar>

#include "platform/display_text.h"

namespace platform {
namespace {

// The C locale knows no encoding beyond ASCII: its names are shown byte by byte.
bool LocaleDecodesNames() {
  const char* ctype = std::setlocale(LC_CTYPE, nullptr);
  return ctype != nullptr && std::strcmp(ctype, "C") != 0 && std::strcmp(ctype, "POSIX") != 0;
}

}  // namespace

DisplayText DisplayFileName(std::string_view name) {
  if (!LocaleDecodesNames()) return DisplayBytes(name);
  DisplayText text;
  std::mbstate_t state{};
  std::size_t at = 0;
  while (at < name.size()) {
    wchar_t decoded = 0;
    const std::size_t used = std::mbrtowc(&decoded, name.data() + at, name.size() - at, &state);
    if (used == static_cast<std::size_t>(-1) || used == static_cast<std::size_t>(-2) || used == 0) {
      // Not a character of the locale (or a zero byte): this byte as it is, and the decoding
      // starts afresh at the next.
      text.push_back({static_cast<std::uint8_t>(name[at])});
      state = std::mbstate_t{};
      ++at;
      continue;
    }
    text.push_back(DisplayUnicode(static_cast<char32_t>(decoded)));
    at += used;
  }
  return text;
}

}  // namespace platform
