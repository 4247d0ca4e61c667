#include "architecture_map.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <sstream>

namespace layers_test {
namespace {

constexpr std::size_t kBoxesPerLine = 3;
constexpr std::size_t kLeastBoxWidth = 30;
constexpr std::string_view kFile = "ARCHITECTURE.md";
constexpr std::string_view kTableHeading = "| layer |";

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::ranges::sort(names);
  return names;
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Located(std::size_t index) {
  return std::string(kFile) + ":" + std::to_string(index + 1) + ": ";
}

// A program's own code is drawn apart from the layers; nothing uses it.
bool IsProgram(const LayerRule& rule) {
  return !rule.program.empty();
}

// The programs under tools/ share the table's one row `tools/<name>/`.
bool NeedsOwnRow(const LayerRule& rule) {
  return !IsProgram(rule) || !rule.folders.front().starts_with("tools/");
}

// The depth of every rule by name: 0 for one that uses nothing, else one above the deepest
// it uses. A name no rule has counts as depth 0; a cycle (which CMake refuses) is cut.
std::map<std::string, int> Depths(const std::vector<LayerRule>& rules) {
  std::map<std::string, const LayerRule*> byName;
  for (const LayerRule& rule : rules) byName[rule.name] = &rule;
  std::map<std::string, int> depths;
  const auto depthOf = [&](const auto& self, const std::string& name) -> int {
    if (const auto known = depths.find(name); known != depths.end()) return known->second;
    const auto found = byName.find(name);
    if (found == byName.end()) return 0;
    depths[name] = 0;
    int depth = 0;
    for (const std::string& use : found->second->uses) depth = std::max(depth, self(self, use) + 1);
    depths[name] = depth;
    return depth;
  };
  for (const LayerRule& rule : rules) depthOf(depthOf, rule.name);
  return depths;
}

struct Box {
  std::string title;
  std::vector<std::string> words;  // "uses", then the names, each but the last with its comma
};

Box BoxOf(const LayerRule& rule) {
  Box box;
  for (const std::string& folder : rule.folders) {
    box.title += (box.title.empty() ? "" : " ") + folder + "/";
  }
  if (IsProgram(rule) && rule.program != rule.name) box.title += " (" + rule.program + ")";
  box.words.push_back("uses");
  for (std::size_t i = 0; i < rule.uses.size(); ++i) {
    box.words.push_back(rule.uses[i] + (i + 1 < rule.uses.size() ? "," : ""));
  }
  if (rule.uses.empty()) box.words.push_back("nothing");
  return box;
}

// The words filled into lines of at most `width` characters.
std::vector<std::string> Wrapped(const std::vector<std::string>& words, std::size_t width) {
  std::vector<std::string> lines;
  for (const std::string& word : words) {
    if (!lines.empty() && lines.back().size() + 1 + word.size() <= width) {
      lines.back() += " " + word;
    } else {
      lines.push_back(word);
    }
  }
  return lines;
}

// One line of boxes side by side, each `width` wide, all as tall as the tallest.
void DrawLine(const std::vector<Box>& boxes, std::size_t width, std::string& drawing) {
  const std::size_t inner = width - 4;
  std::vector<std::vector<std::string>> bodies;
  std::size_t height = 0;
  for (const Box& box : boxes) {
    bodies.push_back(Wrapped(box.words, inner));
    height = std::max(height, bodies.back().size());
  }
  const auto row = [&](const auto& part) {
    std::string line;
    for (std::size_t i = 0; i < boxes.size(); ++i) line += (i == 0 ? "" : "  ") + part(i);
    drawing += line + "\n";
  };
  row([&](std::size_t i) {
    return "+- " + boxes[i].title + " " + std::string(width - 5 - boxes[i].title.size(), '-') + "+";
  });
  for (std::size_t r = 0; r < height; ++r) {
    row([&](std::size_t i) {
      const std::string text = r < bodies[i].size() ? bodies[i][r] : "";
      return "| " + text + std::string(inner - text.size(), ' ') + " |";
    });
  }
  row([&](std::size_t) { return "+" + std::string(width - 2, '-') + "+"; });
}

// A row of the table of layers: its folder and its "may use" cell.
struct TableRow {
  std::size_t index = 0;  // of the line
  std::string folder;     // as the row gives it, `model/` without its backquotes
  std::size_t cellStart = 0;
  std::size_t cellEnd = 0;
};

std::optional<TableRow> RowOf(const std::string& line, std::size_t index) {
  if (!line.starts_with("| `") || !line.ends_with(" |")) return std::nullopt;
  TableRow row;
  row.index = index;
  const std::size_t folderEnd = line.find('`', 3);
  if (folderEnd == std::string::npos) return std::nullopt;
  row.folder = line.substr(3, folderEnd - 3);
  row.cellEnd = line.size() - 2;
  const std::size_t bar = line.rfind(" | ", row.cellEnd - 1);
  if (bar == std::string::npos || bar < folderEnd) return std::nullopt;
  row.cellStart = bar + 3;
  return row;
}

// A "may use" cell: its names (none for "nothing") and any remark in parentheses after them.
struct MayUseCell {
  std::vector<std::string> names;
  std::string remark;  // with its leading blank, or empty
};

MayUseCell CellOf(std::string cell) {
  MayUseCell parsed;
  if (const std::size_t open = cell.find(" ("); open != std::string::npos && cell.ends_with(")")) {
    parsed.remark = cell.substr(open);
    cell.resize(open);
  }
  if (cell == "nothing") return parsed;
  std::istringstream in(cell);
  for (std::string name; std::getline(in, name, ',');) {
    name.erase(0, name.find_first_not_of(' '));
    std::erase(name, '`');
    parsed.names.push_back(name);
  }
  return parsed;
}

std::string CellText(const std::vector<std::string>& names, const std::string& remark) {
  return (names.empty() ? std::string("nothing") : Joined(names)) + remark;
}

// Checks and rewrites the table's rows in `lines`.
void CheckTable(const std::vector<LayerRule>& rules, std::vector<std::string>& lines,
                ArchitectureMap& map) {
  const auto heading = std::ranges::find_if(
      lines, [](const std::string& line) { return line.starts_with(kTableHeading); });
  if (heading == lines.end()) {
    map.faults.push_back(std::string(kFile) + ": no table of layers (a line starting \"" +
                         std::string(kTableHeading) + "\")");
    return;
  }
  std::vector<const LayerRule*> rowless;
  for (const LayerRule& rule : rules) {
    if (NeedsOwnRow(rule)) rowless.push_back(&rule);
  }
  for (std::size_t i = static_cast<std::size_t>(heading - lines.begin()) + 1;
       i < lines.size() && lines[i].starts_with("|"); ++i) {
    const std::optional<TableRow> row = RowOf(lines[i], i);
    if (!row || row->folder.find('<') != std::string::npos) continue;
    const auto rule = std::ranges::find_if(
        rules, [&](const LayerRule& r) { return r.folders.front() + "/" == row->folder; });
    if (rule == rules.end()) {
      map.faults.push_back(Located(i) + "the row `" + row->folder +
                           "` names no library of cmake/quill_targets.cmake");
      continue;
    }
    std::erase(rowless, &*rule);
    std::string& line = lines[i];
    const MayUseCell cell = CellOf(line.substr(row->cellStart, row->cellEnd - row->cellStart));
    if (Sorted(cell.names) == Sorted(rule->uses)) continue;
    map.stale.push_back(Located(i) + "the row of `" + row->folder + "` may use " +
                        CellText(cell.names, "") + ", but its USES in cmake/quill_targets.cmake " +
                        "names " + CellText(rule->uses, "") + " (run `make architecture`)");
    line.replace(row->cellStart, row->cellEnd - row->cellStart, CellText(rule->uses, cell.remark));
  }
  for (const LayerRule* rule : rowless) {
    map.faults.push_back(std::string(kFile) + ": the table of layers has no row `" +
                         rule->folders.front() + "/` for the library " + rule->name +
                         ": write one, then run `make architecture`");
  }
}

// Puts the drawing between the marker lines of `lines`.
void CheckDrawing(const std::vector<LayerRule>& rules, std::vector<std::string>& lines,
                  ArchitectureMap& map) {
  const auto start = std::ranges::find(lines, kDrawingStart);
  const auto end = start == lines.end() ? lines.end() : std::find(start, lines.end(), kDrawingEnd);
  if (end == lines.end()) {
    map.faults.push_back(std::string(kFile) + ": the drawing of the layers needs the line \"" +
                         std::string(kDrawingStart) + "\" before it and \"" +
                         std::string(kDrawingEnd) + "\" after it");
    return;
  }
  const std::vector<std::string> drawn = LinesOf(LayerDrawing(rules));
  if (!std::ranges::equal(start + 1, end, drawn.begin(), drawn.end())) {
    // Before the rows' lines: the drawing stands above the table.
    map.stale.insert(map.stale.begin(),
                     Located(static_cast<std::size_t>(start - lines.begin())) +
                         "the drawing is not what the USES of cmake/quill_targets.cmake draw " +
                         "(run `make architecture`)");
  }
  const auto at = lines.erase(start + 1, end);
  lines.insert(at, drawn.begin(), drawn.end());
}

}  // namespace

std::string LayerDrawing(const std::vector<LayerRule>& rules) {
  const std::map<std::string, int> depths = Depths(rules);
  std::vector<Box> programs;
  std::map<int, std::vector<Box>, std::greater<>> layers;
  for (const LayerRule& rule : rules) {
    (IsProgram(rule) ? programs : layers[depths.at(rule.name)]).push_back(BoxOf(rule));
  }
  // One width for every box, so that the lines of boxes stand in columns.
  std::size_t width = kLeastBoxWidth;
  const auto widen = [&](const Box& box) {
    width = std::max(width, box.title.size() + 6);
    for (const std::string& word : box.words) width = std::max(width, word.size() + 4);
  };
  std::ranges::for_each(programs, widen);
  for (const auto& [depth, boxes] : layers) std::ranges::for_each(boxes, widen);
  std::string drawing = "```\n";
  const auto drawAll = [&](const std::vector<Box>& boxes) {
    for (std::size_t i = 0; i < boxes.size(); i += kBoxesPerLine) {
      const auto last =
          boxes.begin() + static_cast<std::ptrdiff_t>(std::min(boxes.size(), i + kBoxesPerLine));
      DrawLine(std::vector<Box>(boxes.begin() + static_cast<std::ptrdiff_t>(i), last), width,
               drawing);
    }
  };
  drawAll(programs);
  for (const auto& [depth, boxes] : layers) drawAll(boxes);
  return drawing + "```\n";
}

ArchitectureMap CheckArchitecture(const std::vector<LayerRule>& rules, const std::string& text) {
  ArchitectureMap map;
  std::vector<std::string> lines = LinesOf(text);
  // The table first: the drawing may change how many lines there are.
  CheckTable(rules, lines, map);
  CheckDrawing(rules, lines, map);
  for (const std::string& line : lines) map.written += line + "\n";
  return map;
}

}  // namespace layers_test
