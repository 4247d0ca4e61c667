#pragma once

#include <string>
#include <vector>

namespace layers_test {

// One library of cmake/quill_targets.cmake: its short name, the folders its sources are in
// (below the project root) and the libraries it may use; for a program's own code, the
// program's name too (empty for a layer).
struct LayerRule {
  std::string name;
  std::vector<std::string> folders;
  std::vector<std::string> uses;
  std::string program;
};

// The quill_layer and quill_program calls of the text of a targets file. A folder given by a
// variable is left out: the backends it names lie inside their layer's own folder.
std::vector<LayerRule> ReadLayerRules(const std::string& targetsText);

// The rules of the targets file of the tree at `root`, cmake/quill_targets.cmake.
std::vector<LayerRule> ReadProjectLayerRules(const std::string& root);

}  // namespace layers_test
