#pragma once

#include <string>
#include <vector>

#include "platform/real_clock.h"

namespace bench {

// One line of the benchmark's table: a figure, the reference it is measured against in the
// same run, their ratio, and the goal where there is one.
struct Figure {
  std::string measure;
  std::string value;
  std::string reference;
  std::string referenceValue;
  std::string ratio;
  std::string goal;  // empty: no goal
  bool met = true;
};

// Prints the figures as one table (Markdown, so that it can go into the README as it is).
void PrintTable(const std::vector<Figure>& figures);

std::string Fixed(double value, int decimals);
std::string Ratio(double value, double reference);

// Where the programs under test are.
struct BenchSetup {
  std::string binDir;
  std::string workDir;
};

std::vector<Figure> WaitingFigures(const BenchSetup& setup);
std::vector<Figure> TypingFigures(const BenchSetup& setup);
std::vector<Figure> TitleFigures(const BenchSetup& setup);
std::vector<Figure> KeyByteFigures(const BenchSetup& setup);
std::vector<Figure> StorageFigures(const BenchSetup& setup);
std::vector<Figure> StartFigures(const BenchSetup& setup);
std::vector<Figure> FirstScreenFigures(const BenchSetup& setup);
std::vector<Figure> FuzzRateFigures(const BenchSetup& setup);
std::vector<Figure> ViewFigures(const BenchSetup& setup);
std::vector<Figure> ImportMemoryFigures(const BenchSetup& setup);
std::vector<Figure> MemoryFigures(const BenchSetup& setup);
std::vector<Figure> SheetMemoryFigures(const BenchSetup& setup);

// A synthetic DOOM 1.9 executable and the table file of its texts, in the work folder.
std::string WriteBenchExe(const BenchSetup& setup, const std::string& name);
std::string WriteBenchTable(const BenchSetup& setup, const std::string& name);

using platform::SteadySeconds;
// Seconds the process has run on a processor so far (from /proc), or -1.
double ProcessCpuSeconds(int pid);
// How often the process has been woken from a sleep so far (from /proc), or -1.
long ProcessWakeups(int pid);
// The full name of a program found on PATH, or empty where it is not installed.
std::string FindProgram(const std::string& name);

}  // namespace bench
