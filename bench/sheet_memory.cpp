// tblview's sheet of every entry of a DOOM 1.9 table with Freedoom's IWAD: the most memory the
// whole process held at once (its VmHWM, as the kernel counts it for a child that ended),
// beside the size of the WAD it reads.
#include <filesystem>

#include "figures.h"
#include "support/run_program.h"

namespace bench {
namespace {

constexpr const char* kFreedoom2 = "/usr/share/games/doom/freedoom2.wad";
constexpr double kSheetMemoryGoalMiB = 100;

std::string Mebibytes(double mebibytes) {
  return mebibytes < 0 ? "not measured" : Fixed(mebibytes, 1) + " MiB";
}

}  // namespace

std::vector<Figure> SheetMemoryFigures(const BenchSetup& setup) {
  double peak = -1;
  double wadSize = -1;
  if (std::filesystem::exists(kFreedoom2)) {
    WriteBenchTable(setup, "SHEET.ETF");
    wadSize = static_cast<double>(std::filesystem::file_size(kFreedoom2)) / (1024 * 1024);
    // Written whole (status 0) or with some text cut (3): the sheet is the same work.
    const support::ProgramResult result =
        support::RunProgram({setup.binDir + "/tblview",
                             {"SHEET.ETF", "--wad", kFreedoom2, "-o", "SHEET.PNG"},
                             "",
                             setup.workDir,
                             120});
    if (!result.timedOut && (result.exitStatus == 0 || result.exitStatus == 3)) {
      peak = static_cast<double>(result.peakMemoryKiB) / 1024;
    }
  }
  return {Figure{"tblview -o, peak memory of the sheet of every entry, freedoom2.wad",
                 Mebibytes(peak), "the size of freedoom2.wad", Mebibytes(wadSize),
                 peak > 0 && wadSize > 0 ? Ratio(peak, wadSize) : "-",
                 "under " + Fixed(kSheetMemoryGoalMiB, 0) + " MiB",
                 peak > 0 && peak < kSheetMemoryGoalMiB}};
}

}  // namespace bench
