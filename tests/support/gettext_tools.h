#pragma once

#include <string>

namespace support {

// A program of Debian's package gettext (msgfmt, msgmerge, msgcat, msginit) found on PATH;
// empty where it is not installed, for the test to skip.
std::string GettextTool(const std::string& name);

}  // namespace support
