#pragma once

#include <string>
#include <vector>

namespace patch {

// What a patch holds that reaches our entries, each piece with the line it starts on (from
// 1, line ends counted after CRLF became LF).

// A Text block: the game text to find and the text to put in its place.
struct TextBlock {
  int line;
  std::string original;
  std::string replacement;
  bool cutShort = false;          // the file ended inside the lengths its header gives
  bool unreadableHeader = false;  // the header's two lengths could not be read
};

// A "NAME = value" line of a Cheat block or of a [STRINGS] section; the value as the ports
// take it (for [STRINGS] with \n and continuation lines worked out).
struct Assignment {
  int line;
  std::string name;
  std::string value;
  bool parsed = true;  // false for a line without "="
};

struct PatchContents {
  std::vector<TextBlock> texts;
  std::vector<Assignment> strings;
  std::vector<Assignment> cheats;
  int skippedSections = 0;  // Thing, Frame, [CODEPTR], [PARS] and every other section
};

}  // namespace patch
