#include "tools/tblview/entry_list.h"

#include "gameview/text_problems.h"
#include "model/mapped_bytes.h"
#include "platform/unicode_text.h"

namespace tools::tblview {
namespace {

// The bytes of a drawn line through the map. A drawn line holds no printf directive: the game
// has filled them in, and it upper-cases the rest, so every byte is one it draws.
std::string InCharacters(std::string_view bytes, const model::CharacterMap& map) {
  std::string text;
  const std::vector<model::MappedByte> mapped = model::MappedBytes(bytes, map, false);
  for (std::size_t i = 0; i < mapped.size(); ++i) {
    const unsigned char byte = static_cast<unsigned char>(bytes[i]);
    text += mapped[i].character ? platform::Utf8Of(*mapped[i].character)
                                : "<" + std::to_string(byte) + ">";
  }
  return text;
}

// A character the font lacks: the map's, or the byte's number where the map has none.
std::string LackingCharacter(unsigned char byte, const model::CharacterMap& map) {
  const std::optional<char32_t> character = model::MappedByteOf(byte, map).character;
  return character ? platform::Utf8Of(*character) : std::to_string(byte);
}

}  // namespace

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
                                      const std::string& prefix, const model::CharacterMap* map) {
  std::vector<std::string> lines;
  for (const ChosenEntry& entry : entries) {
    const std::vector<gameview::TextProblem> problems =
        map == nullptr ? gameview::TextProblems(entry.laidOut)
                       : gameview::TextProblems(
                             entry.laidOut,
                             {[&](std::string_view bytes) { return InCharacters(bytes, *map); },
                              [&](unsigned char byte) { return LackingCharacter(byte, *map); }});
    for (const gameview::TextProblem& problem : problems) {
      lines.push_back(prefix + "entry " + std::to_string(entry.number) + " (" + entry.description +
                      "), line " + std::to_string(problem.line) + ": " + problem.what);
    }
  }
  return lines;
}

}  // namespace tools::tblview
