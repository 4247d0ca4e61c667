#include "editor/character_map_command.h"

#include <optional>
#include <string>
#include <utility>

#include "editor/file_browser.h"
#include "platform/character_map_file.h"
#include "platform/path_parts.h"
#include "screen/aborted_answer.h"
#include "screen/dialogs.h"
#include "storage/storage_texts.h"

namespace editor {
namespace {

constexpr const char* kBrowserTitle = "CHARACTER MAP";
// The Unicode Consortium publishes its code page tables as .TXT files.
constexpr const char* kMappingFileMask = "*.TXT;*.MAP";

// A built-in map's browser row: its name in brackets, so that no file name is taken for it.
std::string BuiltInRow(const std::string& name) {
  return "[" + name + "]";
}

FileList BuiltInRows() {
  FileList rows;
  for (const std::string& name : model::CharacterMap::BuiltInNames()) {
    rows.push_back(BuiltInRow(name));
  }
  return rows;
}

}  // namespace

void ChooseCharacterMapCommand(EditorState& state) {
  const FileList builtIns = BuiltInRows();
  const std::string chosen =
      FileBrowser(state, kBrowserTitle, state.loadSavePath, kMappingFileMask, builtIns);
  if (screen::IsAborted(chosen)) return;
  for (const std::string& name : model::CharacterMap::BuiltInNames()) {
    if (chosen == BuiltInRow(name)) {
      state.characterMap = model::CharacterMap::BuiltIn(name);
      return;
    }
  }
  const std::string fileName = state.loadSavePath + chosen;
  std::string error;
  std::optional<model::CharacterMap> map = platform::CharacterMapNamed(fileName, error);
  if (!map) {
    // The message box names the file as the browser shows it.
    const std::size_t at = error.find(fileName);
    if (at != std::string::npos) error.replace(at, fileName.size(), chosen);
    state.dialogs.MessageBox(std::string(storage::kLoadErrorTitle), error);
    return;
  }
  // The map in use, which the state points at, is the file's from now on; the one chosen
  // before it goes.
  state.fileCharacterMap = std::move(*map);
  state.characterMap = &*state.fileCharacterMap;
}

}  // namespace editor
