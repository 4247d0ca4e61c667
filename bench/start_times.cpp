// Whole processes from their start: QUILLON on an executable until its first complete screen,
// TBLPATCH /q on a table and an executable, each against starting a trivial program the same
// way.
#include <signal.h>

#include <algorithm>
#include <functional>

#include "figures.h"
#include "support/pty_session.h"
#include "support/run_program.h"

namespace bench {
namespace {

constexpr int kRuns = 15;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? -1 : values[values.size() / 2];
}

double MedianOfRuns(const std::function<double()>& run) {
  std::vector<double> seconds;
  for (int i = 0; i < kRuns; ++i) {
    const double one = run();
    if (one >= 0) seconds.push_back(one);
  }
  return Median(seconds);
}

// Seconds from the start until the last byte of the first screen: the screen is complete when
// the menu has been drawn and nothing more comes for a while.
double FirstScreen(const BenchSetup& setup) {
  support::PtySession session(80, 25);
  const double start = SteadySeconds();
  if (!session.Start(setup.binDir + "/quillon", {"START.EXE"}, setup.workDir)) return -1;
  double lastByte = start;
  std::size_t seen = 0;
  bool menu = false;
  while (SteadySeconds() - start < 10) {
    session.Pump(0.001);
    if (session.output().size() != seen) {
      seen = session.output().size();
      lastByte = SteadySeconds();
      menu = menu || session.output().find("ENTRY VIEW") != std::string::npos;
    } else if (menu && SteadySeconds() - lastByte > 0.2) {
      break;
    }
  }
  session.Signal(SIGTERM);
  session.WaitForExit();
  return menu ? lastByte - start : -1;
}

double TrivialOnTerminal() {
  support::PtySession session(80, 25);
  const double start = SteadySeconds();
  if (!session.Start("/bin/true", {})) return -1;
  if (session.WaitForExit() != 0) return -1;
  return SteadySeconds() - start;
}

double WholeRun(const support::ProgramRun& run) {
  const double start = SteadySeconds();
  const support::ProgramResult result = support::RunProgram(run);
  if (result.timedOut) return -1;
  return SteadySeconds() - start;
}

std::string Milliseconds(double seconds) {
  return seconds < 0 ? "not measured" : Fixed(seconds * 1000, 2) + " ms";
}

}  // namespace

std::vector<Figure> StartFigures(const BenchSetup& setup) {
  WriteBenchExe(setup, "START.EXE");
  const double quillon = MedianOfRuns([&] { return FirstScreen(setup); });
  const double trivialTerminal = MedianOfRuns(TrivialOnTerminal);

  const std::string exe = WriteBenchExe(setup, "PATCH.EXE");
  WriteBenchTable(setup, "PATCH.ETF");
  const double patch = MedianOfRuns([&] {
    return WholeRun(
        {setup.binDir + "/tblpatch", {"PATCH.ETF", "PATCH.EXE", "/q"}, "", setup.workDir});
  });
  const double trivial = MedianOfRuns([&] {
    return WholeRun({"/bin/true", {}, "", setup.workDir});
  });

  return {
      Figure{"QUILLON on a DOOM 1.9 executable, start to first complete screen (median of 15)",
             Milliseconds(quillon), "/bin/true on a terminal, start to end",
             Milliseconds(trivialTerminal), Ratio(quillon, trivialTerminal), "", true},
      Figure{"TBLPATCH /q, a table into a DOOM 1.9 executable, whole process (median of 15)",
             Milliseconds(patch), "/bin/true, whole process", Milliseconds(trivial),
             Ratio(patch, trivial), "", true},
  };
}

}  // namespace bench
