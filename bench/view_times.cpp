// tblview as a whole process over every entry of a DOOM 1.9 table with Freedoom's IWAD: the
// list beside reading the WAD's bytes and nothing else (its time beside cat's, its peak memory
// beside the WAD's size), and the picture beside the list.
#include <fcntl.h>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "figures.h"
#include "support/run_program.h"

extern char** environ;

namespace bench {
namespace {

constexpr const char* kFreedoom2 = "/usr/share/games/doom/freedoom2.wad";

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? -1 : values[values.size() / 2];
}

// tblview's statuses for a list or a picture written: 0, or 3 when some text is cut (the
// synthetic table's invented texts fit or not as the font has it).
bool Written(int status) {
  return status == 0 || status == 3;
}

// Seconds of one whole run, or -1 when it did not end as expected.
double WholeRun(const support::ProgramRun& run) {
  const double start = SteadySeconds();
  const support::ProgramResult result = support::RunProgram(run);
  const double seconds = SteadySeconds() - start;
  return result.timedOut || !Written(result.exitStatus) ? -1 : seconds;
}

// The words as an argv, valid while they are.
std::vector<char*> ArgvOf(const std::vector<std::string>& words) {
  std::vector<char*> argv;
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  return argv;
}

// Seconds of one run with every standard stream on /dev/null, as `program ARGS > /dev/null`
// in a shell: no pipe's reader sets the pace. -1 when it did not end with a status `ended`
// accepts.
double DiscardedRun(const std::vector<std::string>& words, const std::string& folder,
                    const std::function<bool(int)>& ended) {
  std::vector<char*> argv = ArgvOf(words);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_addopen(&actions, stream, "/dev/null",
                                     stream == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
  }
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  const double start = SteadySeconds();
  pid_t child = -1;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  const double seconds = SteadySeconds() - start;
  return WIFEXITED(status) && ended(WEXITSTATUS(status)) ? seconds : -1;
}

// The VmHWM line of /proc/PID/status in KiB, or -1.
double VmHwmKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with("VmHWM:")) return std::strtod(line.c_str() + 6, nullptr);
  }
  return -1;
}

// The program's own peak resident memory (VmHWM), its streams on /dev/null: read from /proc
// as it exits, stopped there by ptrace (PTRACE_O_TRACEEXIT) with its memory still in place.
// The maximum resident set that a wait reports cannot serve: the kernel keeps there the
// larger of the program's peak and that of the memory it was started from, this bench's
// copied by the fork. -1 when it did not end with a status `ended` accepts.
double PeakResidentKiB(const std::vector<std::string>& words, const std::string& folder,
                       const std::function<bool(int)>& ended) {
  std::vector<char*> argv = ArgvOf(words);
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    const int null = open("/dev/null", O_RDWR);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(null, stream);
    if (chdir(folder.c_str()) != 0) _exit(127);
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    execv(argv[0], argv.data());  // stops the traced child with SIGTRAP once it has run
    _exit(127);
  }
  double peak = -1;
  int status = 0;
  bool started = false;
  while (waitpid(child, &status, 0) == child && WIFSTOPPED(status)) {
    int passed = 0;
    if (!started) {
      started = true;
      ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACEEXIT);
    } else if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
      peak = VmHwmKiB(child);
    } else {
      // A signal of its own goes on to it; a stop would only come back here again.
      const int signal = WSTOPSIG(status);
      const bool stop =
          signal == SIGSTOP || signal == SIGTSTP || signal == SIGTTIN || signal == SIGTTOU;
      passed = stop ? 0 : signal;
    }
    ptrace(PTRACE_CONT, child, nullptr, passed);
  }
  return WIFEXITED(status) && ended(WEXITSTATUS(status)) ? peak : -1;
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

std::string Megabytes(double kib) {
  return kib < 0 ? "not measured" : Fixed(kib / 1024, 2) + " MiB";
}

// The list's and cat's runs alternate, so that both meet the same state of the machine; the
// figures are medians, each -1 when any run failed.
struct ListFigures {
  double listSeconds = -1;
  double listPeakKiB = -1;
  double catSeconds = -1;
};

ListFigures MeasureList(const BenchSetup& setup, int runs) {
  const std::vector<std::string> list = {setup.binDir + "/tblview", "VIEW.ETF", "--wad", kFreedoom2,
                                         "--list"};
  const std::vector<std::string> cat = {"/bin/cat", kFreedoom2};
  std::vector<double> listSeconds;
  std::vector<double> listPeaks;
  std::vector<double> catSeconds;
  const auto done = [](int status) { return status == 0; };
  for (int i = 0; i < runs; ++i) {
    const double listed = DiscardedRun(list, setup.workDir, Written);
    const double read = DiscardedRun(cat, setup.workDir, done);
    // Apart from the timed runs: a traced process runs slower.
    const double peak = PeakResidentKiB(list, setup.workDir, Written);
    if (listed < 0 || read < 0 || peak < 0) return {};
    listSeconds.push_back(listed);
    listPeaks.push_back(peak);
    catSeconds.push_back(read);
  }
  return {Median(listSeconds), Median(listPeaks), Median(catSeconds)};
}

}  // namespace

std::vector<Figure> ViewFigures(const BenchSetup& setup) {
  const bool wad = std::filesystem::exists(kFreedoom2);
  WriteBenchTable(setup, "VIEW.ETF");
  const std::string tblview = setup.binDir + "/tblview";
  const ListFigures list = wad ? MeasureList(setup, 15) : ListFigures{};
  const double wadKiB =
      wad ? static_cast<double>(std::filesystem::file_size(kFreedoom2)) / 1024 : -1;
  const double picture =
      wad ? MedianOfRuns(3,
                         [&] {
                           return WholeRun({tblview,
                                            {"VIEW.ETF", "--wad", kFreedoom2, "-o", "VIEW.PNG"},
                                            "",
                                            setup.workDir,
                                            120});
                         })
          : -1;
  const bool listMeasured = list.listSeconds >= 0 && list.catSeconds > 0;
  return {
      Figure{"tblview --list, every entry of a DOOM 1.9 table, freedoom2.wad (median of 15)",
             Milliseconds(list.listSeconds), "cat freedoom2.wad > /dev/null, run in turn with it",
             Milliseconds(list.catSeconds), Ratio(list.listSeconds, list.catSeconds),
             listMeasured ? "at most 1.00x" : "",
             listMeasured && list.listSeconds <= list.catSeconds},
      Figure{"tblview --list, its peak resident memory (VmHWM), freedoom2.wad (median of 15)",
             Megabytes(list.listPeakKiB), "the size of freedoom2.wad", Megabytes(wadKiB),
             Ratio(list.listPeakKiB, wadKiB), listMeasured ? "under 1.00x" : "",
             listMeasured && list.listPeakKiB < wadKiB},
      Figure{"tblview -o, the picture of every entry, freedoom2.wad (median of 3)",
             Milliseconds(picture), "tblview --list of the same", Milliseconds(list.listSeconds),
             Ratio(picture, list.listSeconds), "", true},
  };
}

}  // namespace bench
