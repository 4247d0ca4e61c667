#include "tools/tblview/view_run.h"

#include <algorithm>
#include <optional>

#include "gameview/draw_picture.h"
#include "gameview_files/wad_files.h"
#include "model/entry_table.h"
#include "model/game_version.h"
#include "patch/patch_files.h"
#include "patch/storage_bridge.h"
#include "platform/character_map_file.h"
#include "program_frame/program_frame.h"
#include "storage/line_storage_ui.h"
#include "tools/tblview/chosen_entries.h"
#include "tools/tblview/dehacked_lumps.h"
#include "tools/tblview/entry_list.h"
#include "tools/tblview/entry_picture.h"
#include "tools/tblview/entry_sheet.h"
#include "tools/tblview/png_file.h"
#include "tools/tblview/view_command_line.h"
#include "tools/tblview/view_texts.h"

namespace tools::tblview {
namespace {

using program_frame::kDone;
using program_frame::kFailed;
using program_frame::kPartlyDone;
using storage::LineStorageUi;

class ViewRun {
 public:
  ViewRun(program_frame::ProgramFrame& frame, std::ostream& out, std::ostream& err)
      : frame_(frame), out_(out), err_(err) {}

  int Run(const ViewCommandLine& line) {
    switch (line.command) {
      case ViewCommand::kUsageError:
        return frame_.UsageError(line.problem);
      case ViewCommand::kView:
        return View(line);
    }
    return program_frame::kUsageError;
  }

 private:
  void Line(const std::string& text) { frame_.Line(text); }

  int View(const ViewCommandLine& line) {
    const model::CharacterMap* map = nullptr;
    if (!line.charmap.empty()) {
      std::string error;
      map = platform::KeptCharacterMap(line.charmap, error);
      if (map == nullptr) {
        Line(error);
        return kFailed;
      }
    }
    model::EntryTable source;
    {
      LineStorageUi ui(err_, kViewLinePrefix, line.source);
      if (patch::LoadExeOrTableTexts(line.source, source, ui) != patch::StorageStep::kDone) {
        return kFailed;
      }
    }
    const model::GameVersion* version = source.version.Row();
    if (!version) {
      Line(line.source + ": the table is of no version tblview knows (" + source.version.Text() +
           ")");
      return kFailed;
    }
    model::EntryTable base;
    if (!line.base.empty()) {
      LineStorageUi ui(err_, kViewLinePrefix, line.base);
      if (patch::LoadBaseExeTexts(line.base, base, ui) != patch::StorageStep::kDone) {
        return kFailed;
      }
    }
    std::string error;
    const std::optional<gameview_files::GameData> data =
        gameview_files::LoadGameData(line.wads, error);
    if (!data) {
      Line(error);
      return kFailed;
    }
    // The entries a translation changed keep their texts whatever a lump says; without a
    // base every text is the lumps' to change.
    const std::vector<bool> kept =
        line.base.empty() ? std::vector<bool>() : DiffersFromBase(source, *version, base);
    bool anyProblem = false;
    for (std::size_t i = 0; i < line.targets.size(); ++i) {
      const model::GameTarget& target = *line.targets[i];
      std::vector<std::string> notes;
      const TargetTexts shown =
          ApplyDehackedLumps(target, data->Wads(), data->FileNames(), source, kept, notes);
      for (const std::string& note : notes) Line(note);
      std::string problem;
      const std::optional<std::vector<ChosenEntry>> entries =
          ChooseEntries(source, *version, line.base.empty() ? nullptr : &base, line.entries, target,
                        shown, data->Font(), problem);
      if (!entries) return frame_.UsageError(problem);
      if (i == 0 && !line.output.empty() && !WritePicture(line.output, *entries, *data)) {
        return kFailed;
      }
      if (line.list) {
        out_ << ListText(target, *entries) << std::flush;
        if (!frame_.OutputWritten()) return kFailed;
      }
      const std::string prefix = line.targetsNamed ? std::string(target.name) + ": " : "";
      const std::vector<std::string> problems = ProblemLines(*entries, prefix, map);
      for (const std::string& text : problems) Line(text);
      anyProblem = anyProblem || !problems.empty();
    }
    return anyProblem ? kPartlyDone : kDone;
  }

  // The background each kind is drawn over in the picture.
  std::optional<gameview::Canvas> Background(const ChosenEntry& entry,
                                             const gameview_files::GameData& data) {
    gameview::Canvas canvas;
    switch (entry.kind) {
      case model::TextKind::kHudMessage:
      case model::TextKind::kLevelName:
        std::ranges::fill(canvas.pixels, NeutralBackground(data.Palette()));
        return canvas;
      case model::TextKind::kMenuMessage:
        std::ranges::fill(canvas.pixels, DarkenedBackground(data.Palette()));
        return canvas;
      case model::TextKind::kFinaleText:
        break;
    }
    std::string error;
    const std::optional<gameview::Flat> flat = data.LoadFlat(entry.flat, error);
    if (!flat) {
      Line(error);
      return std::nullopt;
    }
    gameview::TileFlat(canvas, *flat);
    return canvas;
  }

  bool WritePicture(const std::string& fileName, const std::vector<ChosenEntry>& entries,
                    const gameview_files::GameData& data) {
    std::vector<EntryPicture> pictures;
    pictures.reserve(entries.size());
    for (const ChosenEntry& entry : entries) {
      const std::optional<gameview::Canvas> background = Background(entry, data);
      if (!background) return false;
      pictures.push_back(DrawEntryPicture(entry.laidOut, data.Font(), data.Palette(), *background));
    }
    const RgbImage sheet = BuildSheet(entries, pictures, data.Font(), data.Palette());
    std::vector<EntryPicture>().swap(pictures);
    if (const platform::FileResult written = WritePngFile(fileName, sheet);
        written != platform::FileResult::kOk) {
      const patch::PatchFileFailure failure = patch::DescribePatchFileFailure(written, false);
      LineStorageUi(err_, kViewLinePrefix, fileName)
          .MessageBox(std::string(failure.title), std::string(failure.text));
      return false;
    }
    return true;
  }

  program_frame::ProgramFrame& frame_;
  std::ostream& out_;
  std::ostream& err_;
};

}  // namespace

int RunTblview(const std::vector<std::string>& words, std::string_view versionLine,
               std::ostream& out, std::ostream& err) {
  const program_frame::ProgramTexts texts{kViewLinePrefix, kViewUsageLine, kViewHelpText,
                                          versionLine};
  return program_frame::RunProgram(texts, words, out, err, [&](program_frame::ProgramFrame& frame) {
    return ViewRun(frame, out, err).Run(ParseViewCommandLine(words));
  });
}

}  // namespace tools::tblview
