#include "tools/tbldeh/deh_run.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "catalog/catalog_import.h"
#include "catalog/entry_catalog.h"
#include "catalog/po_date.h"
#include "catalog/po_reader.h"
#include "catalog/po_writer.h"
#include "gameview/text_layout.h"
#include "gameview/text_problems.h"
#include "gameview_files/wad_files.h"
#include "model/entry_description.h"
#include "model/entry_kinds.h"
#include "model/entry_table.h"
#include "model/entry_text.h"
#include "model/game_version.h"
#include "patch/patch_files.h"
#include "patch/patch_import.h"
#include "patch/patch_reader.h"
#include "patch/patch_report.h"
#include "patch/patch_writer.h"
#include "patch/port_reading.h"
#include "patch/storage_bridge.h"
#include "platform/character_map_file.h"
#include "platform/path_parts.h"
#include "platform/standard_output.h"
#include "platform/whole_file.h"
#include "program_frame/program_frame.h"
#include "storage/line_storage_ui.h"
#include "storage/storage_texts.h"
#include "tools/tbldeh/deh_catalog.h"
#include "tools/tbldeh/deh_command_line.h"
#include "tools/tbldeh/deh_texts.h"

namespace tools::tbldeh {
namespace {

using patch::StorageStep;
using program_frame::kDone;
using program_frame::kFailed;
using program_frame::kPartlyDone;
using storage::LineStorageUi;

class DehRun {
 public:
  DehRun(program_frame::ProgramFrame& frame, std::ostream& out, std::ostream& err)
      : frame_(frame), out_(out), err_(err) {}

  int Run(const DehCommandLine& line, std::string_view versionLine) {
    switch (line.command) {
      case DehCommand::kUsageError:
        return frame_.UsageError(line.problem);
      case DehCommand::kExport:
        return Export(line, versionLine);
      case DehCommand::kImport:
      case DehCommand::kApply:
        return Import(line);
      case DehCommand::kCharmap:
        return PrintCharmap(line);
    }
    return program_frame::kUsageError;
  }

 private:
  void Line(const std::string& text) { frame_.Line(text); }
  // In the form the storage messages take on this program's standard error.
  void FileFailure(const std::string& fileName, const patch::PatchFileFailure& failure) {
    LineStorageUi(err_, kDehLinePrefix, fileName)
        .MessageBox(std::string(failure.title), std::string(failure.text));
  }
  void Lines(const std::vector<std::string>& lines) {
    for (const std::string& text : lines) Line(text);
  }

  // What a file gives: the texts to carry (an executable or a table), the base of a patch
  // (an executable that is only read) or the executable apply writes into.
  enum class Role { kSource, kBase, kTarget };

  bool Load(const std::string& fileName, model::EntryTable& table, Role role) {
    LineStorageUi ui(err_, kDehLinePrefix, fileName);
    const StorageStep step = role == Role::kSource ? patch::LoadExeOrTableTexts(fileName, table, ui)
                             : role == Role::kBase ? patch::LoadBaseExeTexts(fileName, table, ui)
                                                   : patch::LoadExeTexts(fileName, table, ui);
    return step == StorageStep::kDone;
  }

  // The map --charmap names, or the default one; none (the fault said) when it cannot be had.
  const model::CharacterMap* MapOf(const DehCommandLine& line) {
    if (line.charmap.empty()) return &model::CharacterMap::Default();
    std::string error;
    const model::CharacterMap* map = platform::KeptCharacterMap(line.charmap, error);
    if (map == nullptr) Line(error);
    return map;
  }

  // The bytes to standard output without -o, else into the file; false when they did not go.
  bool WriteOutput(const DehCommandLine& line, const std::string& bytes) {
    if (line.output.empty()) {
      // The file keeps its LF line ends there too, so it is the same bytes on every system;
      // the help and the version line before it are text like every other line printed.
      platform::KeepStandardOutputBytes();
      out_ << bytes << std::flush;
      return frame_.OutputWritten();
    }
    if (const platform::FileResult written = patch::WritePatchFile(line.output, bytes);
        written != platform::FileResult::kOk) {
      FileFailure(line.output, patch::DescribePatchFileFailure(written, false));
      return false;
    }
    return true;
  }

