// tblview as a whole process over every entry of a DOOM 1.9 table with Freedoom's IWAD: the
// list beside reading the WAD's bytes and nothing else, and the picture beside the list.
#include <algorithm>
#include <filesystem>
#include <functional>

#include "figures.h"
#include "support/run_program.h"

namespace bench {
namespace {

constexpr const char* kFreedoom2 = "/usr/share/games/doom/freedoom2.wad";

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? -1 : values[values.size() / 2];
}

// Seconds of one whole run, or -1 when it did not end as expected.
double WholeRun(const support::ProgramRun& run, int status) {
  const double start = SteadySeconds();
  const support::ProgramResult result = support::RunProgram(run);
  const double seconds = SteadySeconds() - start;
  return result.timedOut || result.exitStatus != status ? -1 : seconds;
}

double MedianOfRuns(int runs, const std::function<double()>& run) {
  std::vector<double> seconds;
  for (int i = 0; i < runs; ++i) {
    const double one = run();
    if (one < 0) return -1;
    seconds.push_back(one);
  }
  return Median(seconds);
}

std::string Milliseconds(double seconds) {
  return seconds < 0 ? "not measured" : Fixed(seconds * 1000, 2) + " ms";
}

}  // namespace

std::vector<Figure> ViewFigures(const BenchSetup& setup) {
  const bool wad = std::filesystem::exists(kFreedoom2);
  WriteBenchTable(setup, "VIEW.ETF");
  const std::string tblview = setup.binDir + "/tblview";
  // The synthetic table's invented texts are cut here and there: status 3, as with real ones.
  const double list =
      wad ? MedianOfRuns(
                15,
                [&] {
                  return WholeRun(
                      {tblview, {"VIEW.ETF", "--wad", kFreedoom2, "--list"}, "", setup.workDir}, 3);
                })
          : -1;
  const double cat =
      wad ? MedianOfRuns(15,
                         [&] {
                           return WholeRun({"/bin/cat", {kFreedoom2}, "", setup.workDir}, 0);
                         })
          : -1;
  const double picture =
      wad ? MedianOfRuns(3,
                         [&] {
                           return WholeRun({tblview,
                                            {"VIEW.ETF", "--wad", kFreedoom2, "-o", "VIEW.PNG"},
                                            "",
                                            setup.workDir,
                                            120},
                                           3);
                         })
          : -1;
  return {
      Figure{"tblview --list, every entry of a DOOM 1.9 table, freedoom2.wad (median of 15)",
             Milliseconds(list), "cat of freedoom2.wad, its bytes through a pipe",
             Milliseconds(cat), Ratio(list, cat), "", true},
      Figure{"tblview -o, the picture of every entry, freedoom2.wad (median of 3)",
             Milliseconds(picture), "tblview --list of the same", Milliseconds(list),
             Ratio(picture, list), "", true},
  };
}

}  // namespace bench
