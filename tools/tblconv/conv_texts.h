#pragma once

#include <array>
#include <string>
#include <string_view>

#include "storage/storage_texts.h"

namespace tools::tblconv {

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

// The storage operations' busy texts and failure messages, printed as lines; a failure
// stands behind "ERROR: ".
inline constexpr std::string_view kLoadingLine = storage::kLoadingFromTableText;
inline constexpr std::string_view kSavingLine = storage::kSavingToTableText;
inline std::string ErrorLine(std::string_view message) {
  return "ERROR: " + std::string(message);
}
inline constexpr std::string_view kAlreadyConvertedLine =
    "ERROR: this entry table has already been converted";
inline constexpr std::string_view kCompleteLine = "conversion complete";
inline constexpr std::string_view kDeathLine = "ERROR OF DEATH";
// The file to convert is the very file its original would be kept in.
inline constexpr std::string_view kOwnOldFileLine =
    "ERROR: the file to convert would be its own .old file; rename it first";

// Exit statuses, for scripts.
inline constexpr int kConversionDone = 0;  // converted, or the help lines printed
inline constexpr int kConversionStopped = 1;

}  // namespace tools::tblconv
