// Keys as a user types them, beside the same keys in dialog's menu and nano's editor: the time
// from a key to the last byte of the screen update it causes (the menu's moves, DOWN and PGDN
// through the list as nano moves through a long file, typed letters), and the bytes a typed
// character costs on the terminal.
#include <sched.h>
#include <signal.h>

#include <algorithm>
#include <fstream>
#include <memory>

#include "figures.h"
#include "support/pty_session.h"

namespace bench {
namespace {

constexpr int kPresses = 21;
// Rounds of DOWN and PGDN, each with both programs started afresh.
constexpr int kRounds = 5;
// No update takes longer to arrive; the blink's next change comes only after 0.1 s.
constexpr double kQuiet = 0.03;

struct Presses {
  std::vector<double> latencies;  // seconds
  std::size_t bytes = 0;
  double processorSeconds = 0;  // the program's, over the presses (where measured)
  bool Measured() const { return !latencies.empty(); }
  double Median() const {
    std::vector<double> sorted = latencies;
    std::sort(sorted.begin(), sorted.end());
    return sorted[sorted.size() / 2];
  }
  double BytesEach() const { return static_cast<double>(bytes) / latencies.size(); }
};

// The bench and the programs it starts from now on run on one processor (the one the bench
// was on) until the end of the scope. Over several, a key's time depends mostly on which
// processors the scheduler puts the programs and the pseudo-terminal's work on and how deeply
// those slept, which differs from run to run; on one, far less.
class OnOneProcessor {
 public:
  OnOneProcessor() {
    const int cpu = sched_getcpu();
    if (cpu < 0 || sched_getaffinity(0, sizeof saved_, &saved_) != 0) return;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    pinned_ = sched_setaffinity(0, sizeof one, &one) == 0;
  }
  ~OnOneProcessor() {
    if (pinned_) sched_setaffinity(0, sizeof saved_, &saved_);
  }
  OnOneProcessor(const OnOneProcessor&) = delete;
  OnOneProcessor& operator=(const OnOneProcessor&) = delete;