  // The WADs of --wad, or none; false (the fault said) when they cannot be read.
  bool LoadGame(const DehCommandLine& line, std::optional<gameview_files::GameData>& game) {
    if (line.wads.empty()) return true;
    std::string error;
    game = gameview_files::LoadGameData(line.wads, error);
    if (!game) Line(error);
    return game.has_value();
  }

  // A built-in map as a mapping file to edit: the first line makes it one that extends the map,
  // so a translator may keep only the lines they change.
  int PrintCharmap(const DehCommandLine& line) {
    const model::CharacterMap& map = *model::CharacterMap::BuiltIn(line.first);
    const std::string text =
        "# extends " + map.Name() + "\n" + std::string(kCharmapFileNote) + map.MappingFileText();
    return WriteOutput(line, text) ? kDone : kFailed;
  }

  int Export(const DehCommandLine& line, std::string_view versionLine) {
    const bool forTarget = !line.ports.empty();
    if (forTarget && IsCatalogName(line.first)) return ExportCatalogPatch(line);
    if (forTarget && !line.charmap.empty()) {
      return frame_.UsageError(line.first +
                               ": --charmap is for a catalog's characters; a table's are bytes");
    }
    model::EntryTable source;
    model::EntryTable base;
    if (!Load(line.first, source, Role::kSource) || !Load(line.second, base, Role::kBase)) {
      return kFailed;
    }
    std::optional<gameview_files::GameData> game;
    if (!LoadGame(line, game)) return kFailed;
    const model::GameVersion& version = base.version.KnownRow();
    const std::vector<std::string> edited = patch::TextsForVersion(source, version);
    if (line.pot || line.po) {
      return ExportCatalog(line, base, edited, game ? &game->Font() : nullptr, versionLine);
    }
    return WritePatch(line, base, edited, false, game);
  }

  // The patch of the edited texts against base, its report and the status; beyondSlot: the
  // texts are whole and may pass base's slots (a catalog's).
  int WritePatch(const DehCommandLine& line, const model::EntryTable& base,
                 const std::vector<std::string>& edited, bool beyondSlot,
                 const std::optional<gameview_files::GameData>& game) {
    patch::PatchRequest request;
    request.style = line.bex ? patch::PatchStyle::kBex : patch::PatchStyle::kDehacked;
    request.target = line.ports.empty() ? nullptr : line.ports.front();
    request.longStrings = line.longStrings;
    request.beyondSlot = beyondSlot;
    const patch::PatchExport result = patch::ExportPatch(base, edited, request);
    if (!WriteOutput(line, result.bytes)) return kFailed;
    Lines(patch::ExportReportLines(result));
    if (game) {
      Lines(GameViewWarnings(base, edited, result.leftOut, false, game->Font()));
    }
    return patch::EverythingCarried(result) ? kDone : kPartlyDone;
  }

  // The patch for --port's target of a catalog's translations, each text as long as the
  // target takes it: the executable's slots play no part.
  int ExportCatalogPatch(const DehCommandLine& line) {
    const std::optional<catalog::PoReading> reading = ReadCatalogFile(line.first);
    if (!reading) return kFailed;
    if (!reading->catalog) {
      CatalogFault(line.first, *reading);
      return kFailed;
    }
    const model::CharacterMap* map = MapOf(line);
    if (map == nullptr) return kFailed;
    model::EntryTable base;
    if (!Load(line.second, base, Role::kBase)) return kFailed;
    std::optional<gameview_files::GameData> game;
    if (!LoadGame(line, game)) return kFailed;
    const catalog::CatalogTexts translated =
        catalog::TranslatedTexts(*reading->catalog, base, *map);
    // The refusals and unmatched messages; the summary is the patch's.
    std::vector<std::string> lines =
        catalog::CatalogImportReportLines(translated.report, line.first);
    lines.pop_back();
    Lines(lines);
    const int status = WritePatch(line, base, translated.texts, true, game);
    return status == kDone && !catalog::EverythingCarried(translated.report) ? kPartlyDone : status;
  }

