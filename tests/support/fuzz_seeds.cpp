// Seed inputs for the fuzzers, made with the project's own code: table files as the writer
// lays them out, executables as the synthetic builder makes them, keys as terminals send them.
#include <span>

#include "model/cheat_codec.h"
#include "model/entry_layout.h"
#include "model/game_version.h"
#include "storage/table_file_format.h"
#include "support/fuzz_checks.h"
#include "tools/mkdoomexe/synthetic_exe.h"
#include "tools/tblconv/old_numbering.h"

namespace support {
namespace {

// The texts a load of the synthetic executable of the version gives.
std::vector<std::string> LoadedTexts(const model::GameVersion& version, std::string& image) {
  image = tools::mkdoomexe::BuildSyntheticExe(version, 1);
  std::vector<std::string> texts;
  for (int n = 0; n <= version.lastEntry; ++n) {
    const model::EntrySlot slot = *model::EntryRange(version, n);
    std::string bytes =
        image.substr(static_cast<std::size_t>(slot.first), static_cast<std::size_t>(slot.Length()));
    texts.push_back(n >= version.firstCheatEntry ? model::DecodeCheatText(bytes) : bytes);
  }
  return texts;
}

std::string TableFile(std::string_view versionText, int firstCheatEntry,
                      const std::vector<std::string>& texts) {
  return storage::TableFileImage(versionText, static_cast<int16_t>(firstCheatEntry),
                                 std::span<const std::string>(texts));
}

// The earlier numbering of the same table: the split entry and the one after it as one text.
std::vector<std::string> OldNumbered(std::vector<std::string> texts, int splitEntry) {
  std::string joined = texts[splitEntry].substr(0, 11);
  joined.resize(11, '\0');
  joined += '\0';
  joined += texts[splitEntry + 1].substr(0, 5);
  texts[splitEntry] = joined;
  texts.erase(texts.begin() + splitEntry + 1);
  return texts;
}

}  // namespace

std::vector<std::string> TableFileSeeds() {
  std::vector<std::string> seeds;
  for (const model::GameVersion& version : model::kGameVersions) {
    std::string image;
    seeds.push_back(TableFile(version.name, version.firstCheatEntry, LoadedTexts(version, image)));
  }
  seeds.push_back(TableFile("", 0, {"a"}));
  seeds.push_back(TableFile("TWENTY BYTES OF NAME", 1, {"one", "", std::string("t\0\1\xff", 4)}));
  return seeds;
}

std::vector<std::string> OldTableSeeds() {
  std::vector<std::string> seeds;
  for (const model::GameVersion& version : model::kGameVersions) {
    const std::optional<tools::tblconv::OldNumbering> numbering =
        tools::tblconv::OldNumberingOf(&version);
    std::string image;
    const std::vector<std::string> texts = LoadedTexts(version, image);
    seeds.push_back(TableFile(version.name, version.firstCheatEntry - 1,
                              OldNumbered(texts, numbering->splitEntry)));
    if (version.name == model::kDoom19Name) {
      seeds.push_back(TableFile(version.name, version.firstCheatEntry, texts));
    }
  }
  return seeds;
}

std::vector<std::string> ExeSeeds() {
  std::vector<std::string> seeds;
  for (int index = 0; index < static_cast<int>(model::kGameVersions.size()); ++index) {
    const model::GameVersion& version = model::kGameVersions[index];
    const std::string image = tools::mkdoomexe::BuildSyntheticExe(version, 1);
    std::string slotBytes;
    for (const model::EntrySlot& slot : model::VersionSlots(version)) {
      slotBytes += image.substr(static_cast<std::size_t>(slot.first),
                                static_cast<std::size_t>(slot.Length()));
    }
    const char versionByte = static_cast<char>(index);
    seeds.push_back(std::string{versionByte, 0, 0, 0} + slotBytes);
    // Converted into the next version, and cut inside its slots.
    seeds.push_back(std::string{versionByte, 32, 0, 0} + slotBytes.substr(0, 600));
    seeds.push_back(std::string{versionByte, 1, 0x40, 0x10} + slotBytes.substr(0, 100));
    // Reads that fail: all of them, and from the 41st on (among the slots).
    seeds.push_back(std::string{versionByte, 16, 0, 0});
    seeds.push_back(std::string{versionByte, 64, 40, 0} + slotBytes.substr(0, 300));
  }
  return seeds;
}

std::vector<std::string> KeyDecoderSeeds() {
  struct Piece {
    int delaySteps;  // n * n milliseconds after the piece before
    std::string bytes;
  };
  const auto seed = [](char flags, const std::vector<Piece>& pieces) {
    std::string input(1, flags);
    for (const Piece& piece : pieces) {
      input += static_cast<char>((piece.delaySteps << 4) | static_cast<int>(piece.bytes.size()));
      input += piece.bytes;
    }
    return input;
  };
  const std::string ctrlSpace(1, '\0');
  return {
      seed(3, {{0, "\x1b[A"}, {0, "\x1bOP"}, {2, "\x1b[6~"}, {0, "hello"}}),
      seed(1, {{0, "\x1b"}, {15, "q"}, {0, "\xc3\xa9"}, {0, "\x7f"}, {0, "\x08"}}),
      seed(5, {{0, "\x1b[[A"}, {0, "\x1b[11~"}, {0, "\x1b[1~"}, {10, "\x1b"}, {0, "["}}),
      seed(2, {{0,
                "\x1b"
                "135"},
               {0, "\x1b[1;5P"},
               {0, "\x1b[13~"},
               {0, "\x1b[27;5;13~"}}),
      seed(0, {{0, "\xe2\x94\x80\xe2\x96\x91"}, {0, ctrlSpace + "\x15\x03\xff\xfe\x80"}}),
  };
}

}  // namespace support
