#pragma once

#include <string>
#include <vector>

#include "tools/tblview/chosen_entries.h"

namespace tools::tblview {

// What --list writes for a target: one line per laid-out line of each entry, tab-separated:
// the target's name, the entry's number, its kind word, the line's number (from 1), its width
// and its limit in game pixels, the codes of the characters the font lacks (comma-separated
// decimal, or "-"), and the verdict ("ok", "cut", "stops"). A finale text adds a line of kind
// "finale-time": line "-", the seconds until its last character is typed in the width
// column, limit and codes "-", verdict "ok".
std::string ListText(const model::GameTarget& target, const std::vector<ChosenEntry>& entries);

// The seconds of that many tics, with one decimal ("22.6").
std::string SecondsText(int tics);

// One line for each line of an entry that the game cuts or that has characters the font
// lacks, naming the entry, its description, the line and what is wrong; each starts with
// `prefix` (the target's name, where one was asked for).
std::vector<std::string> ProblemLines(const std::vector<ChosenEntry>& entries,
                                      const std::string& prefix);

}  // namespace tools::tblview
