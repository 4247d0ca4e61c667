#include "tools/tblview/entry_list.h"

namespace tools::tblview {
namespace {

std::string Codes(const std::vector<unsigned char>& codes) {
  std::string text;
  for (const unsigned char code : codes) {
    text += (text.empty() ? "" : ",") + std::to_string(code);
  }
  return text;
}

}  // namespace

std::string ListText(const std::vector<ChosenEntry>& entries) {
  std::string text;
  for (const ChosenEntry& entry : entries) {
    for (const gameview::LaidOutLine& line : entry.laidOut.lines) {
      text += std::to_string(entry.number) + '\t' + std::string(KindWord(entry.kind)) + '\t' +
              std::to_string(line.number) + '\t' + std::to_string(line.widthPx) + '\t' +
              std::to_string(line.limitPx) + '\t' +
              (line.missing.empty() ? std::string("-") : Codes(line.missing)) + '\t' +
              (line.cut ? "cut" : "ok") + '\n';
    }
  }
  return text;
}

std::vector<std::string> ProblemLines(const std::vector<ChosenEntry>& entries) {
  std::vector<std::string> lines;
  for (const ChosenEntry& entry : entries) {
    const std::string name =
        "entry " + std::to_string(entry.number) + " (" + entry.description + "), line ";
    for (const gameview::LaidOutLine& line : entry.laidOut.lines) {
      const std::string where = name + std::to_string(line.number) + ": ";
      if (line.cut) {
        const std::size_t left = line.text.size() - line.drawnCharacters;
        std::string what;
        if (line.drawnCharacters == 0 && line.offScreen) {
          what = "the game stops at it (a glyph off the screen)";
        } else if (line.drawnCharacters == 0) {
          what = "not drawn: the game stopped before it";
        } else {
          what = "cut: " + std::to_string(line.widthPx) + " px, " + std::to_string(left) + " of " +
                 std::to_string(line.text.size()) + " characters left out after \"" +
                 line.text.substr(0, line.drawnCharacters) + "\"";
          if (line.offScreen) what += ", where a glyph off the screen stops the game";
        }
        lines.push_back(where + what);
      }
      if (!line.missing.empty()) {
        lines.push_back(where + "the font lacks the characters " + Codes(line.missing));
      }
    }
  }
  return lines;
}

}  // namespace tools::tblview
