#pragma once

#include <string_view>

namespace patch {

// The lines a patch starts with, as DeHackEd 3.0 wrote them and the ports check them.
inline constexpr std::string_view kPatchHeader = "Patch File for DeHackEd v3.0";
inline constexpr std::string_view kPatchComment = "# Written by tbldeh, the patch tool of QUILLON";
// Followed by the base executable's number, the patchDoomVersion of its row in kGameVersions.
inline constexpr std::string_view kDoomVersionStart = "Doom version = ";
inline constexpr std::string_view kPatchFormatLine = "Patch format = 6";
// Chocolate Doom reads a [STRINGS] section only after this comment.
inline constexpr std::string_view kExtendedStringsComment = "# *allow-extended-strings*";
// Chocolate Doom takes Text blocks longer than the DOS game could hold only after this one.
inline constexpr std::string_view kLongStringsComment = "# *allow-long-strings*";

inline constexpr std::string_view kTextSection = "Text";
inline constexpr std::string_view kCheatSection = "Cheat";
inline constexpr std::string_view kCheatBlockStart = "Cheat 0";
inline constexpr std::string_view kStringsSection = "[STRINGS]";

}  // namespace patch
