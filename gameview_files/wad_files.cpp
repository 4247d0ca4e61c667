#include "gameview_files/wad_files.h"

#include <map>
#include <memory>
#include <utility>

#include "gameview/picture.h"
#include "gameview/wad_bytes.h"
#include "platform/file_services.h"

namespace gameview_files {

using platform::FileResult;

// A WAD file kept open for the run: a lump's bytes are read by one positioned read when it is
// first asked for, then held, so a lump looked up again is not read again.
class WadFile final : public gameview::WadBytes {
 public:
  explicit WadFile(platform::File file) : file_(std::move(file)) {}

  std::optional<std::string_view> Read(std::int64_t offset, std::int64_t size) const override {
    const std::pair<std::int64_t, std::int64_t> where{offset, size};
    auto held = held_.find(where);
    if (held == held_.end()) {
      std::string bytes;
      // Fewer bytes than the directory gives: the file was cut short since it was read.
      if (file_.ReadAt(offset, static_cast<std::size_t>(size), bytes) != FileResult::kOk ||
          static_cast<std::int64_t>(bytes.size()) != size) {
        failed_ = true;
        return std::nullopt;
      }
      held = held_.emplace(where, std::move(bytes)).first;
    }
    return std::string_view(held->second);
  }

  // Some lump's bytes could not be read.
  bool Failed() const { return failed_; }

 private:
  // Reading a lump changes neither the WAD nor its bytes; the file and what it gave are the
  // cache behind the const view of the WAD.
  mutable platform::File file_;
  mutable std::map<std::pair<std::int64_t, std::int64_t>, std::string> held_;
  mutable bool failed_ = false;
};

namespace {

std::string OpenFailure(FileResult result) {
  const bool notOpened =
      result == FileResult::kFileNotFound || result == FileResult::kPathNotFound ||
      result == FileResult::kAccessDenied || result == FileResult::kTooManyOpenFiles;
  return std::string(notOpened ? kWadCannotOpenText : kWadReadFailedText);
}

// The file's header and directory, the directory's lumps read from the file when used.
std::optional<gameview::Wad> OpenWad(const std::string& fileName,
                                     std::shared_ptr<const WadFile>& opened, std::string& error) {
  platform::File file;
  FileResult result = platform::OpenForReading(fileName, file);
  if (result != FileResult::kOk) {
    error = OpenFailure(result);
    return std::nullopt;
  }
  std::int64_t length = 0;
  if (file.Length(length) != FileResult::kOk) {
    error = std::string(kWadReadFailedText);
    return std::nullopt;
  }
  if (length > kWadSizeLimit) {
    error = std::string(kWadTooLargeText);
    return std::nullopt;
  }
  std::string header;
  if (file.ReadAt(0, gameview::kWadHeaderSize, header) != FileResult::kOk) {
    error = std::string(kWadReadFailedText);
    return std::nullopt;
  }
  gameview::WadError wadError;
  const std::optional<gameview::WadHeader> checked =
      gameview::ReadWadHeader(header, length, wadError);
  if (!checked) {
    error = wadError.text;
    return std::nullopt;
  }
  std::string directory;
  if (file.ReadAt(checked->directoryOffset, static_cast<std::size_t>(checked->DirectorySize()),
                  directory) != FileResult::kOk ||
      static_cast<std::int64_t>(directory.size()) != checked->DirectorySize()) {
    error = std::string(kWadReadFailedText);
    return std::nullopt;
  }
  opened = std::make_shared<const WadFile>(std::move(file));
  std::optional<gameview::Wad> wad =
      gameview::ReadWadDirectory(*checked, directory, length, opened, wadError);
  if (!wad) error = wadError.text;
  return wad;
}

// The font's lump that LoadGameFont found no picture in: the first, in its order, that is
// there and does not decode; empty when none is (the WADs hold no glyph at all).
std::string FaultyGlyphLump(const gameview::WadStack& wads) {
  for (int i = 0; i < gameview::GameFont::kCount; ++i) {
    const std::string name = gameview::GlyphLumpName(i);
    const std::optional<std::string_view> bytes = wads.Find(name);
    std::string problem;
    if (bytes && !gameview::ReadPicture(*bytes, problem)) return name;
  }
  return {};
}

}  // namespace

std::string GameData::FileOfLump(std::string_view name) const {
  for (std::size_t file = fileNames_.size(); file-- > 0;) {
    for (const gameview::WadLump& lump : wads_.Wads()[file].lumps) {
      if (gameview::SameLumpName(lump.name, name)) return fileNames_[file];
    }
  }
  return AllFileNames();
}

std::string GameData::AllFileNames() const {
  std::string all;
  for (const std::string& file : fileNames_) all += (all.empty() ? "" : ", ") + file;
  return all;
}

std::string GameData::UnreadFile() const {
  for (std::size_t file = 0; file < files_.size(); ++file) {
    if (files_[file]->Failed()) return fileNames_[file];
  }
  return {};
}

std::optional<gameview::Flat> GameData::LoadFlat(std::string_view name, std::string& error) const {
  std::optional<gameview::Flat> flat = gameview::LoadFlat(wads_, name, error);
  if (flat) return flat;
  const std::string unread = UnreadFile();
  error = unread.empty() ? FileOfLump(name) + ": " + error
                         : unread + ": " + std::string(kWadReadFailedText);
  return flat;
}

std::optional<GameData> LoadGameData(const std::vector<std::string>& fileNames,
                                     std::string& error) {
  GameData data;
  for (const std::string& fileName : fileNames) {
    std::shared_ptr<const WadFile> file;
    std::optional<gameview::Wad> wad = OpenWad(fileName, file, error);
    if (!wad) {
      error = fileName + ": " + error;
      return std::nullopt;
    }
    data.fileNames_.push_back(fileName);
    data.files_.push_back(std::move(file));
    data.wads_.Add(std::move(*wad));
  }
  std::optional<gameview::GameFont> font = gameview::LoadGameFont(data.wads_, error);
  std::optional<gameview::Palette> palette;
  if (font) palette = gameview::LoadPalette(data.wads_, error);
  // A lump that could not be read looks absent to the font and the palette; the file's
  // failure is what is wrong.
  if (const std::string unread = data.UnreadFile(); !unread.empty()) {
    error = unread + ": " + std::string(kWadReadFailedText);
    return std::nullopt;
  }
  if (!font) {
    const std::string lump = FaultyGlyphLump(data.wads_);
    error = (lump.empty() ? data.AllFileNames() : data.FileOfLump(lump)) + ": " + error;
    return std::nullopt;
  }
  if (!palette) {
    error = data.FileOfLump("PLAYPAL") + ": " + error;
    return std::nullopt;
  }
  data.font_ = std::move(*font);
  data.palette_ = *palette;
  return data;
}

}  // namespace gameview_files
