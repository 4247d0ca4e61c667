#pragma once

#include <string>
#include <vector>

#include "tools/tblview/chosen_entries.h"

namespace tools::tblview {

// What --list writes: one line per laid-out line of each entry, tab-separated: the entry's
// number, its kind word, the line's number (from 1), its width and its limit in game pixels,
// the codes of the characters the font lacks (comma-separated decimal, or "-"), and "cut"
// or "ok".
std::string ListText(const std::vector<ChosenEntry>& entries);

// One line for each line of an entry that the game cuts or that has characters the font
// lacks, naming the entry, its description, the line and what is wrong.
std::vector<std::string> ProblemLines(const std::vector<ChosenEntry>& entries);

}  // namespace tools::tblview