  // Each exported text as the game would draw it with the WADs' font: a warning for every
  // line it cuts or whose characters the font lacks. The file is written all the same. The
  // exported texts are those of edited that differ from base's and were not left out, or
  // (unchangedToo, a template's) base's own as well.
  static std::vector<std::string> GameViewWarnings(const model::EntryTable& base,
                                                   const std::vector<std::string>& edited,
                                                   const std::vector<model::EntryNote>& leftOut,
                                                   bool unchangedToo,
                                                   const gameview::GameFont& font) {
    const model::GameVersion& version = base.version.KnownRow();
    model::EntryTable written = base;
    std::vector<int> exported;
    const int count = std::min<int>(base.entryCount, static_cast<int>(edited.size()));
    for (int n = 0; n < count; ++n) {
      const std::string& text = edited[static_cast<std::size_t>(n)];
      const bool isLeftOut = std::ranges::any_of(
          leftOut, [n](const model::EntryNote& note) { return note.entry == n; });
      if (text.empty() || isLeftOut || !model::KindOfText(version, n) ||
          (!unchangedToo &&
           model::SplitEntryText(text).visibleText ==
               model::SplitEntryText(base.texts[static_cast<std::size_t>(n)]).visibleText)) {
        continue;
      }
      written.texts[static_cast<std::size_t>(n)] = text;
      exported.push_back(n);
    }
    std::vector<std::string> lines;
    for (const int n : exported) {
      const gameview::LaidOutText laidOut = gameview::LayOutText(
          *model::KindOfText(version, n), model::ComposedText(written, n), font);
      for (const gameview::TextProblem& problem : gameview::TextProblems(laidOut)) {
        lines.push_back("entry " + std::to_string(n) + " (" + model::EntryDescription(version, n) +
                        ") written, but on the game's screen line " + std::to_string(problem.line) +
                        ": " + problem.what);
      }
    }
    return lines;
  }

  // A template (--pot: BASE's texts, none translated) or a translation (--po: SOURCE's changed
  // texts through the map) of BASE's message entries.
  int ExportCatalog(const DehCommandLine& line, const model::EntryTable& base,
                    const std::vector<std::string>& edited, const gameview::GameFont* font,
                    std::string_view versionLine) {
    catalog::EntryCatalogRequest request;
    request.base = &base;
    if (line.po) {
      request.translated = &edited;
      request.map = MapOf(line);
      if (request.map == nullptr) return kFailed;
    }
    if (font != nullptr) request.widths = WidthNotes(base, *font);
    request.heading.date = catalog::PoDate(CatalogTime(std::getenv("SOURCE_DATE_EPOCH")));
    request.heading.generator = std::string(versionLine);
    const catalog::EntryCatalog result = catalog::MakeEntryCatalog(request);
    if (!WriteOutput(line, catalog::WritePo(result.catalog))) return kFailed;
    Lines(CatalogExportReportLines(result));
    // The translations as the game would draw them, or a template's originals; warnings, as
    // a patch's, that leave the status alone.
    if (font != nullptr) {
      Lines(line.po
                ? GameViewWarnings(base, edited, result.leftOut, false, *font)
                : GameViewWarnings(base,
                                   std::vector<std::string>(base.texts.begin(),
                                                            base.texts.begin() + base.entryCount),
                                   {}, true, *font));
    }
    return result.leftOut.empty() ? kDone : kPartlyDone;
  }

  // The catalog file read, or none (the fault said) when its bytes cannot be had.
  std::optional<catalog::PoReading> ReadCatalogFile(const std::string& fileName) {
    std::string bytes;
    const platform::WholeFileRead read =
        platform::ReadWholeFile(fileName, catalog::kCatalogSizeLimit, bytes);
    if (!read.Ok()) {
      FileFailure(fileName, patch::DescribeReadFailure(read, catalog::kCatalogTooLargeText));
      return std::nullopt;
    }
    return catalog::ReadPo(bytes);
  }

  void CatalogFault(const std::string& fileName, const catalog::PoReading& reading) {
    Line(fileName + ":" + std::to_string(reading.errorLine) +
         ": not a gettext catalog: " + reading.error);
  }

