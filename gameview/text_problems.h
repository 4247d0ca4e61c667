#pragma once

#include <string>
#include <vector>

#include "gameview/text_layout.h"

namespace gameview {

// What is wrong with one line of a laid-out text, in words: that the game cuts it (how wide
// it is and what it leaves out) or that the font lacks some of its characters (their codes).
struct TextProblem {
  int line = 1;  // from 1
  std::string what;
};

// Every problem of the text, line by line; a line cut and with characters the font lacks
// gives two. Empty for a text the game draws whole.
std::vector<TextProblem> TextProblems(const LaidOutText& text);

// The codes, comma-separated in decimal ("123,233").
std::string CodeList(const std::vector<unsigned char>& codes);

}  // namespace gameview
