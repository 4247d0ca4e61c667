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
  bool cutShort = false;           // the file ended inside the lengths its header gives
  bool unreadableHeader = false;   // the header's two lengths could not be read
  bool headerInOtherCase = false;  // "TEXT", "text": the ports skip such a block unread
};

// A "NAME = value" line of a Cheat block or of a [STRINGS] section; the value as the ports
// take it (for [STRINGS] with \n and continuation lines worked out).
struct Assignment {
  int line;
  std::string name;
  std::string value;
  bool parsed = true;  // false for a line without "="
};

// A Boom-family "INCLUDE file" or "INCLUDE NOTEXT file" line, which names another patch.
struct IncludeLine {
  int line;
  std::string file;
  bool noText = false;      // the named patch's Text blocks are to be passed over
  bool unreadable = false;  // not in the form the ports read
};

// Each list in file order; the pieces of all of them are applied in the order of their lines.
struct PatchContents {
  std::vector<TextBlock> texts;
  std::vector<Assignment> strings;
  std::vector<Assignment> cheats;
  std::vector<IncludeLine> includes;
  int skippedSections = 0;  // Thing, Frame, [CODEPTR], [PARS] and every other section
  // The first comment line holding "*allow-long-strings*" and "*allow-extended-strings*", or
  // 0: Chocolate Doom's switches (DEH_ParseComment), which count for the lines after them.
  int longStringsLine = 0;
  int extendedStringsLine = 0;
};

}  // namespace patch
