#include "tools/tblview/entry_list.h"

#include "gameview/text_problems.h"

namespace tools::tblview {

std::string SecondsText(int tics) {
  // Rounded to the nearest tenth, in whole numbers so that no locale gives a comma.
  const int tenths = (tics * 10 + model::kTicsPerSecond / 2) / model::kTicsPerSecond;
  return std::to_string(tenths / 10) + '.' + std::to_string(tenths % 10);
}

std::string ListText(const model::GameTarget& target, const std::vector<ChosenEntry>& entries) {
  std::string text;
  for (const ChosenEntry& entry : entries) {
    const std::string start = std::string(target.name) + '\t' + std::to_string(entry.number) + '\t';
    for (const gameview::LaidOutLine& line : entry.laidOut.lines) {
      text += start + std::string(KindWord(entry.kind)) + '\t' + std::to_string(line.number) +
              '\t' + std::to_string(line.widthPx) + '\t' + std::to_string(line.limitPx) + '\t' +
              (line.missing.empty() ? std::string("-") : gameview::CodeList(line.missing)) + '\t' +
              std::string(gameview::VerdictWord(line.verdict)) + '\n';
    }
    if (entry.kind == model::TextKind::kFinaleText) {
      text += start + "finale-time\t-\t" + SecondsText(entry.finaleTics) + "\t-\t-\tok\n";
    }
  }
  return text;
}

std::vector<std::string> ProblemLines(const std::vector<ChosenEntry>& entries,
                                      const std::string& prefix) {
  std::vector<std::string> lines;
  for (const ChosenEntry& entry : entries) {
    for (const gameview::TextProblem& problem : gameview::TextProblems(entry.laidOut)) {
      lines.push_back(prefix + "entry " + std::to_string(entry.number) + " (" + entry.description +
                      "), line " + std::to_string(problem.line) + ": " + problem.what);
    }
  }
  return lines;
}

}  // namespace tools::tblview
