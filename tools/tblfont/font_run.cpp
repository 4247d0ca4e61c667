/*
 * Carries out the commands that draw a game's HUD font on a PNG sheet, turn an edited sheet into a
 * PWAD, or tell which glyphs a set of texts needs. RunTblfont hands the words to the program
 * frame, which calls back into a FontRun, and its Run picks the command from the parsed line. Each
 * command loads its inputs in turn and stops at the first that fails, after a message on the error
 * stream. The status returned tells complete, partial and failed runs apart.
 */
#include "tools/tblfont/font_run.h"

#include <optional>

#include "catalog/catalog_import.h"
#include "catalog/mapped_text.h"
#include "catalog/po_reader.h"
#include "gameview/game_font.h"
#include "gameview/picture_writer.h"
#include "gameview/wad_writer.h"
#include "gameview_files/wad_files.h"
#include "model/entry_kinds.h"
#include "model/entry_table.h"
#include "model/game_version.h"
#include "model/mapped_bytes.h"
#include "patch/ascii_case.h"
#include "patch/patch_files.h"
#include "patch/storage_bridge.h"
#include "platform/character_map_file.h"
#include "platform/path_parts.h"
#include "platform/unicode_text.h"
#include "platform/whole_file.h"
#include "program_frame/program_frame.h"
#include "storage/line_storage_ui.h"
#include "storage/storage_texts.h"
#include "tools/tblfont/font_command_line.h"
#include "tools/tblfont/font_texts.h"
#include "tools/tblfont/glyph_needs.h"
#include "tools/tblfont/glyph_sheet.h"
#include "tools/tblfont/sheet_image.h"
#include "tools/tblfont/sheet_notes.h"

namespace tools::tblfont {
namespace {

using program_frame::kDone;
using program_frame::kFailed;
using program_frame::kPartlyDone;
using storage::LineStorageUi;

// A sheet of 16 by 6 cells is some kilobytes; a larger file than this is no sheet.
constexpr std::int64_t kSheetSizeLimit = std::int64_t{64} << 20;
// The figure in the words repeats kSheetSizeLimit, 64 << 20 or 67,108,864 bytes, so the two change
// together.
constexpr std::string_view kSheetTooLargeText =
    "the file is larger than 64 MiB, too large for a glyph sheet";

// Holds references and owns none of them, so the frame and both streams must outlive it;
// RunTblfont makes one for a single call of Run.
class FontRun {
 public:
  FontRun(program_frame::ProgramFrame& frame, std::ostream& out, std::ostream& err)
      : frame_(frame), out_(out), err_(err) {}

  int Run(const FontCommandLine& line) {
    switch (line.command) {
      case FontCommand::kUsageError:
        return frame_.UsageError(line.problem);
      case FontCommand::kExport:
        return Export(line);
      case FontCommand::kImport:
        return Import(line);
      case FontCommand::kNeeds:
        return Needs(line);
    }
    return program_frame::kUsageError;
  }

 private:
  void Line(const std::string& text) { frame_.Line(text); }

  void FileFailure(const std::string& fileName, const patch::PatchFileFailure& failure) {
    LineStorageUi(err_, kFontLinePrefix, fileName)
        .MessageBox(std::string(failure.title), std::string(failure.text));
  }

  // Reports its own failure, so callers return kFailed without another message.
  bool Write(const std::string& fileName, std::string_view bytes) {
    const platform::FileResult written = platform::WriteWholeFile(fileName, bytes);
    if (written == platform::FileResult::kOk) return true;
    FileFailure(fileName, patch::DescribePatchFileFailure(written, false));
    return false;
  }

