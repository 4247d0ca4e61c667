// CPU used by QUILLON while it waits for keys, in the entry menu and in the entry editor whose
// cursor blinks, as a share of one core over the same wall-clock time.
#include <signal.h>

#include "figures.h"
#include "support/pty_session.h"

namespace bench {
namespace {

constexpr double kWaitSeconds = 10;

struct Waiting {
  double share = -1;
  std::size_t bytes = 0;
};

Waiting MeasureWait(support::PtySession& session) {
  const double cpuBefore = ProcessCpuSeconds(session.pid());
  const double start = SteadySeconds();
  const std::size_t bytesBefore = session.output().size();
  session.Pump(kWaitSeconds);  // the terminal is read all the time, as a terminal would
  const double cpuAfter = ProcessCpuSeconds(session.pid());
  const double wall = SteadySeconds() - start;
  if (cpuBefore < 0 || cpuAfter < 0) return {};
  return {(cpuAfter - cpuBefore) / wall, session.output().size() - bytesBefore};
}

Figure ShareFigure(const std::string& where, const Waiting& waiting) {
  Figure figure;
  figure.measure = "CPU of QUILLON waiting 10 s in the " + where;
  figure.value = waiting.share < 0 ? "not measured"
                                   : Fixed(waiting.share * 100, 3) + "% of a core (" +
                                         std::to_string(waiting.bytes) + " bytes sent)";
  figure.reference = "one core for the same time";
  figure.referenceValue = "100%";
  figure.ratio = waiting.share < 0 ? "-" : Fixed(waiting.share, 5) + "x";
  figure.goal = "< 1%";
  figure.met = waiting.share >= 0 && waiting.share < 0.01;
  return figure;
}

// The title animation (eight frames of 0.05 s) plays when QUILLON starts without a file.
constexpr double kAnimationSeconds = 0.4;

Figure TitleFigure(const BenchSetup& setup) {
  support::PtySession session(80, 25);
  double share = -1;
  if (session.Start(setup.binDir + "/quillon", {}, setup.workDir) &&
      session.WaitFor([](const std::string& output) { return !output.empty(); })) {
    // From the first frame on the terminal to the end of the animation.
    const double cpuBefore = ProcessCpuSeconds(session.pid());
    const double start = SteadySeconds();
    session.Pump(kAnimationSeconds);
    const double cpuAfter = ProcessCpuSeconds(session.pid());
    const double wall = SteadySeconds() - start;
    if (cpuBefore >= 0 && cpuAfter >= 0) share = (cpuAfter - cpuBefore) / wall;
  }
  session.Signal(SIGTERM);
  session.WaitForExit();
  Figure figure;
  figure.measure = "CPU of QUILLON over the 0.4 s of its title animation";
  figure.value = share < 0 ? "not measured" : Fixed(share * 100, 2) + "% of a core";
  figure.reference = "one core for the same time";
  figure.referenceValue = "100%";
  figure.ratio = share < 0 ? "-" : Fixed(share, 4) + "x";
  figure.goal = "< 5%";
  figure.met = share >= 0 && share < 0.05;
  return figure;
}

}  // namespace

std::vector<Figure> CpuShareFigures(const BenchSetup& setup) {
  WriteBenchExe(setup, "CPU.EXE");
  support::PtySession session(80, 25);
  Waiting menu, editor;
  if (session.Start(setup.binDir + "/quillon", {"CPU.EXE"}, setup.workDir) &&
      session.WaitForText("ENTRY VIEW") && session.WaitForQuiet(0.5)) {
    menu = MeasureWait(session);
    const std::size_t mark = session.output().size();
    session.Send("\r");
    if (session.WaitForText("ENTRY EDITOR", mark)) {
      session.Pump(0.5);
      editor = MeasureWait(session);
    }
  }
  session.Signal(SIGTERM);
  session.WaitForExit();
  return {ShareFigure("entry menu", menu), ShareFigure("blinking entry editor", editor),
          TitleFigure(setup)};
}

}  // namespace bench
