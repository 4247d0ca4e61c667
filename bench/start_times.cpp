// Whole processes from their start: QUILLON on an executable until its first complete screen,
// TBLPATCH /q on a table and an executable, each against starting a trivial program the same
// way; and what QUILLON's first screen costs, in bytes on the terminal and in system calls,
// beside dialog's and nano's.
#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>

#include "figures.h"
#include "model/game_version.h"
#include "support/pty_session.h"
#include "support/run_program.h"
#include "system_calls.h"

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

// A program's first screen on a terminal, from its start until the screen shows the text and
// nothing more comes for a while: the bytes it sent, and under strace (where installed) its
// system calls up to its last byte then.
struct FirstScreenCost {
  std::string name;
  bool shown = false;
  std::size_t bytes = 0;
  long calls = -1;
};

FirstScreenCost FirstScreenCostOf(const BenchSetup& setup, const std::string& name,
                                  const std::string& program,
                                  const std::vector<std::string>& arguments,
                                  const std::string& shows) {
  FirstScreenCost screen{name};
  if (program.empty()) return screen;
  const std::string strace = StracePath();
  const std::string log = setup.workDir + "/first-screen.strace";
  std::remove(log.c_str());
  std::vector<std::string> traced = {"-f", "-o", log, "--", program};
  traced.insert(traced.end(), arguments.begin(), arguments.end());
  support::PtySession session(80, 25);
  const bool started = strace.empty() ? session.Start(program, arguments, setup.workDir)
                                      : session.Start(strace, traced, setup.workDir);
  if (!started) return screen;
  screen.shown = session.WaitForText(shows) && session.WaitForQuiet(0.3);
  screen.bytes = session.output().size();
  // strace lets the program go on SIGTERM and writes out its log; the program itself ends
  // with its terminal.
  session.Signal(SIGTERM);
  session.WaitForExit();
  if (!strace.empty() && screen.shown) screen.calls = CallsThroughLastOutput(ReadStraceLog(log));
  return screen;
}

Figure BytesFigure(const FirstScreenCost& ours, const FirstScreenCost& peer, bool goal) {
  Figure figure;
  figure.measure = "bytes of QUILLON's first screen on a DOOM 1.9 executable, start to complete";
  figure.value = ours.shown ? std::to_string(ours.bytes) + " bytes" : "not measured";
  figure.reference = peer.shown ? peer.name + "'s first screen" : peer.name + " (not installed)";
  figure.referenceValue = peer.shown ? std::to_string(peer.bytes) + " bytes" : "-";
  figure.ratio = ours.shown && peer.shown
                     ? Ratio(static_cast<double>(ours.bytes), static_cast<double>(peer.bytes))
                     : "-";
  if (goal) {
    figure.goal = "< " + peer.name + "'s";
    figure.met = ours.shown && peer.shown && ours.bytes < peer.bytes;
  }
  return figure;
}

// QUILLON's calls less one for each slot it reads: what is left is the cost of starting.
Figure CallsFigure(const FirstScreenCost& ours, long slots, const FirstScreenCost& peer,
                   bool goal) {
  const long lessSlots = ours.calls < 0 ? -1 : ours.calls - slots;
  Figure figure;
  figure.measure = "system calls of QUILLON to its first screen, less one per slot (" +
                   std::to_string(slots) + ")";
  figure.value = lessSlots < 0
                     ? "not measured"
                     : std::to_string(lessSlots) + " (" + std::to_string(ours.calls) + " in all)";
  figure.reference =
      peer.calls >= 0 ? peer.name + " to its first screen" : peer.name + " (not measured)";
  figure.referenceValue = peer.calls >= 0 ? std::to_string(peer.calls) : "-";
  figure.ratio = lessSlots >= 0 && peer.calls > 0
                     ? Ratio(static_cast<double>(lessSlots), static_cast<double>(peer.calls))
                     : "-";
  if (goal) {
    figure.goal = "<= " + peer.name + "'s";
    figure.met = lessSlots >= 0 && peer.calls >= 0 && lessSlots <= peer.calls;
  }
  return figure;
}

}  // namespace

std::vector<Figure> FirstScreenFigures(const BenchSetup& setup) {
  WriteBenchExe(setup, "FIRST.EXE");
  {
    std::ofstream text(setup.workDir + "/first.txt");
    for (int line = 1; line <= 1000; ++line) text << "Line " << line << " of a long file.\n";
  }
  const FirstScreenCost quillon =
      FirstScreenCostOf(setup, "QUILLON", setup.binDir + "/quillon", {"FIRST.EXE"}, "ENTRY VIEW");
  const FirstScreenCost dialog = FirstScreenCostOf(
      setup, "dialog --menu", FindProgram("dialog"),
      {"--menu", "Choose", "20", "60", "10", "1", "one", "2", "two", "3", "three", "4", "four"},
      "four");
  const FirstScreenCost nano = FirstScreenCostOf(
      setup, "nano", FindProgram("nano"), {"-I", setup.workDir + "/first.txt"}, "Line 20 of");
  const long slots = model::FindGameVersion(model::kDoom19Name)->EntryCount();
  return {BytesFigure(quillon, dialog, true), BytesFigure(quillon, nano, false),
          CallsFigure(quillon, slots, nano, true), CallsFigure(quillon, slots, dialog, false)};
}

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
