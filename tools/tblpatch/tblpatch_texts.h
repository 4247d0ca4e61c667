#pragma once

#include <string_view>

namespace tools::tblpatch {

// TBLPATCH's own boxes, exactly as the user sees them. In its boxes a ";" starts a new line.
inline constexpr std::string_view kTableNameMissingTitle = "ETF NAME MISSING";
inline constexpr std::string_view kTableNameMissingText = "You MUST specify the ETF file to use!";
inline constexpr std::string_view kExeNameMissingTitle = "EXE NAME MISSING";
inline constexpr std::string_view kExeNameMissingText = "You MUST specify the DOOM EXE to modify!";
inline constexpr std::string_view kHelpTitle = "HELP!";
inline constexpr std::string_view kHelpText =
    "Syntax: TBLPATCH filename1 filename2 /options...;"
    "filename1 = Quillon entry table file;"
    "filename2 = Doom exe;"
    "/q = Operate quietly: no status messages (error messages still show);"
    "/? = what you see right now";

// Exit statuses, for scripts.
inline constexpr int kPatchDone = 0;         // the table was written, or the help asked for shown
inline constexpr int kPatchFailed = 1;       // a load or save failed, or nothing was written
inline constexpr int kPatchNameMissing = 2;  // the table file or the executable was not named

}  // namespace tools::tblpatch
