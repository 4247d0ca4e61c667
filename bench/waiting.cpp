// QUILLON waiting for a key on its screens, beside the program a user would compare each with
// (dialog's menu, file selector and text page; nano's editor), all waiting through the same 10
// seconds: how often each process is woken, and the CPU QUILLON uses meanwhile.
#include <signal.h>

#include <fstream>
#include <memory>

#include "figures.h"
#include "support/pty_session.h"
#include "support/run_program.h"
#include "system_calls.h"

namespace bench {
namespace {

constexpr double kWaitSeconds = 10;

// A program brought to the screen where it waits, and what it did while it waited.
struct Waiter {
  std::string name;
  std::unique_ptr<support::PtySession> session;
  bool ready = false;
  bool blinks = false;  // never quiet: its cursor blinks
  long wakeupsBefore = -1, wakeupsAfter = -1;
  double cpuBefore = -1, cpuAfter = -1;
  std::size_t bytesBefore = 0, bytesAfter = 0;

  double WakeupsPerSecond(double wall) const {
    if (!ready || wakeupsBefore < 0 || wakeupsAfter < 0) return -1;
    return static_cast<double>(wakeupsAfter - wakeupsBefore) / wall;
  }
  double CpuShare(double wall) const {
    if (!ready || cpuBefore < 0 || cpuAfter < 0) return -1;
    return (cpuAfter - cpuBefore) / wall;
  }
};

std::unique_ptr<support::PtySession> Started(const std::string& program,
                                             const std::vector<std::string>& arguments,
                                             const BenchSetup& setup) {
  auto session = std::make_unique<support::PtySession>(80, 25);
  if (program.empty() || !session->Start(program, arguments, setup.workDir)) return nullptr;
  return session;
}

// QUILLON on the menu of a table, then the keys that open the screen and a text it shows.
Waiter Quillon(const BenchSetup& setup, const std::string& name, const std::string& keys,
               const std::string& shows) {
  Waiter waiter{name, Started(setup.binDir + "/quillon", {"WAIT.EXE"}, setup)};
  if (!waiter.session || !waiter.session->WaitForText("ENTRY VIEW") ||
      !waiter.session->WaitForQuiet(0.3)) {
    return waiter;
  }
  const std::size_t mark = waiter.session->output().size();
  waiter.session->Send(keys);
  waiter.ready = keys.empty() || waiter.session->WaitForText(shows, mark);
  return waiter;
}

Waiter Peer(const BenchSetup& setup, const std::string& name, const std::string& program,
            const std::vector<std::string>& arguments) {
  Waiter waiter{name, Started(FindProgram(program), arguments, setup)};
  waiter.ready = waiter.session &&
                 waiter.session->WaitFor([](const std::string& output) { return !output.empty(); });
  return waiter;
}

std::string PerSecond(double value) {
  return value < 0 ? "not measured" : Fixed(value, 1) + " /s";
}

Figure WakeupFigure(const Waiter& ours, const Waiter& peer, double wall, double goal,
                    const std::string& goalText) {
  const double value = ours.WakeupsPerSecond(wall);
  const double reference = peer.WakeupsPerSecond(wall);
  Figure figure;
  figure.measure = "wakeups of QUILLON waiting 10 s in the " + ours.name;
  figure.value = PerSecond(value);
  figure.reference =
      peer.ready ? peer.name + ", the same 10 s" : "the goal (" + peer.name + " not installed)";
  figure.referenceValue = peer.ready ? PerSecond(reference) : goalText;
  figure.ratio = value < 0 || reference < 0 ? "-" : Ratio(value, reference);
  figure.goal = goalText;
  figure.met = value >= 0 && value <= goal;
  return figure;
}

Figure CpuFigure(const Waiter& ours, double wall) {
  const double share = ours.CpuShare(wall);
  Figure figure;
  figure.measure = "CPU of QUILLON waiting 10 s in the " + ours.name;
  figure.value = share < 0
                     ? "not measured"
                     : Fixed(share * 100, 3) + "% of a core (" +
                           std::to_string(ours.bytesAfter - ours.bytesBefore) + " bytes sent)";
  figure.reference = "one core for the same time";
  figure.referenceValue = "100%";
  figure.ratio = share < 0 ? "-" : Fixed(share, 5) + "x";
  figure.goal = "< 1%";
  figure.met = share >= 0 && share < 0.01;
  return figure;
}

// The system calls of each change of the entry editor's blinking cursor: strace attached to
// the waiting editor for a second, the calls from just after its first write through its last
// shared among the changes between them (each change is one write).
Figure BlinkCallsFigure(const Waiter& editor, const BenchSetup& setup) {
  Figure figure;
  figure.measure = "system calls of each blink change of the entry editor's cursor (1 s)";
  figure.reference = "one wait and one write";
  figure.referenceValue = "2 calls";
  figure.goal = "<= 2";
  figure.met = false;
  const std::string strace = StracePath();
  if (!editor.ready || strace.empty()) {
    figure.value = strace.empty() ? "not measured (no strace)" : "not measured";
    figure.ratio = "-";
    return figure;
  }
  const std::string log = setup.workDir + "/blink.strace";
  // strace detaches on SIGINT and writes out its log.
  support::RunProgram(
      {FindProgram("timeout"),
       {"-s", "INT", "1", strace, "-o", log, "-p", std::to_string(editor.session->pid())},
       "",
       setup.workDir,
       10});
  const CallsBetweenOutputs between = CallsBetweenFirstAndLastOutput(ReadStraceLog(log));
  if (between.steps <= 0) {
    figure.value = "not measured";
    figure.ratio = "-";
    return figure;
  }
  const double each = static_cast<double>(between.calls) / static_cast<double>(between.steps);
  figure.value = Fixed(each, 2) + " calls (" + std::to_string(between.steps) + " changes)";
  figure.ratio = Ratio(each, 2);
  figure.met = each <= 2;
  return figure;
}

}  // namespace

std::vector<Figure> WaitingFigures(const BenchSetup& setup) {
  WriteBenchExe(setup, "WAIT.EXE");
  const std::string page = setup.workDir + "/page.txt";
  {
    std::ofstream text(page);
    for (int line = 1; line <= 40; ++line) text << "Line " << line << " of a page of help.\n";
  }
  std::vector<Waiter> waiters;
  waiters.push_back(Quillon(setup, "entry menu", "", "ENTRY VIEW"));
  waiters.push_back(Quillon(setup, "file browser", "\x1b[15~", "LOAD FROM ENTRY TABLE"));
  waiters.push_back(Quillon(setup, "help page", "\x1bOP", "HELP - ENTRY MENU"));
  waiters.push_back(Quillon(setup, "entry editor", "\r", "EDITOR"));
  waiters.back().blinks = true;
  waiters.push_back(Peer(
      setup, "dialog --menu", "dialog",
      {"--menu", "Choose", "20", "60", "10", "1", "one", "2", "two", "3", "three", "4", "four"}));
  waiters.push_back(
      Peer(setup, "dialog --fselect", "dialog", {"--fselect", setup.workDir + "/", "14", "60"}));
  waiters.push_back(Peer(setup, "dialog --textbox", "dialog", {"--textbox", page, "20", "70"}));
  waiters.push_back(Peer(setup, "nano", "nano", {"-I", setup.workDir + "/nano.txt"}));
  // Everything drawn, then all wait through the same seconds; every terminal is read all the
  // time, as a terminal would.
  for (Waiter& waiter : waiters) {
    if (!waiter.ready) continue;
    if (waiter.blinks) {
      waiter.session->Pump(0.5);
    } else {
      waiter.ready = waiter.session->WaitForQuiet(0.5);
    }
  }
  for (Waiter& waiter : waiters) {
    if (!waiter.ready) continue;
    waiter.wakeupsBefore = ProcessWakeups(waiter.session->pid());
    waiter.cpuBefore = ProcessCpuSeconds(waiter.session->pid());
    waiter.bytesBefore = waiter.session->output().size();
  }
  const double start = SteadySeconds();
  while (SteadySeconds() - start < kWaitSeconds) {
    for (Waiter& waiter : waiters) {
      if (waiter.session) waiter.session->Pump(0.005);
    }
  }
  for (Waiter& waiter : waiters) {
    if (!waiter.ready) continue;
    waiter.wakeupsAfter = ProcessWakeups(waiter.session->pid());
    waiter.cpuAfter = ProcessCpuSeconds(waiter.session->pid());
    waiter.bytesAfter = waiter.session->output().size();
  }
  const double wall = SteadySeconds() - start;
  const Figure blinkCalls = BlinkCallsFigure(waiters[3], setup);
  for (Waiter& waiter : waiters) {
    if (!waiter.session) continue;
    waiter.session->Signal(SIGTERM);
    waiter.session->WaitForExit();
  }
  const Waiter &menu = waiters[0], &browser = waiters[1], &help = waiters[2], &editor = waiters[3];
  const Waiter &dialogMenu = waiters[4], &dialogSelect = waiters[5], &dialogText = waiters[6],
               &nano = waiters[7];
  // The entry editor's cursor blinks: shown for a tenth of a second, hidden for the next.
  return {WakeupFigure(menu, dialogMenu, wall, 0, "0 /s"),
          WakeupFigure(browser, dialogSelect, wall, 0, "0 /s"),
          WakeupFigure(help, dialogText, wall, 0, "0 /s"),
          WakeupFigure(editor, nano, wall, 10.5, "about 10 /s (the blink alone)"),
          CpuFigure(menu, wall),
          CpuFigure(editor, wall),
          blinkCalls};
}

// The title animation (eight frames of 0.05 s) plays when QUILLON starts without a file.
std::vector<Figure> TitleFigures(const BenchSetup& setup) {
  constexpr double kAnimationSeconds = 0.4;
  support::PtySession session(80, 25);
  double cpu = -1, wall = 0;
  if (session.Start(setup.binDir + "/quillon", {}, setup.workDir) &&
      session.WaitFor([](const std::string& output) { return !output.empty(); })) {
    // From the first frame on the terminal to the end of the animation.
    const double cpuBefore = ProcessCpuSeconds(session.pid());
    const double start = SteadySeconds();
    session.Pump(kAnimationSeconds);
    const double cpuAfter = ProcessCpuSeconds(session.pid());
    wall = SteadySeconds() - start;
    if (cpuBefore >= 0 && cpuAfter >= 0) cpu = cpuAfter - cpuBefore;
  }
  session.Signal(SIGTERM);
  session.WaitForExit();
  Figure figure;
  figure.measure = "CPU of QUILLON over its title animation";
  figure.value = cpu < 0 ? "not measured" : Fixed(cpu, 4) + " CPU-s";
  figure.reference = "the animation's time on the clock";
  figure.referenceValue = Fixed(wall, 3) + " s";
  figure.ratio = cpu < 0 || wall <= 0 ? "-" : Fixed(cpu / wall, 4) + "x";
  figure.goal = "< 0.02 CPU-s";
  figure.met = cpu >= 0 && cpu < 0.02;
  return {figure};
}

}  // namespace bench
