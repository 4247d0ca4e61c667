/*
 * Carries out one parsed command from loading to exit status. The inputs come first, and any that
 * fails ends the run: the character map, the source table, the base if one is named, then the
 * WADs. Each target in turn then gets its own texts from the DEHACKED lumps and its own choice of
 * entries, and from these come the list and the problem lines. The sheet is drawn for the first
 * target alone. Messages go through the program frame or a LineStorageUi, both with the same
 * prefix.
 */
#include "tools/tblview/view_run.h"

#include <algorithm>
#include <map>
#include <optional>

#include "gameview/draw_picture.h"
#include "gameview_files/wad_files.h"
#include "model/entry_table.h"
#include "model/game_version.h"
#include "patch/patch_files.h"
#include "patch/storage_bridge.h"
#include "platform/character_map_file.h"
#include "platform/whole_file.h"
#include "program_frame/program_frame.h"
#include "storage/line_storage_ui.h"
#include "tools/tblview/chosen_entries.h"
#include "tools/tblview/dehacked_lumps.h"
#include "tools/tblview/entry_list.h"
#include "tools/tblview/entry_picture.h"
#include "tools/tblview/entry_sheet.h"
#include "tools/tblview/view_command_line.h"
#include "tools/tblview/view_texts.h"

namespace tools::tblview {
namespace {

using program_frame::kDone;
using program_frame::kFailed;
using program_frame::kPartlyDone;
using storage::LineStorageUi;

// Holds only references, so the frame and both streams must outlive it; RunTblview builds one for
// a single call of Run.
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
    // Both commands return from the switch; this covers a value outside the enum and gives the
    // function a return on every path.
    return program_frame::kUsageError;
  }

 private:
  void Line(const std::string& text) { frame_.Line(text); }