  // The map --charmap names, the default one without it when `orDefault`; `ok` false (the fault
  // said) when the named one cannot be had.
  const model::CharacterMap* MapOf(const FontCommandLine& line, bool orDefault, bool& ok) {
    // A null result has two meanings: with ok true no map was asked for, which Export accepts, and
    // with ok false the named one failed. Callers therefore test ok, not the pointer.
    ok = true;
    if (line.charmap.empty()) return orDefault ? &model::CharacterMap::Default() : nullptr;
    std::string error;
    const model::CharacterMap* map = platform::KeptCharacterMap(line.charmap, error);
    if (map == nullptr) {
      Line(error);
      ok = false;
    }
    return map;
  }

  std::optional<gameview_files::GameData> Data(const FontCommandLine& line) {
    std::string error;
    std::optional<gameview_files::GameData> data = gameview_files::LoadGameData(line.wads, error);
    if (!data) Line(error);
    return data;
  }

  // The map is resolved before the WADs are read, so a mistyped map name fails early. It serves
  // the notes alone; the picture is the same with and without it.
  int Export(const FontCommandLine& line) {
    bool mapOk = true;
    const model::CharacterMap* map = MapOf(line, false, mapOk);
    if (!mapOk) return kFailed;
    const std::optional<gameview_files::GameData> data = Data(line);
    if (!data) return kFailed;
    std::vector<SheetGlyph> glyphs;
    // Starts one past the first cell, which is the space's and has no lump.
    for (int byte = kFirstCellByte + 1; byte <= kLastCellByte; ++byte) {
      const std::string name = CellLumpName(byte);
      const std::optional<std::string_view> bytes = data->Wads().Find(name);
      // A lump the WADs do not have leaves its cell empty, while one that is there but unreadable
      // ends the export.
      if (!bytes) continue;
      std::string error;
      std::optional<gameview::Picture> picture = gameview::ReadPicture(*bytes, error);
      if (!picture) {
        Line(data->FileOfLump(name) + ": the font's lump " + name + " is no picture: " + error);
        return kFailed;
      }
      glyphs.push_back({byte, std::move(*picture)});
    }
    std::string error;
    const std::optional<DrawnSheet> drawn = DrawGlyphSheet(glyphs, data->Palette(), error);
    if (!drawn) {
      Line(error);
      return kFailed;
    }
    const std::string png = SheetPngBytes(drawn->sheet, data->Palette());
    if (png.empty()) {
      Line(line.output + ": the sheet could not be encoded as a PNG");
      return kFailed;
    }
    // The sheet goes first: if the notes then fail, the sheet stays on disk although the status is
    // kFailed.
    if (!Write(line.output, png)) return kFailed;
    if (!Write(SheetNotesFileName(line.output), SheetNotesText(*drawn, glyphs, map))) {
      return kFailed;
    }
    return kDone;
  }

  // Reads the sheet back into glyphs and packs one lump for each. The WADs are needed here for
  // their palette alone, against which SheetOfPng turns the image's pixels into indices.
  int Import(const FontCommandLine& line) {
    const std::optional<gameview_files::GameData> data = Data(line);
    if (!data) return kFailed;
    std::string bytes;
    const platform::WholeFileRead read =
        platform::ReadWholeFile(line.source, kSheetSizeLimit, bytes);
    if (!read.Ok()) {
      FileFailure(line.source, patch::DescribeReadFailure(read, kSheetTooLargeText));
      return kFailed;
    }
    std::string error;
    const std::optional<png::PngImage> image = png::ReadPng(bytes, error);
    if (!image) {
      Line(line.source + ": not a PNG picture tblfont reads: " + error);
      return kFailed;
    }
    const std::optional<std::vector<SheetGlyph>> glyphs =
        ReadGlyphSheet(SheetOfPng(*image, data->Palette()), error);
    if (!glyphs) {
      Line(line.source + ": " + error);
      return kFailed;
    }
    // ReadGlyphSheet has already refused glyphs beyond the picture format, so PictureBytes gets
    // pictures that fit. Blank cells are not in the list: a sheet with nothing drawn gives a PWAD
    // of no lumps and the message "0 glyph lumps written".
    std::vector<gameview::NamedLump> lumps;
    lumps.reserve(glyphs->size());
    for (const SheetGlyph& glyph : *glyphs) {
      lumps.push_back({CellLumpName(glyph.byte), gameview::PictureBytes(glyph.picture)});
    }
    if (!Write(line.output, gameview::PwadBytes(lumps))) return kFailed;
    Line(line.output + ": " + std::to_string(lumps.size()) +
         (lumps.size() == 1 ? " glyph lump" : " glyph lumps") + " written");
    return kDone;
  }

