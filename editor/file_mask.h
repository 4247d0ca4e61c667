#pragma once

#include <string>

namespace editor {

// Whether a file name matches a DOS wildcard mask such as "*.exe". Letters match regardless of
// case. Name and mask are each split at their last dot into a base and an extension (empty
// when there is no dot), and the two parts are matched separately: "*" stands for any run of
// characters within its part, "?" for any one character or, at the end of a part, for none
// (DOS pads short names with blanks that "?" accepts). So "*.*" matches every name, "*.exe"
// matches "doom.EXE" and "my.old.exe", and "*" alone matches only names without an extension.
bool MatchesMask(const std::string& name, const std::string& mask);

// Whether the name matches one of the masks of a list separated by ";", such as
// "*.deh;*.bex".
bool MatchesAnyMask(const std::string& name, const std::string& masks);

}  // namespace editor
