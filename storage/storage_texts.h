#pragma once

#include <string_view>

namespace storage {

// Titles, messages and busy texts of the storage operations, exactly as the user sees them.
inline constexpr std::string_view kLoadErrorTitle = "LOAD ERROR";
inline constexpr std::string_view kSaveErrorTitle = "SAVE ERROR";
inline constexpr std::string_view kConfirmTitle = "CONFIRM";

inline constexpr std::string_view kLoadFailedText = "an error occurred while loading";
inline constexpr std::string_view kSaveFailedText = "an error occurred while saving";
inline constexpr std::string_view kCannotOpenText = "unable to open file";
inline constexpr std::string_view kNotAnExecutableText =
    "not a DOOM EXE or isn't version 1.666, 1.9 or ULTIMATE DOOM 1.9";
inline constexpr std::string_view kNotATableText = "file is not a entry table";
inline constexpr std::string_view kNoTableForExeText =
    "there is no entry table loaded in memory to save!";
inline constexpr std::string_view kNoTableForTableFileText =
    "there is no entry table in memory to save!";
// Follows the file name in the question before an existing table file is replaced.
inline constexpr std::string_view kReplaceQuestionEnd = " already exists, replace? (Y/N)";

inline constexpr std::string_view kLoadingFromExeText = "LOADING FROM EXE...";
inline constexpr std::string_view kSavingToExeText = "SAVING TO EXE...";
inline constexpr std::string_view kConvertingToExeText = "CONVERTING AND SAVING TO EXE...";
inline constexpr std::string_view kLoadingFromTableText = "LOADING FROM ETF...";
inline constexpr std::string_view kSavingToTableText = "SAVING TO ETF...";

}  // namespace storage
