/*
 * Collects the seeds of each target in memory, then writes one file per seed, numbered from 0
 * within the target's folder. The exit status is 2 for a wrong argument count, 1 at the first seed
 * found unwritable, and 0 otherwise.
 */
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "support/fuzz_checks.h"

// Writes the seed corpus of every fuzz target, made with the project's own code, into
// <directory>/<target>/.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: fuzz_seeds <directory>\n";
    return 2;
  }
  const std::vector<std::pair<std::string, std::vector<std::string>>> corpora = {
      {"table_file", support::TableFileSeeds()},
      {"exe_load", support::ExeSeeds()},
      {"tblconv_reader", support::OldTableSeeds()},
      {"key_decoder", support::KeyDecoderSeeds()},
      {"patch_reader", support::PatchSeeds()},
      {"wad_reader", support::WadSeeds()},
      {"po_reader", support::PoSeeds()},
      {"png_reader", support::PngSeeds()},
      {"glyph_sheet", support::GlyphSheetSeeds()},
  };
  for (const auto& [target, seeds] : corpora) {
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / target;
    // Missing parents are made too and an existing folder is accepted, so a second run overwrites
    // seeds of the same number; files with higher numbers from an earlier run stay.
    std::filesystem::create_directories(folder);
    for (std::size_t i = 0; i < seeds.size(); ++i) {
      std::ofstream out(folder / ("seed-" + std::to_string(i)), std::ios::binary);
      out.write(seeds[i].data(), static_cast<std::streamsize>(seeds[i].size()));
      if (!out) {
        std::cerr << "fuzz_seeds: cannot write " << (folder / ("seed-" + std::to_string(i)))
                  << "\n";
        return 1;
      }
    }
  }
  return 0;
}
