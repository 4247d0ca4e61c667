#include "architecture_map.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "layer_rules.h"
#include "support/file_bytes.h"

namespace layers_test {
namespace {

// ARCHITECTURE.md draws the layers and names what each may use from the USES lines, which
// are the one place the layering is written. With QUILL_WRITE_ARCHITECTURE set (as
// `make architecture` runs it) the file is written as they draw it instead.
TEST(ArchitectureMap, TheProjectsMapIsWhatItsUsesLinesDraw) {
  const std::string root = QUILL_SOURCE_DIR;
  const std::vector<LayerRule> rules = ReadProjectLayerRules(root);
  const std::string file = root + "/ARCHITECTURE.md";
  const ArchitectureMap map = CheckArchitecture(rules, support::ReadFileBytes(file));
  if (std::getenv("QUILL_WRITE_ARCHITECTURE") != nullptr) {
    support::WriteFileBytes(file, map.written);
    std::cout << "make architecture: " << file << " written (" << map.stale.size()
              << " parts made again)\n";
  } else {
    EXPECT_EQ(map.stale, std::vector<std::string>{});
  }
  EXPECT_EQ(map.faults, std::vector<std::string>{});
}

const char kTargets[] =
    "quill_layer(model)\n"
    "quill_layer(platform FOLDERS platform ${BACKEND} USES model)\n"
    "quill_layer(storage USES model platform)\n"
    "quill_layer(screen USES model platform)\n"
    "quill_layer(storage_screen USES storage screen)\n"
    "quill_program(tblpatch tools/tblpatch USES model storage storage_screen platform INSTALL)\n"
    "quill_program(quillon  editor         USES model storage_screen)\n";

// Every box stands above the boxes it uses: the programs on top, then the layers by depth,
// a layer that uses nothing at the bottom; lines that do not fit are wrapped in the box.
TEST(ArchitectureMap, DrawsEachLibraryAboveTheLibrariesItUses) {
  EXPECT_EQ(LayerDrawing(ReadLayerRules(kTargets)),
            "```\n"
            "+- tools/tblpatch/ ----------+  +- editor/ (quillon) --------+\n"
            "| uses model, storage,       |  | uses model, storage_screen |\n"
            "| storage_screen, platform   |  |                            |\n"
            "+----------------------------+  +----------------------------+\n"
            "+- storage_screen/ ----------+\n"
            "| uses storage, screen       |\n"
            "+----------------------------+\n"
            "+- storage/ -----------------+  +- screen/ ------------------+\n"
            "| uses model, platform       |  | uses model, platform       |\n"
            "+----------------------------+  +----------------------------+\n"
            "+- platform/ ----------------+\n"
            "| uses model                 |\n"
            "+----------------------------+\n"
            "+- model/ -------------------+\n"
            "| uses nothing               |\n"
            "+----------------------------+\n"
            "```\n");
}

// A map gone stale in the drawing and in two rows, beside rows that are right (one naming
// its layers in another order), a row of many programs, a row of no library, and a library
// with no row: make architecture writes the drawing and the two cells again (a remark kept),
// and says what it cannot write.
TEST(ArchitectureMap, NamesEachStalePartAndWhatOnlyAPersonCanWrite) {
  const std::vector<LayerRule> rules = ReadLayerRules(kTargets);
  const std::string start(kDrawingStart);
  const std::string end(kDrawingEnd);
  const std::string text = "# The layers\n" + start + "\n```\nas it once was\n```\n" + end +
                           "\n\n"
                           "| layer | holds | may use |\n"
                           "|---|---|---|\n"
                           "| `model/` | entries | nothing |\n"
                           "| `platform/` | the screen | nothing (besides the system) |\n"
                           "| `storage/` | files, saved | platform, `model` |\n"
                           "| `screen/` | drawing | model |\n"
                           "| `network/` | sockets | platform |\n"
                           "| `tools/<name>/` | one program each | what its line names |\n"
                           "| `editor/` | QUILLON | model, storage_screen |\n"
                           "\nThe end.\n";
  const ArchitectureMap map = CheckArchitecture(rules, text);
  EXPECT_EQ(map.stale,
            (std::vector<std::string>{
                "ARCHITECTURE.md:2: the drawing is not what the USES of "
                "cmake/quill_targets.cmake draw (run `make architecture`)",
                "ARCHITECTURE.md:11: the row of `platform/` may use nothing, but its USES in "
                "cmake/quill_targets.cmake names model (run `make architecture`)",
                "ARCHITECTURE.md:13: the row of `screen/` may use model, but its USES in "
                "cmake/quill_targets.cmake names model, platform (run `make architecture`)"}));
  EXPECT_EQ(map.faults,
            (std::vector<std::string>{
                "ARCHITECTURE.md:14: the row `network/` names no library of "
                "cmake/quill_targets.cmake",
                "ARCHITECTURE.md: the table of layers has no row `storage_screen/` for the "
                "library storage_screen: write one, then run `make architecture`"}));
  EXPECT_EQ(map.written, "# The layers\n" + start + "\n" + LayerDrawing(rules) + end +
                             "\n\n"
                             "| layer | holds | may use |\n"
                             "|---|---|---|\n"
                             "| `model/` | entries | nothing |\n"
                             "| `platform/` | the screen | model (besides the system) |\n"
                             "| `storage/` | files, saved | platform, `model` |\n"
                             "| `screen/` | drawing | model, platform |\n"
                             "| `network/` | sockets | platform |\n"
                             "| `tools/<name>/` | one program each | what its line names |\n"
                             "| `editor/` | QUILLON | model, storage_screen |\n"
                             "\nThe end.\n");
  const ArchitectureMap again = CheckArchitecture(rules, map.written);
  EXPECT_EQ(again.stale, std::vector<std::string>{});
  EXPECT_EQ(again.faults.size(), map.faults.size()) << again.faults.front();
  EXPECT_EQ(again.written, map.written);
}

TEST(ArchitectureMap, AFileWithoutMarkersOrTableIsLeftAsItIs) {
  const std::string text = "# The layers\n```\n+- model/ -+\n```\n";
  const ArchitectureMap map = CheckArchitecture(ReadLayerRules(kTargets), text);
  EXPECT_EQ(map.written, text);
  ASSERT_EQ(map.faults.size(), 2u) << map.faults.front();
  EXPECT_NE(map.faults[0].find("no table of layers"), std::string::npos) << map.faults[0];
  EXPECT_NE(map.faults[1].find(std::string(kDrawingStart)), std::string::npos) << map.faults[1];
}

}  // namespace
}  // namespace layers_test
