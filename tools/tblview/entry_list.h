#pragma once

#include <string>
#include <vector>

#include "model/character_map.h"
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
// `prefix` (the target's name, where one was asked for). With a map, the quoted part of a cut
// line and the characters the font lacks are the map's characters (a byte the map lacks as
// its number in angle brackets, <132>, in a quote, and as its number in the list); without
// one, the bytes themselves and the codes.
std::vector<std::string> ProblemLines(const std::vector<ChosenEntry>& entries,
                                      const std::string& prefix,
                                      const model::CharacterMap* map = nullptr);

}  // namespace tools::tblview
