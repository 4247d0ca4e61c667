#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace patch {

// What a patch holds that reaches our entries, each piece with the line it starts on (from
// 1, line ends counted after CRLF became LF). Each piece comes in two forms: as read
// (Bytes = std::string_view, viewing the patch's bytes or the reader's own buffer, valid
// only while the reader hands it over) and kept (Bytes = std::string).

// A Text block: the game text to find and the text to put in its place.
template <class Bytes>
struct TextBlockOf {
  int line;
  Bytes original;
  Bytes replacement;
  bool cutShort = false;           // the file ended inside the lengths its header gives
  bool unreadableHeader = false;   // the header's two lengths could not be read
  bool headerInOtherCase = false;  // "TEXT", "text": the ports skip such a block unread
};

// A "NAME = value" line of a Cheat block or of a [STRINGS] section; the value as the ports
// take it (for [STRINGS] with \n and continuation lines worked out).
template <class Bytes>
struct AssignmentOf {
  int line;
  Bytes name;
  Bytes value;
  bool parsed = true;  // false for a line without "="
};

// A Boom-family "INCLUDE file" or "INCLUDE NOTEXT file" line, which names another patch.
template <class Bytes>
struct IncludeLineOf {
  int line;
  Bytes file;
  bool noText = false;      // the named patch's Text blocks are to be passed over
  bool unreadable = false;  // not in the form the ports read
};

using TextBlock = TextBlockOf<std::string>;
using Assignment = AssignmentOf<std::string>;
using IncludeLine = IncludeLineOf<std::string>;
using TextBlockPiece = TextBlockOf<std::string_view>;
using AssignmentPiece = AssignmentOf<std::string_view>;
using IncludeLinePiece = IncludeLineOf<std::string_view>;

// What the whole patch says beside its pieces, known once it has all been read.
struct PatchSummary {
  int skippedSections = 0;  // Thing, Frame, [CODEPTR], [PARS] and every other section
  // The first comment line holding "*allow-long-strings*" and "*allow-extended-strings*", or
  // 0: Chocolate Doom's switches (DEH_ParseComment), which count for the lines after them.
  int longStringsLine = 0;
  int extendedStringsLine = 0;
};

// The pieces kept, each list in file order; the pieces of all of them are applied in the
// order of their lines.
struct PatchContents : PatchSummary {
  std::vector<TextBlock> texts;
  std::vector<Assignment> strings;
  std::vector<Assignment> cheats;
  std::vector<IncludeLine> includes;
};

}  // namespace patch