  // Decides by the extension alone, in either case, so GAME.PO is read as a catalog; any other
  // name goes to TableTexts.
  static bool IsCatalogName(const std::string& fileName) {
    const std::string extension = platform::SplitPath(fileName).extension;
    return patch::EqualIgnoringAsciiCase(extension, ".po") ||
           patch::EqualIgnoringAsciiCase(extension, ".pot");
  }

  // The translations of the catalog as the bytes the game draws (a printf directive's bytes
  // left out: sprintf puts other text there); each character the map lacks named.
  std::optional<std::vector<DrawnText>> CatalogTexts(const std::string& fileName,
                                                     const model::CharacterMap& map,
                                                     bool& unmapped) {
    std::string bytes;
    const platform::WholeFileRead read =
        platform::ReadWholeFile(fileName, catalog::kCatalogSizeLimit, bytes);
    if (!read.Ok()) {
      FileFailure(fileName, patch::DescribeReadFailure(read, catalog::kCatalogTooLargeText));
      return std::nullopt;
    }
    const catalog::PoReading reading = catalog::ReadPo(bytes);
    if (!reading.catalog) {
      Line(fileName + ":" + std::to_string(reading.errorLine) +
           ": not a gettext catalog: " + reading.error);
      return std::nullopt;
    }
    std::vector<DrawnText> texts;
    for (const catalog::PoMessage& message : reading.catalog->messages) {
      // None of these is a translation in use: the header is the catalog's metadata, obsolete
      // messages are retired, and fuzzy ones await a translator's check.
      if (message.IsHeader() || message.obsolete || message.HasFlag("fuzzy")) continue;
      const bool formatted = message.HasFlag("c-format");
      for (const std::string& translation : message.translations) {
        if (translation.empty()) continue;
        const catalog::BytesOfText text = catalog::BytesOfUtf8(translation, map, formatted);
        if (!text.missing.empty()) {
          std::string names;
          for (const catalog::MissingCharacter& missing : text.missing) {
            names += (names.empty() ? "" : ", ") + platform::CharacterName(missing.codePoint) +
                     " (character " + std::to_string(missing.position) + ")";
          }
          Line(fileName + ":" + std::to_string(message.translationLine) +
               ": the character map has no byte for " + names);
          unmapped = true;
          // The whole translation is left out, its mappable characters too, and reading goes on so
          // that one run names the trouble in each message. The flag makes Needs return
          // kPartlyDone even if no glyph is lacking.
          continue;
        }
        const std::vector<bool> directive = model::DirectiveBytes(text.bytes, formatted);
        DrawnText drawn;
        for (std::size_t i = 0; i < text.bytes.size(); ++i) {
          // In a c-format text such as "%d items" the two bytes of %d are skipped and " items" is
          // kept, since the game replaces the directive before drawing. The size test covers a
          // directive list shorter than the text.
          if (i < directive.size() && directive[i]) continue;
          // bytes and characters are indexed in step, so the listing shows the catalog's own
          // character and not one looked up from the byte, as TableTexts has to do.
          drawn.push_back({static_cast<unsigned char>(text.bytes[i]), text.characters[i]});
        }
        texts.push_back(std::move(drawn));
      }
    }
    return texts;
  }

