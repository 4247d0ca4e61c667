// Bytes QUILLON sends to the terminal for one key in the entry menu, against a full repaint of
// its 80 by 25 screen and against the bytes of the characters of the cells that changed. The
// program runs in tmux, which draws the screen; what the program sends is copied to a file.
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "figures.h"
#include "support/tmux.h"

namespace bench {
namespace {

using Screen = support::PaneGrid;

long FileSize(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 ? static_cast<long>(status.st_size) : 0;
}

Screen ProgramScreen(const support::TmuxSession& tmux) {
  const Screen grid = support::ParsePaneCapture(tmux.CaptureWithEscapes());
  Screen cells(25);
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      cells[row - 1].push_back(support::CellAt(grid, column, row));
    }
  }
  return cells;
}

bool SameCell(const support::PaneCell& a, const support::PaneCell& b) {
  return a.text == b.text && a.foreground == b.foreground && a.background == b.background &&
         a.bold == b.bold && a.blink == b.blink && a.reverse == b.reverse;
}

// The cells that differ, and the UTF-8 bytes of their characters.
std::pair<int, long> ChangedCells(const Screen& before, const Screen& after) {
  int cells = 0;
  long bytes = 0;
  for (int row = 0; row < 25; ++row) {
    for (int column = 0; column < 80; ++column) {
      if (SameCell(before[row][column], after[row][column])) continue;
      ++cells;
      bytes += static_cast<long>(after[row][column].text.size());
    }
  }
  return {cells, bytes};
}

// Waits until the copy of the output has stopped growing for a while.
long SettledSize(const std::string& log) {
  long size = FileSize(log);
  auto still = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - still < std::chrono::milliseconds(400)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const long now = FileSize(log);
    if (now != size) {
      size = now;
      still = std::chrono::steady_clock::now();
    }
  }
  return size;
}

struct KeyCost {
  long bytes = 0;
  int cells = 0;
  long cellBytes = 0;
};

KeyCost Press(support::TmuxSession& tmux, const std::string& log, const std::string& key) {
  const Screen before = ProgramScreen(tmux);
  const long start = SettledSize(log);
  tmux.SendKeys({key});
  const long end = SettledSize(log);
  const auto [cells, cellBytes] = ChangedCells(before, ProgramScreen(tmux));
  return {end - start, cells, cellBytes};
}

}  // namespace

std::vector<Figure> KeyByteFigures(const BenchSetup& setup) {
  WriteBenchExe(setup, "KEYS.EXE");
  support::TmuxSession tmux(80, 25);
  const std::string log = setup.workDir + "/keys-output.log";
  std::vector<Figure> figures;
  if (!tmux.Start("cd " + setup.workDir + " && exec " + setup.binDir + "/quillon KEYS.EXE") ||
      !tmux.WaitForText("ENTRY VIEW")) {
    Figure missing;
    missing.measure = "bytes per key in the entry menu";
    missing.value = "not measured";
    return {missing};
  }
  tmux.RecordOutput(log);
  SettledSize(log);
  // A full repaint: the terminal grows by a column and comes back to 80 by 25.
  tmux.Resize(81, 25);
  SettledSize(log);
  const long beforeRepaint = FileSize(log);
  tmux.Resize(80, 25);
  const long repaint = SettledSize(log) - beforeRepaint;

  const std::vector<std::pair<std::string, std::string>> keys = {
      {"DOWN inside a page", "Down"}, {"PGDN", "NPage"}, {"END", "End"}};
  for (const auto& [name, key] : keys) {
    const KeyCost cost = Press(tmux, log, key);
    Figure full;
    full.measure = "bytes sent for " + name + " in the entry menu";
    full.value = std::to_string(cost.bytes) + " bytes";
    full.reference = "full repaint of the 80x25 screen";
    full.referenceValue = std::to_string(repaint) + " bytes";
    full.ratio = Ratio(static_cast<double>(cost.bytes), static_cast<double>(repaint));
    figures.push_back(full);
    Figure changed;
    changed.measure = "bytes sent for " + name + " in the entry menu";
    changed.value = std::to_string(cost.bytes) + " bytes";
    changed.reference = "characters of the " + std::to_string(cost.cells) + " changed cells";
    changed.referenceValue = std::to_string(cost.cellBytes) + " bytes";
    changed.ratio = Ratio(static_cast<double>(cost.bytes), static_cast<double>(cost.cellBytes));
    changed.goal = "within 1.5x";
    changed.met = cost.cellBytes > 0 && cost.bytes <= 1.5 * cost.cellBytes;
    figures.push_back(changed);
  }
  return figures;
}

}  // namespace bench
