/*
 * Tests that a library's files include only headers of its own folders or of libraries its USES
 * names. One test runs LayerIncludeFaults on the real source tree and expects no faults, and a
 * second reads the same tree's rules to show that the first had folders to scan. The third writes
 * a small tree into a temporary directory and compares the whole report, so a missed fault, an
 * extra one or a changed order fails it.
 */
#include "layer_includes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "layer_rules.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace layers_test {
namespace {

// Ends every entry with a newline, so an empty list gives "" and a failed comparison shows the
// faults as readable text.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The project's own tree keeps the layer table in its includes too, headers as well as
// sources; the link check sees only calls.
TEST(LayerIncludes, EveryLibraryIncludesOnlyTheLayersItsUsesLineNames) {
  EXPECT_EQ(Lines(LayerIncludeFaults(QUILL_SOURCE_DIR)), "");
}

// So that the check above cannot pass by reading nothing: the targets file gives every layer,
// each in folders that are there.
TEST(LayerIncludes, TheTargetsFileGivesEveryLayerInFoldersThatExist) {
  const std::string root = QUILL_SOURCE_DIR;
  const std::vector<LayerRule> rules = ReadProjectLayerRules(root);
  std::vector<std::string> names;
  for (const LayerRule& rule : rules) {
    names.push_back(rule.name);
    for (const std::string& folder : rule.folders) {
      // The include scan skips a folder that is not there without a fault, so a misspelt or moved
      // folder would go unnoticed but for this check.
      EXPECT_TRUE(std::filesystem::is_directory(root + "/" + folder))
          << rule.name << ": " << folder;
    }
  }
  // These are rule names, and a program's rule is named after the last part of its folder:
  // quill_program(quillon editor ...) would give "editor", not "quillon".
  for (const char* layer : {"model", "platform", "storage", "screen", "patch", "editor"}) {
    EXPECT_NE(std::ranges::find(names, layer), names.end()) << layer;
  }
}

// A small tree with bad includes planted among good ones: a header of one layer including
// another, a program's code including another program's, a backend below its layer's folder.
TEST(LayerIncludes, NameFileLineAndIncludeOfEachPlantedFault) {
  support::TempDir root;
  // Near misses stand beside the faults. Reading the commented-out call would let screen include
  // storage; "screenshots/a.h" belongs to no library, since a folder matches only with its slash;
  // and kitdemo's USES runs on to a second line, so platform is allowed there.
  const std::vector<std::pair<std::string, std::string>> files = {
      {"cmake/quill_targets.cmake",
       "# quill_layer(screen USES storage) in a comment\n"
       "function(quill_program name folder)\n"
       "  quill_layer(${leaf} FOLDERS ${folder} USES ${arg_USES})\n"
       "endfunction()\n"
       "quill_layer(model)\n"
       "quill_layer(platform FOLDERS platform ${BACKEND} EXCLUDE \"/headless_[^/]*$\")\n"
       "quill_layer(storage USES model platform)\n"
       "quill_layer(screen USES model platform)\n"
       "quill_program(tblpatch tools/tblpatch USES model storage screen INSTALL)\n"
       "quill_program(kitdemo  tools/kitdemo  USES screen\n"
       "                                           platform)\n"},
      {"model/entry.h", "#include <string>\n"},
      {"platform/devices.h", "#include \"platform/posix/keys.h\"\n"},
      {"platform/posix/keys.cpp", "#include \"platform/devices.h\"\n#include \"model/entry.h\"\n"},
      {"storage/storage_ui.h", "#include \"model/entry.h\"\n#include \"screenshots/a.h\"\n"},
      {"screen/dialogs.h", "#include <string>\n#include \"platform/devices.h\"\n"},
      {"screen/storage_dialogs.h",
       "#pragma once\n// #include \"storage/storage_ui.h\" below\n#include "
       "\"storage/storage_ui.h\"\n"},
      {"screen/glyphs.cpp", "  #  include \"tools/tblpatch/boxes.h\"\n"},
      {"screen/notes.txt", "#include \"storage/storage_ui.h\"\n"},
      {"tools/tblpatch/boxes.h", "#include \"screen/dialogs.h\"\n"},
      {"tools/tblpatch/run.cpp",
       "#include \"tools/tblpatch/boxes.h\"\n#include \"project_version.h\"\n"
       "#include \"storage/storage_ui.h\"\n#include \"platform/devices.h\"\n"},
      {"tools/kitdemo/main.cpp", "#include \"platform/devices.h\"\n#include \"model/entry.h\"\n"},
      {"tests/screen/dialogs_test.cpp", "#include \"storage/storage_ui.h\"\n"},
  };
  for (const auto& [name, text] : files) {
    std::filesystem::create_directories(std::filesystem::path(root.File(name)).parent_path());
    support::WriteFileBytes(root.File(name), text);
  }
  EXPECT_EQ(Lines(LayerIncludeFaults(root.path())),
            Lines({
                "platform/posix/keys.cpp:2: #include \"model/entry.h\" "
                "(platform may use no other library)",
                "screen/glyphs.cpp:1: #include \"tools/tblpatch/boxes.h\" "
                "(screen may use model, platform)",
                "screen/storage_dialogs.h:3: #include \"storage/storage_ui.h\" "
                "(screen may use model, platform)",
                "tools/kitdemo/main.cpp:2: #include \"model/entry.h\" "
                "(kitdemo may use screen, platform)",
                "tools/tblpatch/run.cpp:4: #include \"platform/devices.h\" "
                "(tblpatch may use model, storage, screen)",
            }));
}

}  // namespace
}  // namespace layers_test
