/*
 * Makes the DeHackEd patches that port sessions are run with. ExportPatch has WritePortBase put
 * the original texts into a synthetic executable, writes an entry table file with the
 * replacements, and runs tbldeh over the two. All of these files get fixed names in the caller's
 * folder, so separate exports need separate folders. WriteLevelExitPatch goes its own way and
 * writes a fixed patch text.
 */
#include "port_patch.h"

#include <algorithm>

#include "model/entry_description.h"
#include "model/entry_table.h"
#include "model/entry_text.h"
#include "model/game_version.h"
#include "storage/exe_loader.h"
#include "storage/exe_writer.h"
#include "support/etf_image.h"
#include "support/file_bytes.h"
#include "support/recording_ui.h"
#include "support/run_program.h"
#include "tools/mkdoomexe/synthetic_exe.h"

namespace gameview_port {
namespace {

// The stored text with its visible part replaced, its length kept.
std::string WithVisible(const std::string& stored, const std::string& visible) {
  // The cheat tail split off the stored text is joined on again, so only the visible part changes.
  // The resize then holds the result to the slot's size: a longer one is cut, a shorter one filled
  // with NUL characters.
  std::string text =
      model::JoinEntryText(visible, model::SplitEntryText(stored).cheatTail, stored.size());
  text.resize(stored.size());
  return text;
}

}  // namespace

// Compares whole descriptions from entry 0 up to and including lastEntry; where two entries share
// a description, the lower number is returned.
int EntryOf(std::string_view description) {
  const model::GameVersion& version = *model::FindGameVersion(kPatchVersion);
  for (int n = 0; n <= version.lastEntry; ++n) {
    if (model::EntryDescription(version, n) == description) return n;
  }
  return -1;
}

std::optional<model::EntryTable> WritePortBase(const support::TempDir& dir,
                                               const std::vector<PortText>& texts,
                                               std::string& error) {
  const std::string basePath = dir.File("base.exe");
  support::WriteFileBytes(
      basePath, tools::mkdoomexe::BuildSyntheticExe(*model::FindGameVersion(kPatchVersion), 1));
  model::EntryTable base;
  support::RecordingStorageUi ui;
  if (storage::LoadFromExe(basePath, base, ui) != storage::StorageOutcome::kLoaded) {
    error = "the synthetic executable does not load";
    return std::nullopt;
  }
  for (const PortText& text : texts) {
    const int n = EntryOf(text.description);
    if (n < 0) {
      error = "no entry " + text.description;
      return std::nullopt;
    }
    // The replacement is measured here too, although only the original is written, so that
    // ExportPatch can put it into the same slot without a check of its own.
    if (std::max(text.original.size(), text.replacement.size()) > base.texts[n].size()) {
      error = "the slot of " + text.description + " is too small";
      return std::nullopt;
    }
    base.texts[n] = WithVisible(base.texts[n], text.original);
  }
  // Saved only after every text is in place, so the file and the returned table hold the same
  // originals.
  if (storage::SaveToExe(basePath, base, ui) != storage::StorageOutcome::kSaved) {
    error = "the base executable could not be saved";
    return std::nullopt;
  }
  return base;
}

std::optional<ExportedPatch> ExportPatch(const support::TempDir& dir,
                                         const std::vector<PortText>& texts, std::string& error,
                                         bool bex) {
  // Once this succeeds every description has an entry and every text fits, which is why the loop
  // below uses EntryOf's result as an index without testing for -1.
  const std::optional<model::EntryTable> base = WritePortBase(dir, texts, error);
  if (!base) return std::nullopt;
  const std::string basePath = dir.File("base.exe");
  // Entries that no text names stay empty in this list, while editedTable keeps the base's text
  // for them. If two texts name one entry, the later one wins in both.
  std::vector<std::string> edited(static_cast<std::size_t>(base->entryCount));
  model::EntryTable editedTable = *base;
  for (const PortText& text : texts) {
    const int n = EntryOf(text.description);
    edited[static_cast<std::size_t>(n)] = WithVisible(base->texts[n], text.replacement);
    editedTable.texts[n] = edited[static_cast<std::size_t>(n)];
  }
  const std::string table = dir.File("edited.etf");
  support::WriteFileBytes(table,
                          support::EtfImage(base->version.Text(), base->firstCheatEntry, edited));
  const std::string patch = dir.File(bex ? "port.bex" : "port.deh");
  std::vector<std::string> arguments = {"export", table, basePath, "-o", patch};
  if (bex) arguments.push_back("--bex");
  const support::ProgramResult exported =
      support::RunProgram({support::ProjectProgram("tbldeh"), arguments, "", "", 60});
  if (exported.exitStatus != 0) {
    error =
        "tbldeh export ended with " + std::to_string(exported.exitStatus) + ":\n" + exported.err;
    return std::nullopt;
  }
  return ExportedPatch{patch, editedTable};
}

}  // namespace gameview_port

namespace gameview_port {

std::string WriteLevelExitPatch(const support::TempDir& dir) {
  const std::string path = dir.File("exit.deh");
  support::WriteFileBytes(path,
                          "Patch File for DeHackEd v3.0\n"
                          "Doom version = 19\n"
                          "Patch format = 6\n"
                          "\n"
                          "Pointer 0 (Frame 10)\n"
                          "Codep Frame = 783\n");
  return path;
}

}  // namespace gameview_port
