#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "figures.h"
#include "support/temp_dir.h"

// make bench: measures QUILLON and TBLPATCH of a release build and prints one table.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: quill_bench <bin folder of a release build>\n");
    return 2;
  }
  const std::string binDir = std::filesystem::absolute(argv[1]).string();
  if (!std::filesystem::exists(binDir + "/quillon") ||
      !std::filesystem::exists(binDir + "/tblpatch")) {
    std::fprintf(stderr, "quill_bench: no quillon and tblpatch in %s\n", binDir.c_str());
    return 2;
  }
  support::TempDir work;
  const bench::BenchSetup setup{binDir, work.path()};
  std::vector<bench::Figure> figures;
  for (auto section :
       {bench::WaitingFigures, bench::TypingFigures, bench::TitleFigures, bench::KeyByteFigures,
        bench::StorageFigures, bench::StartFigures, bench::FirstScreenFigures,
        bench::FuzzRateFigures, bench::ViewFigures, bench::ImportMemoryFigures,
        bench::MemoryFigures, bench::SheetMemoryFigures}) {
    for (bench::Figure& figure : section(setup)) figures.push_back(std::move(figure));
  }
  bench::PrintTable(figures);
  return 0;
}
