// Inputs per second of each fuzz target's check, run in-process over the target's
// seeds, against the table file reader's check measured the same way (the executable load's
// for the table file reader itself). The release build has no sanitizers, so the fuzzers run
// slower than this; the ratios between the targets hold roughly.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "figures.h"
#include "support/fuzz_checks.h"

namespace bench {
namespace {

using Check = std::function<std::string(std::string_view)>;

struct Target {
  std::string name;
  Check check;
  std::vector<std::string> seeds;
};

// Runs the check over the seeds, round after round, for at least kSeconds; inputs a second.
// A check that fails gives -1, so that the figure cannot pass for a rate.
double InputsPerSecond(const Target& target) {
  constexpr double kSeconds = 1.0;
  long inputs = 0;
  const double start = SteadySeconds();
  double elapsed = 0;
  do {
    for (const std::string& seed : target.seeds) {
      if (!target.check(seed).empty()) return -1;
      ++inputs;
    }
    elapsed = SteadySeconds() - start;
  } while (elapsed < kSeconds);
  return static_cast<double>(inputs) / elapsed;
}

std::string Rate(double rate) {
  return rate < 0 ? std::string("a check failed") : Fixed(rate, 0) + " inputs/s";
}

}  // namespace

std::vector<Figure> FuzzRateFigures(const BenchSetup& setup) {
  const std::string workDir = setup.workDir;
  const std::vector<Target> targets = {
      {"the table file reader",
       [workDir](std::string_view input) { return support::CheckTableFileInput(input, workDir); },
       support::TableFileSeeds()},
      {"the executable load",
       [workDir](std::string_view input) { return support::CheckExeInput(input, workDir); },
       support::ExeSeeds()},
      {"TBLCONV's table reader",
       [workDir](std::string_view input) { return support::CheckOldTableInput(input, workDir); },
       support::OldTableSeeds()},
      {"the key decoder", support::CheckKeyDecoderInput, support::KeyDecoderSeeds()},
      {"the patch reader", support::CheckPatchInput, support::PatchSeeds()},
      {"the PO reader", support::CheckPoInput, support::PoSeeds()},
      {"PNG reading (libpng and the codec on zlib)", support::CheckPngInput, support::PngSeeds()},
  };
  std::vector<double> rates;
  for (const Target& target : targets) rates.push_back(InputsPerSecond(target));

  std::vector<Figure> figures;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const std::size_t reference = i == 0 ? 1 : 0;
    Figure figure;
    figure.measure = "fuzz check of " + targets[i].name + ", in-process over its " +
                     std::to_string(targets[i].seeds.size()) + " seeds";
    figure.value = Rate(rates[i]);
    figure.reference = "fuzz check of " + targets[reference].name + ", the same way";
    figure.referenceValue = Rate(rates[reference]);
    figure.ratio = rates[i] > 0 && rates[reference] > 0 ? Ratio(rates[i], rates[reference]) : "-";
    figures.push_back(figure);
  }
  return figures;
}

}  // namespace bench
