#include "gameview_files/wad_files.h"

#include "gameview/picture.h"
#include "gameview/wad_bytes.h"
#include "platform/whole_file.h"

namespace gameview_files {
namespace {

using platform::FileResult;

std::string ReadFailure(const platform::WholeFileRead& read) {
  if (read.tooLarge) return std::string(kWadTooLargeText);
  const bool notOpened =
      read.result == FileResult::kFileNotFound || read.result == FileResult::kPathNotFound ||
      read.result == FileResult::kAccessDenied || read.result == FileResult::kTooManyOpenFiles;
  return std::string(notOpened ? kWadCannotOpenText : kWadReadFailedText);
}

// The font's lump that LoadGameFont found no picture in: the first, in its order, that is
// there and does not decode; empty when none is (the WADs hold no glyph at all).
std::string FaultyGlyphLump(const gameview::WadStack& wads) {
  for (int i = 0; i < gameview::GameFont::kCount; ++i) {
    const std::string name = gameview::GlyphLumpName(i);
    const std::string* bytes = wads.Find(name);
    std::string problem;
    if (bytes != nullptr && !gameview::ReadPicture(*bytes, problem)) return name;
  }
  return {};
}

}  // namespace

std::string GameData::FileOfLump(std::string_view name) const {
  for (std::size_t file = fileNames_.size(); file-- > 0;) {
    for (const std::string& lump : lumpNames_[file]) {
      if (gameview::SameLumpName(lump, name)) return fileNames_[file];
    }
  }
  return AllFileNames();
}

std::string GameData::AllFileNames() const {
  std::string all;
  for (const std::string& file : fileNames_) all += (all.empty() ? "" : ", ") + file;
  return all;
}

std::optional<gameview::Flat> GameData::LoadFlat(std::string_view name, std::string& error) const {
  std::optional<gameview::Flat> flat = gameview::LoadFlat(wads_, name, error);
  if (!flat) error = FileOfLump(name) + ": " + error;
  return flat;
}

std::optional<GameData> LoadGameData(const std::vector<std::string>& fileNames,
                                     std::string& error) {
  GameData data;
  for (const std::string& fileName : fileNames) {
    std::string bytes;
    const platform::WholeFileRead read = platform::ReadWholeFile(fileName, kWadSizeLimit, bytes);
    if (!read.Ok()) {
      error = fileName + ": " + ReadFailure(read);
      return std::nullopt;
    }
    gameview::WadError wadError;
    std::optional<gameview::Wad> wad = gameview::ReadWad(bytes, wadError);
    if (!wad) {
      error = fileName + ": " + wadError.text;
      return std::nullopt;
    }
    std::vector<std::string> names;
    names.reserve(wad->lumps.size());
    for (const gameview::WadLump& lump : wad->lumps) names.push_back(lump.name);
    data.fileNames_.push_back(fileName);
    data.lumpNames_.push_back(std::move(names));
    data.wads_.Add(std::move(*wad));
  }
  std::optional<gameview::GameFont> font = gameview::LoadGameFont(data.wads_, error);
  if (!font) {
    const std::string lump = FaultyGlyphLump(data.wads_);
    error = (lump.empty() ? data.AllFileNames() : data.FileOfLump(lump)) + ": " + error;
    return std::nullopt;
  }
  std::optional<gameview::Palette> palette = gameview::LoadPalette(data.wads_, error);
  if (!palette) {
    error = data.FileOfLump("PLAYPAL") + ": " + error;
    return std::nullopt;
  }
  data.font_ = std::move(*font);
  data.palette_ = *palette;
  return data;
}

}  // namespace gameview_files
