/*
 * Interprets the command line and runs the editor from its first screen to its last.
 * ReadCommandLine sorts the arguments into requests, a character map and a file name, and the
 * functions here that need them read the arguments again instead of sharing a result. RunQuillon
 * prepares the screen and the help hook, keeps the user's screen, runs the menu part and restores
 * that screen at the end. RunWithoutTerminal stands in for it when no screen can be drawn.
 */
#include "editor/quillon_start.h"

#include <array>
#include <string_view>

#include "editor/entry_menu.h"
#include "editor/entry_menu_drawing.h"
#include "editor/entry_values.h"
#include "editor/file_browser.h"
#include "editor/help_pages.h"
#include "editor/title_box.h"
#include "editor/wad_commands.h"
#include "model/entry_characters.h"
#include "model/letter_case.h"
#include "platform/character_map_file.h"
#include "platform/path_parts.h"
#include "screen/dialogs.h"
#include "screen/drawing.h"
#include "screen/text_rules.h"
#include "storage/exe_loader.h"
#include "storage/table_file.h"

namespace editor {
namespace {

// Kept in lower case, because IsHelpRequest lowers the argument before comparing: "-H" and "/HELP"
// match too. The version and map options are compared exactly as typed.
constexpr std::array<std::string_view, 5> kHelpRequests = {"/?", "-?", "-h", "--help", "/help"};
constexpr std::string_view kVersionRequest = "--version";
constexpr std::string_view kCharacterMapOption = "--charmap";
constexpr int kNoTerminalStatus = 2;
// The slot that keeps the user's screen for the whole run.
constexpr int kUserScreenSlot = 6;

// The current file and its kind are set only after a load that was reported as successful, so a
// failed one does not become the current file. The menu opens in either case.
void LoadNamedFile(EditorState& state, const std::string& fileName) {
  // The extension alone decides: any name that does not end in .EXE is loaded as an entry table
  // file.
  if (IsExecutableName(fileName)) {
    const storage::StorageOutcome outcome =
        storage::LoadFromExe(fileName, state.table, state.storageUi);
    if (!storage::ReportLoadFromExe(outcome, state.storageUi)) return;
    state.currentFile = fileName;
    state.currentFileKind = FileKind::kExecutableFile;
    UseWadBeside(state, fileName);
    return;
  }
  const storage::StorageOutcome outcome =
      storage::LoadTableFile(fileName, state.table, state.storageUi);
  if (!storage::ReportLoadTableFile(outcome, state.storageUi)) return;
  state.currentFile = fileName;
  state.currentFileKind = FileKind::kTableFile;
}

// From the no-table state to the confirmed exit, or only to the help page.
void RunMenuPart(EditorState& state, const std::vector<std::string>& arguments) {
  state.table = model::EntryTable{};
  // Has to be set before ShowHelp below, which finds the command-line page through it.
  state.helpContext = HelpContext::kCommandLine;
  state.loadSavePath = StartingLoadSavePath();
  const CommandLine commandLine = ReadCommandLine(arguments);
  if (commandLine.helpRequest) {
    ShowHelp(state, screen::HelpMode::kScreenPage);
    return;
  }
  if (commandLine.fileName.empty()) {
    ShowTitle(state.drawing, state.console.clock, TitleMode::kStartUp);
    HoldTitle(state.console.keyboard, state.console.clock);
  } else {
    LoadNamedFile(state, commandLine.fileName);
  }
  state.selectedEntry = 0;
  state.firstVisibleEntry = 0;
  DrawBackground(state);
  DrawEntryMenu(state);
  EntryMenu(state);
}

// The command-line help page as plain lines: its title, a blank line, then its lines.
void PrintCommandLineHelp(std::ostream& out) {
  const HelpPage& page = CommandLineHelpPage();
  // Finds the last listed line so that no blank lines follow it. The command-line page ends at
  // number 8, so nine lines are printed, with the unlisted ones between as blanks.
  int lastListed = -1;
  for (int number = 0; number < HelpPage::kLineCount; ++number) {
    if (!page.LineText(number).empty()) lastListed = number;
  }
  out << page.title << "\n\n";
  for (int number = 0; number <= lastListed; ++number) out << page.LineText(number) << '\n';
}

}  // namespace

bool IsHelpRequest(const std::string& argument) {
  const std::string lower = model::LowerCase(argument);
  for (std::string_view request : kHelpRequests) {
    if (lower == request) return true;
  }
  return false;
}

// Makes three passes in order of rank. A version request anywhere wins over help, and help wins
// over everything else, so "--charmap --help" asks for help. Both return at once, leaving the file
// name, the map and the fault unset.
CommandLine ReadCommandLine(const std::vector<std::string>& arguments) {
  CommandLine commandLine;
  for (const std::string& argument : arguments) {
    if (argument == kVersionRequest) {
      commandLine.versionRequest = true;
      return commandLine;
    }
  }
  for (const std::string& argument : arguments) {
    if (IsHelpRequest(argument)) {
      commandLine.helpRequest = true;
      return commandLine;
    }
  }
  bool firstWord = true;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == kCharacterMapOption) {
      // The option is the last word and has no value. The fault is kept for
      // CommandLineCharacterMap to report.
      if (i + 1 == arguments.size()) {
        commandLine.fault =
            "--charmap needs a character map: cp437, ascii, ru-keyboard or a "
            "mapping file";
        break;
      }
      // Steps over the value too, or it would become part of the file name. A later --charmap
      // replaces an earlier one.
      commandLine.characterMap = arguments[++i];
      continue;
    }
    if (argument.starts_with(std::string(kCharacterMapOption) + "=")) {
      // Skips the option's 9 characters and the equals sign: "--charmap=ascii" gives "ascii".
      // Nothing after the sign gives an empty name, which means the default map.
      commandLine.characterMap = argument.substr(kCharacterMapOption.size() + 1);
      continue;
    }
    // The remaining words are joined with single blanks, so MY DOOM.EXE typed without quotes is
    // one file name. The flag, unlike a test for an empty name, also counts an empty first
    // argument as a word.
    if (!firstWord) commandLine.fileName += ' ';
    commandLine.fileName += argument;
    firstWord = false;
  }
  return commandLine;
}