  int View(const ViewCommandLine& line) {
    // Stays null without --charmap, and is passed on to ProblemLines that way.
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
      // A separate ui for each file, since the name it is built with is the one its messages give.
      LineStorageUi ui(err_, kViewLinePrefix, line.source);
      if (patch::LoadExeOrTableTexts(line.source, source, ui) != patch::StorageStep::kDone) {
        return kFailed;
      }
    }
    // Checked before anything else uses the table: the comparison with the base and the choice of
    // entries both dereference this row.
    const model::GameVersion* version = source.version.Row();
    if (!version) {
      Line(line.source + ": the table is of no version tblview knows (" + source.version.Text() +
           ")");
      return kFailed;
    }
    // Stays as constructed when no --base is given, so the uses below test line.base first and
    // hand on an empty vector or a null pointer in its place.
    model::EntryTable base;
    if (!line.base.empty()) {
      LineStorageUi ui(err_, kViewLinePrefix, line.base);
      if (patch::LoadBaseExeTexts(line.base, base, ui) != patch::StorageStep::kDone) {
        return kFailed;
      }
    }
    std::string error;
    // Loaded once and shared by all the targets; what differs between them is worked out inside
    // the loop.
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
      // Fresh for each target, and printed before the entries are chosen, so the notes appear even
      // when that choice fails.
      std::vector<std::string> notes;
      const TargetTexts shown =
          ApplyDehackedLumps(target, data->Wads(), data->FileNames(), source, kept, notes);
      for (const std::string& note : notes) Line(note);
      std::string problem;
      const std::optional<std::vector<ChosenEntry>> entries =
          ChooseEntries(source, *version, line.base.empty() ? nullptr : &base, line.entries, target,
                        shown, data->Font(), problem);
      // A choice that fails is answered like a bad command line, though it can only be judged once
      // the files are loaded.
      if (!entries) return frame_.UsageError(problem);
      // Only the first target draws. With "--port woof --port dsda" the sheet shows woof's
      // entries, while the list and the problem lines cover both.
      if (i == 0 && !line.output.empty() && !WritePicture(line.output, *entries, *data)) {
        return kFailed;
      }
      if (line.list) {
        // Flushed before the check, so that a write error still waiting in the buffer shows up now
        // and not after the run has reported success.
        out_ << ListText(target, *entries) << std::flush;
        if (!frame_.OutputWritten()) return kFailed;
      }
      const std::string prefix = line.targetsNamed ? std::string(target.name) + ": " : "";
      const std::vector<std::string> problems = ProblemLines(*entries, prefix, map);
      for (const std::string& text : problems) Line(text);
      anyProblem = anyProblem || !problems.empty();
    }
    // One problem under any one target is enough for kPartlyDone, even if the other targets draw
    // every text whole.
    return anyProblem ? kPartlyDone : kDone;
  }

  // The flats the finale texts among `entries` are drawn over, each loaded once; nothing when
  // one cannot be (it is named on standard error).
  std::optional<std::map<std::string, gameview::Flat>> FinaleFlats(
      const std::vector<ChosenEntry>& entries, const gameview_files::GameData& data) {
    std::map<std::string, gameview::Flat> flats;
    for (const ChosenEntry& entry : entries) {
      // Several finale texts may share a flat; the name is the key, so later ones reuse the first
      // one's.
      if (entry.kind != model::TextKind::kFinaleText || flats.contains(entry.flat)) continue;
      std::string error;
      std::optional<gameview::Flat> flat = data.LoadFlat(entry.flat, error);
      if (!flat) {
        Line(error);
        return std::nullopt;
      }
      flats.emplace(entry.flat, std::move(*flat));
    }
    return flats;
  }

  // The background each kind is drawn over in the picture.
  static gameview::Canvas Background(const ChosenEntry& entry,
                                     const std::map<std::string, gameview::Flat>& flats,
                                     const gameview::Palette& palette) {
    gameview::Canvas canvas;
    switch (entry.kind) {
      case model::TextKind::kHudMessage:
      case model::TextKind::kLevelName:
        std::ranges::fill(canvas.pixels, NeutralBackground(palette));
        return canvas;
      case model::TextKind::kMenuMessage:
        std::ranges::fill(canvas.pixels, DarkenedBackground(palette));
        return canvas;
      case model::TextKind::kFinaleText:
        break;
    }
    // Only finale texts get here. at() throws for a name that isn't in the map, so flats must come
    // from FinaleFlats run over the same entries.
    gameview::TileFlat(canvas, flats.at(entry.flat));
    return canvas;
  }

  // The sheet, as pages of whole rows of entries; each page is drawn a row at a time and
  // written once encoded, so that neither the pictures nor a page's pixels are held whole.
  bool WritePicture(const std::string& fileName, const std::vector<ChosenEntry>& entries,
                    const gameview_files::GameData& data) {
    const std::optional<std::map<std::string, gameview::Flat>> flats = FinaleFlats(entries, data);
    if (!flats) return false;
    // Runs parallel to entries: index i means the same entry here, in the layout and in pictureOf.
    std::vector<PictureSize> sizes;
    sizes.reserve(entries.size());
    for (const ChosenEntry& entry : entries) {
      sizes.push_back(EntryPictureSize(entry.laidOut, data.Font()));
    }
    const SheetLayout layout = LayOutSheet(sizes, data.Font());
    // Draws entry i only when called. It captures locals by reference, so it must not be kept
    // beyond this function.
    const PictureMaker pictureOf = [&](std::size_t i) {
      return DrawEntryPicture(entries[i].laidOut, data.Font(), data.Palette(),
                              Background(entries[i], *flats, data.Palette()));
    };
    const std::size_t pages = layout.pages.size();
    for (std::size_t page = 0; page < pages; ++page) {
      // Pages count from 0 here and from 1 in names and messages: page 1 asks for number 2, the
      // help's OUT-2.png.
      const std::string pageName = SheetPageFileName(fileName, static_cast<int>(page) + 1);
      const std::string bytes =
          SheetPagePng(layout, page, entries, pictureOf, data.Font(), data.Palette());
      // No bytes means the page could not be encoded; it is reported as lack of memory and no file
      // is written for it.
      const platform::FileResult written = bytes.empty()
                                               ? platform::FileResult::kNotEnoughMemory
                                               : platform::WriteWholeFile(pageName, bytes);
      if (written != platform::FileResult::kOk) {
        const patch::PatchFileFailure failure = patch::DescribePatchFileFailure(written, false);
        LineStorageUi(err_, kViewLinePrefix, pageName)
            .MessageBox(std::string(failure.title), std::string(failure.text));
        // Stops at the first page that fails; the pages before it are already written.
        return false;
      }
      // A sheet of one page goes without this line, as its name and contents hold no surprise.
      if (pages > 1) Line(PageLine(pageName, page, pages, layout.pages[page], entries));
    }
    return true;
  }

  static std::string PageLine(const std::string& pageName, std::size_t page, std::size_t pages,
                              const SheetPage& layout, const std::vector<ChosenEntry>& entries) {
    const ChosenEntry& first = entries[layout.firstEntry];
    // Needs at least one entry on the page. With firstEntry 40 and entryCount 20 the last index is
    // 59; the message gives the entries' own numbers, not these indexes.
    const ChosenEntry& last = entries[layout.firstEntry + layout.entryCount - 1];
    return pageName + ": page " + std::to_string(page + 1) + " of " + std::to_string(pages) +
           " of the sheet, entries " + std::to_string(first.number) + " to " +
           std::to_string(last.number);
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
  // Parsing happens inside the callback, so its problems reach the user through the frame's
  // UsageError like those found later in the run.
  return program_frame::RunProgram(texts, words, out, err, [&](program_frame::ProgramFrame& frame) {
    return ViewRun(frame, out, err).Run(ParseViewCommandLine(words));
  });
}

}  // namespace tools::tblview
