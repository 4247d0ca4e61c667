#pragma once

#include <functional>
#include <string>
#include <string_view>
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
// gives two. Empty for a text the game draws whole. The part of a cut line that is drawn is
// quoted as its bytes, and the characters the font lacks are their codes.
std::vector<TextProblem> TextProblems(const LaidOutText& text);

// How the problems word bytes in the characters a reader knows them by (a translation's
// alphabet): a quoted part of a line, and one character the font lacks.
struct BytesInCharacters {
  std::function<std::string(std::string_view bytes)> quoted;
  std::function<std::string(unsigned char byte)> lacking;
};

// The same, the drawn part quoted and each lacking character named through shown.
std::vector<TextProblem> TextProblems(const LaidOutText& text, const BytesInCharacters& shown);

// The codes, comma-separated in decimal ("123,233").
std::string CodeList(const std::vector<unsigned char>& codes);

}  // namespace gameview