// Null means failure, and only then is errorLine written, as a complete line with its line break.
const model::CharacterMap* CommandLineCharacterMap(const CommandLine& commandLine,
                                                   std::string& errorLine) {
  if (commandLine.helpRequest) return &model::CharacterMap::Default();
  std::string error = commandLine.fault;
  const model::CharacterMap* map = nullptr;
  // A fault found while reading the arguments skips the lookup; map stays null and the fault
  // becomes the message.
  if (error.empty()) {
    if (commandLine.characterMap.empty()) return &model::CharacterMap::Default();
    map = platform::KeptCharacterMap(commandLine.characterMap, error);
  }
  if (map == nullptr) errorLine = "quillon: " + error + '\n';
  return map;
}

bool IsExecutableName(const std::string& fileName) {
  return model::UpperCase(platform::SplitPath(fileName).extension) == ".EXE";
}

void RunQuillon(EditorState& state, const std::vector<std::string>& arguments) {
  screen::Drawing& drawing = state.drawing;
  drawing.SetFrameCharacters(screen::StandardFrameCharacters());
  model::CheatCharacters();
  model::TextCharacters();
  model::DigitCharacters();
  // The hook keeps a reference to state, so state has to live as long as the dialogs can call it.
  state.dialogs.SetHelpHook([&state](screen::HelpMode mode) { ShowHelp(state, mode); });
  drawing.StartPalette();
  // Taken before the title or menu is drawn, so that the last step can bring back what the user
  // had on the screen.
  drawing.SaveRegion(kUserScreenSlot, 1, 1, 80, 25);
  // Also returns here after showing just the help page, so the exit panel follows in that case
  // too.
  RunMenuPart(state, arguments);
  ShowTitle(drawing, state.console.clock, TitleMode::kExitPanel);
  state.dialogs.WaitKey();
  drawing.RestoreRegion(kUserScreenSlot, 1, 1, 80, 25);
}

// Help is the one request that can be met without a screen: it goes to out with status 0.
// Otherwise the reason goes to err and the status is kNoTerminalStatus.
int RunWithoutTerminal(const std::vector<std::string>& arguments, std::ostream& out,
                       std::ostream& err, const NoScreen& why) {
  if (ReadCommandLine(arguments).helpRequest) {
    PrintCommandLineHelp(out);
    return 0;
  }
  if (why.terminalTypeUnfit) {
    // An empty type name is reported as TERM not being set; otherwise the message quotes the
    // value, such as TERM=dumb.
    const std::string named =
        why.terminalType.empty() ? "TERM is not set" : "TERM=" + why.terminalType;
    err << "QUILLON cannot draw its screen: the terminal type cannot place the cursor (" << named
        << "); set TERM to the terminal's type, such as xterm-256color.\n";
  } else {
    err << "QUILLON needs an interactive terminal (at least 80 columns by 25 rows); "
           "quillon --help shows its command line.\n";
  }
  return kNoTerminalStatus;
}

}  // namespace editor
