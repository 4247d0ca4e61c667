/*
 * Turns chosen entries into text: ListText reports every laid-out line with its measures, while
 * ProblemLines reports what TextProblems finds in each layout.
 */
#include "tools/tblview/entry_list.h"

#include "gameview/text_problems.h"

namespace tools::tblview {

std::string ListText(const std::vector<ChosenEntry>& entries) {
  std::string text;
  for (const ChosenEntry& entry : entries) {
    for (const gameview::LaidOutLine& line : entry.laidOut.lines) {
      // A line of entry 12, a HUD message, 100 pixels wide with a limit of 320, nothing missing
      // and not cut, gives 12, hud, 1, 100, 320, - and ok. An entry without laid-out lines adds
      // nothing.
      text += std::to_string(entry.number) + '\t' + std::string(KindWord(entry.kind)) + '\t' +
              std::to_string(line.number) + '\t' + std::to_string(line.widthPx) + '\t' +
              std::to_string(line.limitPx) + '\t' +
              (line.missing.empty() ? std::string("-") : gameview::CodeList(line.missing)) + '\t' +
              (line.cut ? "cut" : "ok") + '\n';
    }
  }
  return text;
}

std::vector<std::string> ProblemLines(const std::vector<ChosenEntry>& entries) {
  std::vector<std::string> lines;
  for (const ChosenEntry& entry : entries) {
    for (const gameview::TextProblem& problem : gameview::TextProblems(entry.laidOut)) {
      lines.push_back("entry " + std::to_string(entry.number) + " (" + entry.description +
                      "), line " + std::to_string(problem.line) + ": " + problem.what);
    }
  }
  return lines;
}

}  // namespace tools::tblview
