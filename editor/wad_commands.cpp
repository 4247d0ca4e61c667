#include "editor/wad_commands.h"

#include <array>
#include <optional>
#include <string_view>

#include "editor/file_browser.h"
#include "gameview_files/wad_files.h"
#include "model/letter_case.h"
#include "platform/directory_listing.h"
#include "platform/path_parts.h"
#include "screen/aborted_answer.h"
#include "screen/dialogs.h"
#include "storage/storage_texts.h"

namespace editor {
namespace {

// The IWADs of the versions QUILLON edits, in the order they are looked for.
constexpr std::array<std::string_view, 3> kIwadNames = {"DOOM.WAD", "DOOM2.WAD", "DOOMU.WAD"};
constexpr const char* kBrowserTitle = "USE WAD";
constexpr const char* kWadMask = "*.WAD";

// The font of the WAD file, or what is wrong with it, the file named by its bare name.
std::optional<gameview::GameFont> ReadWadFont(const std::string& fileName, std::string& error) {
  std::optional<gameview_files::GameData> data = gameview_files::LoadGameData({fileName}, error);
  if (!data) {
    // The message box names the file as the browser shows it.
    const std::string shownName = platform::SplitPath(fileName).Name();
    if (error.starts_with(fileName)) error.replace(0, fileName.size(), shownName);
    return std::nullopt;
  }
  return data->Font();
}

// Reads the WAD and makes it the one in use; false, after the message, when it cannot be.
bool UseWad(EditorState& state, const std::string& fileName) {
  std::string error;
  std::optional<gameview::GameFont> font = ReadWadFont(fileName, error);
  if (!font) {
    state.dialogs.MessageBox(std::string(storage::kLoadErrorTitle), error);
    return false;
  }
  state.gameFont = std::move(font);
  state.wadFile = fileName;
  return true;
}

}  // namespace

void UseWadBeside(EditorState& state, const std::string& exeName) {
  const std::string folder = platform::SplitPath(exeName).folder;
  const std::vector<std::string> names = platform::RegularFileNames(folder);
  for (std::string_view iwad : kIwadNames) {
    for (const std::string& name : names) {
      if (model::UpperCase(name) != iwad) continue;
      if (!UseWad(state, folder + name)) {
        state.gameFont.reset();
        state.wadFile.clear();
      }
      return;
    }
  }
}

void ChooseWadCommand(EditorState& state) {
  const std::string chosen = FileBrowser(state, kBrowserTitle, state.loadSavePath, kWadMask);
  if (screen::IsAborted(chosen)) return;
  UseWad(state, state.loadSavePath + chosen);
}

}  // namespace editor
