// QUILLON's memory at its first complete screen beside the programs a user would compare it
// with, each started the same way on a terminal of its own: nano on a small file and dialog's
// menu. Peak resident memory has a goal; the proportional share and the program file's size
// are there to read beside it.
#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "figures.h"
#include "support/pty_session.h"
#include "support/run_program.h"

namespace bench {
namespace {

// Each start lays out its mappings at new random addresses, which moves its peak by some
// hundred kilobytes either way; the median of many starts is the figure that repeats.
constexpr int kRounds = 15;

// Kilobytes of one field of a /proc file of the process ("VmHWM:" of status, "Pss:" of
// smaps_rollup), or -1.
long ProcessKilobytes(int pid, const std::string& file, const std::string& field) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(field.size()));
  }
  return -1;
}

struct Memory {
  long peakKilobytes = -1;          // VmHWM
  long proportionalKilobytes = -1;  // Pss: shared pages divided among their sharers
};

// One start of a program, measured once its screen is drawn and nothing more comes.
Memory MeasuredAtFirstScreen(const std::string& program, const std::vector<std::string>& arguments,
                             const std::string& shows, const BenchSetup& setup) {
  Memory memory;
  if (program.empty()) return memory;
  support::PtySession session(80, 25);
  if (session.Start(program, arguments, setup.workDir) && session.WaitForText(shows) &&
      session.WaitForQuiet(0.3)) {
    memory.peakKilobytes = ProcessKilobytes(session.pid(), "status", "VmHWM:");
    memory.proportionalKilobytes = ProcessKilobytes(session.pid(), "smaps_rollup", "Pss:");
  }
  session.Signal(SIGTERM);
  session.WaitForExit();
  return memory;
}

long Median(std::vector<long> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? -1 : values[values.size() / 2];
}

// The medians over the rounds; a round that could not be measured makes the figure unmeasured.
Memory MedianOfRounds(const std::function<Memory()>& round) {
  std::vector<long> peaks, shares;
  for (int i = 0; i < kRounds; ++i) {
    const Memory one = round();
    if (one.peakKilobytes < 0 || one.proportionalKilobytes < 0) return {};
    peaks.push_back(one.peakKilobytes);
    shares.push_back(one.proportionalKilobytes);
  }
  return {Median(peaks), Median(shares)};
}

std::string Megabytes(long kilobytes) {
  return kilobytes < 0 ? "not measured" : Fixed(kilobytes / 1024.0, 2) + " MB";
}

Figure PeakFigure(long quillon, const std::string& peer, long peerPeak) {
  Figure figure;
  figure.measure = "QUILLON's peak memory (VmHWM) at its first complete screen (median of " +
                   std::to_string(kRounds) + ")";
  figure.value = Megabytes(quillon);
  figure.reference = peer + ", the same way";
  figure.referenceValue = Megabytes(peerPeak);
  figure.ratio = quillon < 0 || peerPeak < 0 ? "-" : Ratio(quillon, peerPeak);
  figure.goal = "at most " + peer + "'s";
  figure.met = quillon >= 0 && peerPeak >= 0 && quillon <= peerPeak;
  return figure;
}

// The size of a program's file with its symbols and debugging sections left out, as it is
// installed (strip into a copy; the build's own file keeps them), or -1.
long StrippedKilobytes(const std::string& program, const BenchSetup& setup) {
  if (program.empty()) return -1;
  const std::string copy =
      setup.workDir + "/stripped-" + std::filesystem::path(program).filename().string();
  const support::ProgramResult stripped =
      support::RunProgram({FindProgram("strip"), {"-o", copy, program}, "", setup.workDir});
  std::error_code error;
  const auto bytes = std::filesystem::file_size(copy, error);
  if (stripped.timedOut || stripped.exitStatus != 0 || error) return -1;
  return static_cast<long>(bytes / 1024);
}

}  // namespace

std::vector<Figure> MemoryFigures(const BenchSetup& setup) {
  WriteBenchExe(setup, "MEMORY.EXE");
  {
    std::ofstream small(setup.workDir + "/small.txt");
    small << "A small file for nano.\n";
  }
  const std::string nanoProgram = FindProgram("nano");
  const std::string dialogProgram = FindProgram("dialog");
  const Memory quillon = MedianOfRounds([&] {
    return MeasuredAtFirstScreen(setup.binDir + "/quillon", {"MEMORY.EXE"}, "ENTRY VIEW", setup);
  });
  const Memory nano = MedianOfRounds([&] {
    return MeasuredAtFirstScreen(nanoProgram, {"-I", "small.txt"}, "A small file", setup);
  });
  const Memory dialog = MedianOfRounds([&] {
    return MeasuredAtFirstScreen(dialogProgram,
                                 {"--menu", "Choose", "20", "60", "10", "1", "one", "2", "two"},
                                 "Choose", setup);
  });

  Figure share;
  share.measure = "QUILLON's proportional share (Pss) at its first complete screen (median of " +
                  std::to_string(kRounds) + ")";
  share.value = Megabytes(quillon.proportionalKilobytes);
  share.reference = "nano, the same way";
  share.referenceValue = Megabytes(nano.proportionalKilobytes);
  share.ratio = quillon.proportionalKilobytes < 0 || nano.proportionalKilobytes < 0
                    ? "-"
                    : Ratio(quillon.proportionalKilobytes, nano.proportionalKilobytes);

  const long quillonFile = StrippedKilobytes(setup.binDir + "/quillon", setup);
  const long nanoFile = StrippedKilobytes(nanoProgram, setup);
  Figure size;
  size.measure = "QUILLON's program file, stripped as installed";
  size.value = quillonFile < 0 ? "not measured" : std::to_string(quillonFile) + " kB";
  size.reference = "nano's, stripped the same way";
  size.referenceValue = nanoFile < 0 ? "not measured" : std::to_string(nanoFile) + " kB";
  size.ratio = quillonFile < 0 || nanoFile < 0 ? "-" : Ratio(quillonFile, nanoFile);

  return {PeakFigure(quillon.peakKilobytes, "nano", nano.peakKilobytes),
          PeakFigure(quillon.peakKilobytes, "dialog --menu", dialog.peakKilobytes), share, size};
}

}  // namespace bench
