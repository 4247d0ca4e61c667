#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "layer_rules.h"

namespace layers_test {

// The lines of ARCHITECTURE.md between which the drawing of the libraries stands.
inline constexpr std::string_view kDrawingStart =
    "<!-- Drawn by `make architecture` from the USES of cmake/quill_targets.cmake: edit those. -->";
inline constexpr std::string_view kDrawingEnd = "<!-- End of the drawing. -->";

// The libraries drawn as a Markdown code block: the programs' boxes first, then the layers'
// by their depth, the deepest on top (a layer that uses no other is at depth 0, any other one
// above the deepest it uses), each depth in the order of the targets file, three boxes to a
// line. A box names its folder and what its USES names, so every box uses only boxes drawn
// below it.
std::string LayerDrawing(const std::vector<LayerRule>& rules);

// ARCHITECTURE.md held against the rules: the drawing between its marker lines, and in the
// table of layers (the lines from "| layer |" on) the "may use" cell of each library's row
// (`folder/`), read as "nothing" or names separated by ", ", after which a remark in
// parentheses is kept as it is. Rows of a folder with a "<" in it stand for many programs and
// are not read.
struct ArchitectureMap {
  // The text as `make architecture` writes it: the drawing made again, and each cell whose
  // names are not the set its USES names written as USES has them.
  std::string written;
  // What differs from that, one line each, with the line of ARCHITECTURE.md.
  std::vector<std::string> stale;
  // What only a person can put right: a marker line or the table missing, a library with no
  // row, a row that names no library.
  std::vector<std::string> faults;
};
ArchitectureMap CheckArchitecture(const std::vector<LayerRule>& rules, const std::string& text);

}  // namespace layers_test
