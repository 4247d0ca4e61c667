#pragma once

#include <array>
#include <string_view>

namespace tools {

// TBLCONV's lines, exactly as the user sees them.
inline constexpr std::array<std::string_view, 5> kConverterHelpLines = {
    "TBLCONV - Quillon entry table file converter for 2.0 to 2.1",
    "",
    "syntax: TBLCONV [filename]",
    "",
    "Converter will save the original file as .OLD",
};

inline constexpr std::string_view kOldExtension = ".old";
// "replace " + old name + "? (y/n)"
inline constexpr std::string_view kReplaceOldStart = "replace ";
inline constexpr std::string_view kReplaceOldEnd = "? (y/n)";
// target name + " already exists, replace? (Y/N)"
inline constexpr std::string_view kReplaceTargetEnd = " already exists, replace? (Y/N)";

inline constexpr std::string_view kLoadingLine = "LOADING FROM ETF...";
inline constexpr std::string_view kSavingLine = "SAVING TO ETF...";
inline constexpr std::string_view kCannotOpenLine = "ERROR: unable to open file";
inline constexpr std::string_view kNotATableLine = "ERROR: file is not a entry table";
inline constexpr std::string_view kLoadFailedLine = "ERROR: an error occurred while loading";
inline constexpr std::string_view kAlreadyConvertedLine =
    "ERROR: this entry table has already been converted";
inline constexpr std::string_view kSaveFailedLine = "ERROR: an error occurred while saving";
inline constexpr std::string_view kCompleteLine = "conversion complete";
inline constexpr std::string_view kDeathLine = "ERROR OF DEATH";
// The file to convert is the very file its original would be kept in.
inline constexpr std::string_view kOwnOldFileLine =
    "ERROR: the file to convert would be its own .old file; rename it first";

// Exit statuses, for scripts.
inline constexpr int kConversionDone = 0;  // converted, or the help lines printed
inline constexpr int kConversionStopped = 1;

}  // namespace tools
