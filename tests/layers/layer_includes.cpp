#include "layer_includes.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "layer_rules.h"
#include "support/file_bytes.h"

namespace layers_test {
namespace {

namespace fs = std::filesystem;

// The library whose folder holds `path` (a name below the root with / between its parts):
// the one with the longest such folder, so tools/tblpatch/ is TBLPATCH's, platform/posix/ the
// platform layer's. Null for a path in no library's folder.
const LayerRule* OwnerOf(const std::vector<LayerRule>& rules, const std::string& path) {
  const LayerRule* owner = nullptr;
  size_t longest = 0;
  for (const LayerRule& rule : rules) {
    for (const std::string& folder : rule.folders) {
      if (path.starts_with(folder + "/") && folder.size() > longest) {
        owner = &rule;
        longest = folder.size();
      }
    }
  }
  return owner;
}

bool MayInclude(const LayerRule& includer, const LayerRule& included) {
  return &includer == &included ||
         std::ranges::find(includer.uses, included.name) != includer.uses.end();
}

std::string MayUse(const LayerRule& rule) {
  std::string names;
  for (const std::string& use : rule.uses) names += (names.empty() ? "" : ", ") + use;
  return rule.name + " may use " + (names.empty() ? "no other library" : names);
}

// The name between the quotes of a line `#include "..."`; empty for any other line.
std::string QuotedInclude(const std::string& line) {
  std::istringstream in(line);
  std::string directive;
  in >> std::ws;
  if (in.peek() != '#') return "";
  in.get();
  in >> directive;
  if (directive != "include") return "";
  in >> std::ws;
  std::string name;
  if (in.get() != '"' || !std::getline(in, name, '"')) return "";
  return name;
}

// The faults of one file, `path` below the root, which `owner` builds.
void CheckFile(const std::vector<LayerRule>& rules, const LayerRule& owner, const std::string& root,
               const std::string& path, std::vector<std::string>& faults) {
  std::istringstream lines(support::ReadFileBytes(root + "/" + path));
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    const std::string name = QuotedInclude(line);
    const LayerRule* included = name.empty() ? nullptr : OwnerOf(rules, name);
    if (included != nullptr && !MayInclude(owner, *included)) {
      faults.push_back(path + ":" + std::to_string(number) + ": #include \"" + name + "\" (" +
                       MayUse(owner) + ")");
    }
  }
}

// The .cpp and .h files below the libraries' folders, as names below the root, sorted.
std::vector<std::string> SourceFiles(const std::vector<LayerRule>& rules, const std::string& root) {
  std::vector<std::string> files;
  for (const LayerRule& rule : rules) {
    for (const std::string& folder : rule.folders) {
      if (!fs::is_directory(root + "/" + folder)) continue;
      for (const auto& entry : fs::recursive_directory_iterator(root + "/" + folder)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        files.push_back(fs::relative(entry.path(), root).generic_string());
      }
    }
  }
  std::ranges::sort(files);
  files.erase(std::unique(files.begin(), files.end()), files.end());
  return files;
}

}  // namespace

std::vector<std::string> LayerIncludeFaults(const std::string& root) {
  const std::vector<LayerRule> rules = ReadProjectLayerRules(root);
  std::vector<std::string> faults;
  for (const std::string& path : SourceFiles(rules, root)) {
    CheckFile(rules, *OwnerOf(rules, path), root, path, faults);
  }
  return faults;
}

}  // namespace layers_test
