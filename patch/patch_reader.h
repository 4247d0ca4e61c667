#pragma once

#include <optional>
#include <string_view>

#include "patch/patch_contents.h"

namespace patch {

// Reads a DeHackEd or BEX patch from its bytes the way the source ports read it. A UTF-8
// byte-order mark is passed over and CRLF becomes LF (a lone CR stays a character). The
// first line must be the DeHackEd header in any letter case, unless the first line that is
// neither empty nor a comment opens a BEX section such as [STRINGS]. Gives none for bytes
// that are no patch.
std::optional<PatchContents> ReadPatch(std::string_view bytes);

}  // namespace patch
