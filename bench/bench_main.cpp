/*
 * Checks the command line, runs the chosen measuring functions one after another and prints their
 * figures as one table. kSections ties each command line word to its function, so the name check,
 * the selection and the error message read the same list. The functions share a bin folder and a
 * temporary work folder through BenchSetup.
 */
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "figures.h"
#include "support/temp_dir.h"

namespace {

struct Section {
  const char* name;
  std::vector<bench::Figure> (*figures)(const bench::BenchSetup&);
};

// The table's sections in the order they are measured and printed.
constexpr Section kSections[] = {{"waiting", bench::WaitingFigures},
                                 {"typing", bench::TypingFigures},
                                 {"titles", bench::TitleFigures},
                                 {"key-bytes", bench::KeyByteFigures},
                                 {"storage", bench::StorageFigures},
                                 {"start", bench::StartFigures},
                                 {"first-screen", bench::FirstScreenFigures},
                                 {"fuzz-rates", bench::FuzzRateFigures},
                                 {"view", bench::ViewFigures},
                                 {"import-memory", bench::ImportMemoryFigures},
                                 {"memory", bench::MemoryFigures},
                                 {"sheet-memory", bench::SheetMemoryFigures}};

// With argc 2 only the bin folder was given, which chooses every section.
bool Chosen(const char* name, int argc, char** argv) {
  if (argc == 2) return true;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], name) == 0) return true;
  }
  return false;
}

}  // namespace

// make bench: measures QUILLON and TBLPATCH of a release build and prints one table; section
// names after the bin folder measure only those.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: quill_bench <bin folder of a release build> [section]...\n");
    return 2;
  }
  // Names are checked before the first measurement, so a mistyped last name ends the run at once
  // with status 2.
  for (int i = 2; i < argc; ++i) {
    bool known = false;
    for (const Section& section : kSections)
      known = known || std::strcmp(argv[i], section.name) == 0;
    if (!known) {
      std::fprintf(stderr, "quill_bench: no section %s; the sections are:", argv[i]);
      for (const Section& section : kSections) std::fprintf(stderr, " %s", section.name);
      std::fprintf(stderr, "\n");
      return 2;
    }
  }
  // Made absolute because sections start the programs with the work folder as their current
  // folder, where a relative path would lead elsewhere.
  const std::string binDir = std::filesystem::absolute(argv[1]).string();
  if (!std::filesystem::exists(binDir + "/quillon") ||
      !std::filesystem::exists(binDir + "/tblpatch")) {
    std::fprintf(stderr, "quill_bench: no quillon and tblpatch in %s\n", binDir.c_str());
    return 2;
  }
  support::TempDir work;
  const bench::BenchSetup setup{binDir, work.path()};
  std::vector<bench::Figure> figures;
  // Walking kSections rather than argv keeps the table's order and measures a section named twice
  // only once.
  for (const Section& section : kSections) {
    if (!Chosen(section.name, argc, argv)) continue;
    for (bench::Figure& figure : section.figures(setup)) figures.push_back(std::move(figure));
  }
  bench::PrintTable(figures);
  // A missed goal shows only in the table; the status is 0 all the same.
  return 0;
}
