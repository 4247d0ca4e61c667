#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "model/game_version.h"
#include "support/etf_image.h"
#include "support/file_bytes.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace patch_test {

inline model::GameVersion Version(std::string_view name) {
  return *model::FindGameVersion(name);
}

// Table texts for every entry of a version, different from anything a synthetic executable
// holds: message texts of the slot's length, shorter, longer and empty, with bytes 0, 1 and
// 255 inside; cheat texts in shown form from letters (small ones too) and digits, with the
// parameter marker 1 and the terminator 255.
std::vector<std::string> TableTexts(const model::GameVersion& version);

// The executable's bytes for a shown cheat text made of letters, digits and bytes 0, 1 and
// 255, computed from the game's bit scramble (bits 0 and 7, 1 and 6, 3 and 4 swapped) rather
// than with the codec under test.
std::string StoredCheatText(const std::string& shown);

// What writing a table (its version text, texts and first cheat entry) into the executable
// image of version target must give: same version by number, otherwise the first table entry
// of equal description; cheat texts stored; an empty text leaves the slot; a text is cut to
// the slot and a shorter one keeps the rest of the slot.
std::string ExpectedExe(std::string exe, std::string_view tableVersion, int16_t firstCheatEntry,
                        const std::vector<std::string>& texts, const model::GameVersion& target);

// A synthetic executable of the version written to path; its bytes come back.
std::string WriteExe(const std::string& path, std::string_view versionName, uint64_t seed = 7);
// A table file of the version's TableTexts written to path; its texts come back.
std::vector<std::string> WriteTable(const std::string& path, std::string_view versionName);

support::ProgramResult RunTblpatch(const std::vector<std::string>& arguments,
                                   const std::string& workingDirectory = "");

// The help box as TBLPATCH prints it without a terminal: its five lines.
inline const std::string kHelpLines =
    "Syntax: TBLPATCH filename1 filename2 /options...\n"
    "filename1 = Quillon entry table file\n"
    "filename2 = Doom exe\n"
    "/q = Operate quietly: no status messages (error messages still show)\n"
    "/? = what you see right now\n";

}  // namespace patch_test
