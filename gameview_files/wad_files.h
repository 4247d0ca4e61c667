#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameview/flat.h"
#include "gameview/game_font.h"
#include "gameview/palette.h"
#include "gameview/wad.h"

// The game's data read from the user's WAD files: the glue between the files (platform) and
// the gameview layer, which only ever takes bytes.
namespace gameview_files {

// DOOM II's IWAD is 14 MiB and Freedoom's 28 MiB; a larger file than this is refused before
// anything past its header is read, so that a huge directory never fills the memory.
inline constexpr std::int64_t kWadSizeLimit = std::int64_t{512} << 20;
inline constexpr std::string_view kWadTooLargeText =
    "the file is larger than 512 MiB, too large for a WAD";
// A WAD that cannot be opened, or not read to its end: in the words a load of an executable or
// a table file uses, so that every file a program names reads alike.
inline constexpr std::string_view kWadCannotOpenText = "unable to open file";
inline constexpr std::string_view kWadReadFailedText = "an error occurred while loading";

// One WAD file held open for its lumps, read when they are first used (in wad_files.cpp).
class WadFile;

// The WADs of a run, stacked in the order named (the IWAD first, then the PWADs that
// override it), with the font and palette 0 the game takes from them.
class GameData {
 public:
  const gameview::WadStack& Wads() const { return wads_; }
  const gameview::GameFont& Font() const { return font_; }
  const gameview::Palette& Palette() const { return palette_; }
  const std::vector<std::string>& FileNames() const { return fileNames_; }

  // The flat of that name (a finale's background); the error names the file it was taken
  // from, or every file when none holds it.
  std::optional<gameview::Flat> LoadFlat(std::string_view name, std::string& error) const;

  // The file the lump of that name is taken from (the last one holding it), or every file's
  // name, comma-separated, when none holds it.
  std::string FileOfLump(std::string_view name) const;
  std::string AllFileNames() const;

  // The first file a lump's bytes could not be read from since its directory was read (it
  // failed or was cut short), or empty.
  std::string UnreadFile() const;

 private:
  friend std::optional<GameData> LoadGameData(const std::vector<std::string>& fileNames,
                                              std::string& error);
  gameview::WadStack wads_;
  gameview::GameFont font_;
  gameview::Palette palette_;
  std::vector<std::string> fileNames_;
  std::vector<std::shared_ptr<const WadFile>> files_;  // the open files, as wads_ holds them
};

// Reads each named file's header and directory (only reads: a read-only WAD is fine) and
// loads the font and the palette; the files stay open, and a lump's bytes are read, once, when
// it is first used, so that only the lumps drawn with are ever read. None, with one line in
// `error`, when a file cannot be read or is no WAD, or the font or palette cannot be taken:
// the line names the file and, where one is at fault, the lump ("mod.wad: lump 3 (STCFN065)
// has a negative size (-1)").
std::optional<GameData> LoadGameData(const std::vector<std::string>& fileNames, std::string& error);

}  // namespace gameview_files