 private:
  cpu_set_t saved_{};
  bool pinned_ = false;
};

// Waits for the next write of a blinking screen, so that a key sent now is answered well
// before the blink's next change.
void InStepWithTheBlink(support::PtySession& session) {
  const std::size_t seen = session.output().size();
  session.WaitFor([seen](const std::string& output) { return output.size() > seen; }, 0.5);
}

// One key: the time from sending it to the last byte that followed, and those bytes.
void Press(support::PtySession& session, const std::string& key, bool blinking, Presses& presses) {
  if (blinking) InStepWithTheBlink(session);
  const std::size_t before = session.output().size();
  const double sent = SteadySeconds();
  session.Send(key);
  session.WaitForQuiet(kQuiet, 2);
  if (session.output().size() == before) return;  // nothing changed: not counted
  presses.latencies.push_back(session.lastOutputTime() - sent);
  presses.bytes += session.output().size() - before;
}

std::unique_ptr<support::PtySession> Started(const std::string& program,
                                             const std::vector<std::string>& arguments,
                                             const std::string& workDir) {
  auto session = std::make_unique<support::PtySession>(80, 25);
  if (program.empty() || !session->Start(program, arguments, workDir) ||
      !session->WaitFor([](const std::string& output) { return !output.empty(); }) ||
      !session->WaitForQuiet(0.5)) {
    return nullptr;
  }
  return session;
}

// DOWN and UP in turn, so that the selection stays inside the page; as xterm sends them once
// a program has switched its keypad to application mode.
Presses MenuMoves(support::PtySession& session) {
  Presses presses;
  for (int i = 0; i < kPresses; ++i) Press(session, i % 2 ? "\x1bOA" : "\x1bOB", false, presses);
  return presses;
}

// The same key over and over in two programs by turns, in a list (or a file) longer than the
// presses reach, after `unmeasured` presses of it that are not counted: whatever else the
// machine does meanwhile falls on both alike.
void ByTurns(support::PtySession& ours, support::PtySession& theirs, const std::string& key,
             int unmeasured, Presses& oursPresses, Presses& theirsPresses) {
  Presses notCounted;
  for (int i = 0; i < unmeasured; ++i) {
    Press(ours, key, false, notCounted);
    Press(theirs, key, false, notCounted);
  }
  const double oursBefore = ProcessCpuSeconds(ours.pid());
  const double theirsBefore = ProcessCpuSeconds(theirs.pid());
  for (int i = 0; i < kPresses; ++i) {
    Press(ours, key, false, oursPresses);
    Press(theirs, key, false, theirsPresses);
  }
  oursPresses.processorSeconds += ProcessCpuSeconds(ours.pid()) - oursBefore;
  theirsPresses.processorSeconds += ProcessCpuSeconds(theirs.pid()) - theirsBefore;
}

// The program's time on a processor for each press it answered, beside the peer's.
Figure ProcessorTimeFigure(const std::string& measure, const Presses& ours, const std::string& peer,
                           const Presses& theirs) {
  Figure figure;
  figure.measure =
      measure + ", processor time a key (mean of " + std::to_string(ours.latencies.size()) + ")";
  const auto each = [](const Presses& presses) {
    return presses.Measured() && presses.processorSeconds > 0
               ? presses.processorSeconds / presses.latencies.size()
               : -1.0;
  };
  const double oursEach = each(ours), theirsEach = each(theirs);
  figure.value = oursEach > 0 ? Fixed(oursEach * 1e6, 1) + " us" : "not measured";
  figure.reference = peer;
  figure.referenceValue = theirsEach > 0 ? Fixed(theirsEach * 1e6, 1) + " us" : "not measured";
  figure.ratio = Ratio(oursEach, theirsEach);
  return figure;
}

// Letters typed one by one after one that is not counted (nano marks the file as changed on
// the first).
Presses TypedLetters(support::PtySession& session, bool blinking) {
  Presses warmUp, presses;
  Press(session, "a", blinking, warmUp);
  for (int i = 0; i < kPresses; ++i) {
    Press(session, std::string(1, static_cast<char>('b' + i % 24)), blinking, presses);
  }
  return presses;
}

std::string Milliseconds(const Presses& presses) {
  return presses.Measured() ? Fixed(presses.Median() * 1000, 3) + " ms" : "not measured";
}

Figure LatencyFigure(const std::string& measure, const Presses& ours, const std::string& peer,
                     const Presses& theirs, bool atMostPeers = false) {
  Figure figure;
  figure.measure =
      measure + ", key to last byte (median of " + std::to_string(ours.latencies.size()) + ")";
  figure.value = Milliseconds(ours);
  figure.reference = theirs.Measured() ? peer : peer + " (not installed): the goal";
  figure.referenceValue = theirs.Measured() ? Milliseconds(theirs) : "1 ms";
  const double reference = theirs.Measured() ? theirs.Median() : 0.001;
  figure.ratio = ours.Measured() ? Ratio(ours.Median(), reference) : "-";
  figure.goal = atMostPeers ? "<= 1.0x" : "on a par (within 2x)";
  figure.met = ours.Measured() && ours.Median() <= (atMostPeers ? 1 : 2) * reference;
  return figure;
}

}  // namespace

std::vector<Figure> TypingFigures(const BenchSetup& setup) {
  const OnOneProcessor oneProcessor;
  WriteBenchExe(setup, "TYPE.EXE");
  {
    std::ofstream text(setup.workDir + "/long.txt");
    for (int line = 1; line <= 1000; ++line) text << "Line " << line << " of a long file.\n";
  }
  // DOWN and PGDN as xterm sends them in keypad application mode.
  const std::string down = "\x1bOB", pageDown = "\x1b[6~";
  Presses menuKeys, typed, dialogKeys, nanoTyped, menuDowns, menuPages, nanoDowns, nanoPages;
  if (auto quillon = Started(setup.binDir + "/quillon", {"TYPE.EXE"}, setup.workDir)) {
    menuKeys = MenuMoves(*quillon);
    // A completion text, emptied (CTRL+BACKSPACE), has room for every letter typed.
    quillon->Send(
        "g\x15"
        "21\r");
    quillon->WaitForQuiet(0.2);
    const std::size_t mark = quillon->output().size();
    quillon->Send("\r");
    if (quillon->WaitForText("EDITOR", mark)) {
      quillon->Send("\x15");
      quillon->WaitForQuiet(0.05);
      typed = TypedLetters(*quillon, true);
    }
    quillon->Signal(SIGTERM);
    quillon->WaitForExit();
  }
  if (auto dialog = Started(
          FindProgram("dialog"),
          {"--menu", "Choose", "20", "60", "10", "1", "one", "2", "two", "3", "three", "4", "four"},
          setup.workDir)) {
    dialogKeys = MenuMoves(*dialog);
    dialog->Signal(SIGTERM);
    dialog->WaitForExit();
  }
  if (auto nano =
          Started(FindProgram("nano"), {"-I", setup.workDir + "/typed.txt"}, setup.workDir)) {
    nanoTyped = TypedLetters(*nano, false);
    nano->Signal(SIGKILL);
    nano->WaitForExit();
  }
  // The list of 186 rows (seven a page) and the file of 1000 lines, which the presses below do
  // not reach the end of; nano only views the file. After 30 uncounted DOWNs nano's cursor is
  // on the screen's last row, so that every counted DOWN scrolls the file a line; QUILLON's
  // bar moves down its page, and every seventh DOWN turns to the next page. Each round starts
  // both afresh, so that no one placement of the programs decides the figure.
  for (int round = 0; round < kRounds; ++round) {
    auto lister = Started(setup.binDir + "/quillon", {"TYPE.EXE"}, setup.workDir);
    auto viewer =
        Started(FindProgram("nano"), {"-I", "-v", setup.workDir + "/long.txt"}, setup.workDir);
    if (lister && viewer) {
      ByTurns(*lister, *viewer, down, 30, menuDowns, nanoDowns);
      lister->Send("\x1b[1~");    // HOME
      viewer->Send("\x1b[1;5H");  // CTRL+HOME: the top of the file
      lister->WaitForQuiet(0.1);
      viewer->WaitForQuiet(0.1);
      ByTurns(*lister, *viewer, pageDown, 0, menuPages, nanoPages);
    }
    for (auto* session : {&lister, &viewer}) {
      if (!*session) continue;
      (*session)->Signal(SIGKILL);
      (*session)->WaitForExit();
    }
  }
  std::vector<Figure> figures = {
      LatencyFigure("DOWN and UP in the entry menu", menuKeys, "dialog --menu", dialogKeys),
      LatencyFigure("DOWN scrolling the entry menu's list", menuDowns,
                    "nano, DOWN scrolling a 1000-line file", nanoDowns, true),
      ProcessorTimeFigure("DOWN scrolling the entry menu's list", menuDowns,
                          "nano, DOWN scrolling a 1000-line file", nanoDowns),
      LatencyFigure("PGDN in the entry menu, from its top", menuPages,
                    "nano, PGDN from the top of a 1000-line file", nanoPages, true),
      LatencyFigure("a letter typed in the entry editor", typed, "nano", nanoTyped)};
  Figure bytes;
  bytes.measure = "bytes sent for a letter typed in the entry editor (mean of " +
                  std::to_string(kPresses) + ")";
  bytes.value = typed.Measured() ? Fixed(typed.BytesEach(), 1) + " bytes" : "not measured";
  bytes.reference =
      nanoTyped.Measured() ? "nano, the same letters" : "nano (not installed): the goal";
  const double reference = nanoTyped.Measured() ? nanoTyped.BytesEach() : 19;
  bytes.referenceValue = Fixed(reference, 1) + " bytes";
  bytes.ratio = typed.Measured() ? Ratio(typed.BytesEach(), reference) : "-";
  bytes.goal = "<= 1.0x";
  bytes.met = typed.Measured() && typed.BytesEach() <= reference;
  figures.push_back(bytes);
  return figures;
}

}  // namespace bench