  // The texts the game draws of an entry table or executable, as it composes them.
  std::optional<std::vector<DrawnText>> TableTexts(const std::string& fileName,
                                                   const model::CharacterMap& map) {
    model::EntryTable table;
    {
      LineStorageUi ui(err_, kFontLinePrefix, fileName);
      if (patch::LoadExeOrTableTexts(fileName, table, ui) != patch::StorageStep::kDone) {
        return std::nullopt;
      }
    }
    const model::GameVersion* version = table.version.Row();
    // Which entries are texts depends on the version, so the entries of an unknown one cannot be
    // sorted out below.
    if (!version) {
      Line(fileName + ": the table is of no version tblfont knows (" + table.version.Text() + ")");
      return std::nullopt;
    }
    std::vector<DrawnText> texts;
    for (int n = 0; n < table.entryCount; ++n) {
      if (!model::KindOfText(*version, n)) continue;
      DrawnText drawn;
      for (const char c : model::ComposedText(table, n)) {
        // char may be signed: without the cast, byte 0xE0 could turn into -32 and no longer stand
        // for its place in the map.
        const auto byte = static_cast<unsigned char>(c);
        drawn.push_back({byte, model::MappedByteOf(byte, map).character});
      }
      texts.push_back(std::move(drawn));
    }
    return texts;
  }

  int Needs(const FontCommandLine& line) {
    bool mapOk = true;
    const model::CharacterMap* map = MapOf(line, true, mapOk);
    if (!mapOk) return kFailed;
    const std::optional<gameview_files::GameData> data = Data(line);
    if (!data) return kFailed;
    bool unmapped = false;
    const std::optional<std::vector<DrawnText>> texts =
        IsCatalogName(line.source) ? CatalogTexts(line.source, *map, unmapped)
                                   : TableTexts(line.source, *map);
    if (!texts) return kFailed;
    const GlyphNeeds needs = NeedsOf(*texts, data->Wads());
    // Flushed before OutputWritten is asked, so that a full disk shows up here and not after the
    // status has been chosen.
    out_ << NeedsListing(needs) << std::flush;
    if (!frame_.OutputWritten()) return kFailed;
    int lacking = 0;
    for (const GlyphUse& use : needs.glyphs) {
      if (use.inWads) continue;
      ++lacking;
      std::string characters;
      for (const std::string& character : use.characters) {
        characters += (characters.empty() ? "" : " ") + character;
      }
      Line("the WADs lack " + gameview::GlyphLumpName(use.index) + ", which the texts draw for " +
           characters);
    }
    if (!needs.unshown.empty()) {
      std::string characters;
      for (const std::string& character : needs.unshown) {
        characters += (characters.empty() ? "" : " ") + character;
      }
      Line("no glyph lump shows " + characters + ": the game draws a gap for each");
    }
    if (lacking > 0) {
      Line(std::to_string(lacking) + (lacking == 1 ? " glyph lump" : " glyph lumps") + " of " +
           std::to_string(needs.glyphs.size()) + " lacking");
    }
    // Three things make a run partial: a lump the WADs lack, a character with no glyph, and a
    // translation skipped because the map has no byte for it. The last leaves no trace in needs,
    // hence the separate flag.
    return needs.Lacking() || unmapped ? kPartlyDone : kDone;
  }

  program_frame::ProgramFrame& frame_;
  std::ostream& out_;
  std::ostream& err_;
};

}  // namespace

int RunTblfont(const std::vector<std::string>& words, std::string_view versionLine,
               std::ostream& out, std::ostream& err) {
  const program_frame::ProgramTexts texts{kFontLinePrefix, kFontUsageLine, kFontHelpText,
                                          versionLine};
  // The callback captures by reference, so it must run before this function returns, while words
  // and the streams are still alive.
  return program_frame::RunProgram(texts, words, out, err, [&](program_frame::ProgramFrame& frame) {
    return FontRun(frame, out, err).Run(ParseFontCommandLine(words));
  });
}

}  // namespace tools::tblfont