  int Import(const DehCommandLine& line) {
    std::string bytes;
    if (IsCatalogName(line.first)) {
      const std::optional<catalog::PoReading> reading = ReadCatalogFile(line.first);
      if (!reading) return kFailed;
      return ImportCatalog(line, *reading);
    }
    if (const patch::PatchFileRead read = patch::ReadPatchFile(line.first, bytes); !read.Ok()) {
      FileFailure(line.first, patch::DescribePatchReadFailure(read));
      return kFailed;
    }
    const bool isPatch = patch::OpensAsPatch(bytes);
    if (!isPatch && bytes.size() <= static_cast<std::size_t>(catalog::kCatalogSizeLimit)) {
      // A catalog under another name: it reads as one and holds a message.
      if (const catalog::PoReading reading = catalog::ReadPo(bytes);
          reading.catalog &&
          std::ranges::any_of(reading.catalog->messages, [](const catalog::PoMessage& message) {
            return !message.IsHeader();
          })) {
        return ImportCatalog(line, reading);
      }
    }
    if (!isPatch) {
      Line(line.first +
           ": not a DeHackEd patch: it opens with neither the DeHackEd header "
           "nor a BEX section");
      return kFailed;
    }
    if (!line.charmap.empty()) {
      return frame_.UsageError(line.first +
                               ": --charmap is for catalogs: a DeHackEd patch's texts are bytes");
    }
    const bool apply = line.command == DehCommand::kApply;
    model::EntryTable table;
    if (!Load(line.second, table, apply ? Role::kTarget : Role::kBase)) return kFailed;
    // Each piece goes into the table as it is read, so that only the file's bytes are held.
    patch::PatchSummary summary;
    const patch::PatchImport result = patch::ImportPatchAsRead(bytes, table, summary);
    std::string().swap(bytes);  // the file's bytes are done with
    Lines(patch::ImportReportLines(result, line.first,
                                   patch::UnreadByTargets(result, summary, line.ports)));
    return Save(line, table, patch::EverythingCarried(result));
  }

  // The read catalog's translations into BASE.EXE's texts (a table) or DOOM.EXE's.
  int ImportCatalog(const DehCommandLine& line, const catalog::PoReading& reading) {
    if (!reading.catalog) {
      CatalogFault(line.first, reading);
      return kFailed;
    }
    if (!line.ports.empty()) {
      return frame_.UsageError(line.first +
                               ": --port is for patches: a catalog goes into the slots alone");
    }
    const model::CharacterMap* map = MapOf(line);
    if (map == nullptr) return kFailed;
    const bool apply = line.command == DehCommand::kApply;
    model::EntryTable table;
    if (!Load(line.second, table, apply ? Role::kTarget : Role::kBase)) return kFailed;
    const catalog::CatalogImport result = catalog::ImportCatalog(*reading.catalog, table, *map);
    Lines(catalog::CatalogImportReportLines(result, line.first));
    return Save(line, table, catalog::EverythingCarried(result));
  }

  // The imported table as a table file or into DOOM.EXE: the exit status.
  int Save(const DehCommandLine& line, model::EntryTable& table, bool everythingCarried) {
    const bool apply = line.command == DehCommand::kApply;
    const std::string target =
        apply ? line.second : (line.output.empty() ? DefaultTableName(line.first) : line.output);
    if (!apply && platform::SameFile(target, line.first)) {
      Line(target + ": the table would replace the patch itself; name it with -o");
      return kFailed;
    }
    LineStorageUi ui(err_, kDehLinePrefix, target);
    const StorageStep saved =
        apply ? patch::SaveIntoExe(target, table, ui) : patch::SaveTableTexts(target, table, ui);
    if (saved != StorageStep::kDone) return kFailed;
    return everythingCarried ? kDone : kPartlyDone;
  }

  program_frame::ProgramFrame& frame_;
  std::ostream& out_;
  std::ostream& err_;
};

}  // namespace

int RunTbldeh(const std::vector<std::string>& words, std::string_view versionLine,
              std::ostream& out, std::ostream& err) {
  const program_frame::ProgramTexts texts{kDehLinePrefix, kDehUsageLine, kDehHelpText, versionLine};
  return program_frame::RunProgram(texts, words, out, err, [&](program_frame::ProgramFrame& frame) {
    return DehRun(frame, out, err).Run(ParseDehCommandLine(words), versionLine);
  });
}

std::string DefaultTableName(const std::string& patchName) {
  const platform::PathParts parts = platform::SplitPath(patchName);
  // A name that is nothing but an extension (".deh") is kept whole: the table gets a name.
  const std::string kept = parts.base.empty() ? parts.Name() : parts.base;
  return parts.folder + kept + std::string(kTableExtension);
}

}  // namespace tools::tbldeh
