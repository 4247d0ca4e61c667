#include "layer_rules.h"

#include <sstream>
#include <string_view>

#include "support/file_bytes.h"

namespace layers_test {
namespace {

// The text without its comments (from # to the end of the line).
std::string WithoutComments(const std::string& text) {
  std::istringstream lines(text);
  std::string kept;
  for (std::string line; std::getline(lines, line);) kept += line.substr(0, line.find('#')) + "\n";
  return kept;
}

// The words of a call's arguments, with any quotes taken off.
std::vector<std::string> Words(const std::string& arguments) {
  std::istringstream in(arguments);
  std::vector<std::string> words;
  for (std::string word; in >> word;) {
    if (word.size() >= 2 && word.front() == '"' && word.back() == '"') {
      word = word.substr(1, word.size() - 2);
    }
    words.push_back(word);
  }
  return words;
}

bool IsVariable(const std::string& word) {
  return word.starts_with("${");
}

// A call's arguments after its name: FOLDERS and USES lists, the first free word after the
// name (quill_program's folder), EXCLUDE's pattern and INSTALL ignored.
LayerRule RuleOf(const std::vector<std::string>& words, bool isProgram) {
  LayerRule rule;
  std::string list;
  for (size_t i = 1; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "FOLDERS" || word == "USES" || word == "EXCLUDE" || word == "INSTALL") {
      list = word;
    } else if (IsVariable(word)) {
      continue;
    } else if (list == "USES") {
      rule.uses.push_back(word);
    } else if (list == "FOLDERS" || (isProgram && list.empty() && rule.folders.empty())) {
      rule.folders.push_back(word);
    }
  }
  if (isProgram && !rule.folders.empty()) {
    const std::string& folder = rule.folders.front();
    rule.name = folder.substr(folder.rfind('/') + 1);
    rule.program = words[0];
  } else {
    rule.name = words[0];
  }
  if (rule.folders.empty()) rule.folders.push_back(rule.name);
  return rule;
}

}  // namespace

std::vector<LayerRule> ReadLayerRules(const std::string& targetsText) {
  const std::string text = WithoutComments(targetsText);
  std::vector<LayerRule> rules;
  size_t lineStart = 0;
  while (lineStart < text.size()) {
    const size_t first = text.find_first_not_of(" \t", lineStart);
    if (first == std::string::npos) break;
    const std::string_view rest = std::string_view(text).substr(first);
    const bool isProgram = rest.starts_with("quill_program(");
    if (isProgram || rest.starts_with("quill_layer(")) {
      const size_t open = text.find('(', first);
      const size_t close = text.find(')', open);
      const std::vector<std::string> words = Words(text.substr(open + 1, close - open - 1));
      // The calls inside the definitions name their library by a variable.
      if (!words.empty() && !IsVariable(words[0])) rules.push_back(RuleOf(words, isProgram));
      lineStart = close;
    }
    const size_t end = text.find('\n', lineStart);
    lineStart = end == std::string::npos ? text.size() : end + 1;
  }
  return rules;
}

std::vector<LayerRule> ReadProjectLayerRules(const std::string& root) {
  return ReadLayerRules(support::ReadFileBytes(root + "/cmake/quill_targets.cmake"));
}

}  // namespace layers_test
