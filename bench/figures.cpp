/*
 * Holds what the sections share: formatting of numbers and of the table, synthetic input files in
 * the work folder, and readings of running processes from /proc. Sections fill Figures with
 * finished strings, and PrintTable only lines them up. The process readings are running totals, so
 * a caller subtracts an earlier one from a later one and has to check both for -1 first.
 */
#include "figures.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "model/cheat_codec.h"
#include "model/entry_layout.h"
#include "model/game_version.h"
#include "support/etf_image.h"
#include "tools/mkdoomexe/synthetic_exe.h"

namespace bench {
namespace {

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Padded(const std::string& text, std::size_t width) {
  // Widths count characters, not UTF-8 bytes.
  std::size_t characters = 0;
  // A UTF-8 continuation byte has 10 as its top bits, so the mask leaves 0x80 and it is not
  // counted: "é" is the bytes C3 A9 and counts as 1.
  for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
  return text + std::string(width > characters ? width - characters : 0, ' ');
}

}  // namespace

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// A figure or a reference not measured (negative) has no ratio.
std::string Ratio(double value, double reference) {
  // A reference of 0 gets "-" as well, which keeps the division defined; 150 against 100 gives
  // "1.50x".
  if (value < 0 || reference <= 0) return "-";
  return Fixed(value / reference, 2) + "x";
}

// Works in two passes, since a column's width is known only after its longest cell has been seen:
// widths start at the heads and grow over the figures, then the rows are printed.
void PrintTable(const std::vector<Figure>& figures) {
  const std::vector<std::string> heads = {"measure",         "value", "reference",
                                          "reference value", "ratio", "goal"};
  std::vector<std::size_t> widths;
  for (const std::string& head : heads) widths.push_back(head.size());
  auto cellsOf = [](const Figure& figure) {
    // The verdict is joined to the goal here, so the width pass counts it too.
    const std::string goal =
        figure.goal.empty() ? "" : figure.goal + (figure.met ? " (met)" : " (MISSED)");
    return std::vector<std::string>{figure.measure,        figure.value, figure.reference,
                                    figure.referenceValue, figure.ratio, goal};
  };
  for (const Figure& figure : figures) {
    const std::vector<std::string> cells = cellsOf(figure);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      std::size_t characters = 0;
      for (unsigned char c : cells[i]) characters += (c & 0xC0) != 0x80;
      widths[i] = std::max(widths[i], characters);
    }
  }
  auto printRow = [&](const std::vector<std::string>& cells) {
    std::string line = "|";
    for (std::size_t i = 0; i < cells.size(); ++i) line += " " + Padded(cells[i], widths[i]) + " |";
    std::puts(line.c_str());
  };
  printRow(heads);
  std::vector<std::string> rule;
  for (std::size_t width : widths) rule.push_back(std::string(width, '-'));
  printRow(rule);
  for (const Figure& figure : figures) printRow(cellsOf(figure));
  std::fflush(stdout);
}

std::string WriteBenchExe(const BenchSetup& setup, const std::string& name) {
  const std::string path = setup.workDir + "/" + name;
  WriteFile(path,
            tools::mkdoomexe::BuildSyntheticExe(*model::FindGameVersion(model::kDoom19Name), 11));
  return path;
}

std::string WriteBenchTable(const BenchSetup& setup, const std::string& name) {
  const model::GameVersion version = *model::FindGameVersion(model::kDoom19Name);
  const std::string image = tools::mkdoomexe::BuildSyntheticExe(version, 12);
  std::vector<std::string> texts;
  for (int n = 0; n <= version.lastEntry; ++n) {
    const model::EntrySlot slot = *model::EntryRange(version, n);
    const std::string bytes =
        image.substr(static_cast<std::size_t>(slot.first), static_cast<std::size_t>(slot.Length()));
    // Entries from firstCheatEntry on are encoded in the executable image, so they are decoded
    // before they go into the table file; earlier ones are copied as they are.
    texts.push_back(n >= version.firstCheatEntry ? model::DecodeCheatText(bytes) : bytes);
  }
  const std::string path = setup.workDir + "/" + name;
  WriteFile(path, support::EtfImage(version.name, version.firstCheatEntry, texts));
  return path;
}

long ProcessWakeups(int pid) {
  // Every time the process slept and something woke it counts as one voluntary switch.
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    const std::string name = "voluntary_ctxt_switches:";
    // Matching at position 0 only keeps out the "nonvoluntary_ctxt_switches:" line, which contains
    // the same words further in.
    if (line.rfind(name, 0) == 0) return std::stol(line.substr(name.size()));
  }
  return -1;
}

std::string FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path == nullptr ? "/usr/bin:/bin" : path);
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    // An empty element of PATH means the current folder; the first folder with an executable match
    // wins.
    const std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::string();
}

double ProcessCpuSeconds(int pid) {
  // The first number of schedstat is the time on a processor in nanoseconds.
  std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
  long long nanoseconds = -1;
  // 1500000000 nanoseconds give 1.5; a process whose file cannot be read gives -1.
  if (schedstat >> nanoseconds) return nanoseconds / 1e9;
  return -1;
}

}  // namespace bench
