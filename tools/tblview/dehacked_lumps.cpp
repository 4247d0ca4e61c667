#include "tools/tblview/dehacked_lumps.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "gameview/wad_bytes.h"
#include "gameview_files/wad_files.h"
#include "patch/ascii_case.h"
#include "patch/patch_import.h"
#include "patch/patch_reader.h"

namespace tools::tblview {
namespace {

struct FlatMnemonic {
  std::string_view mnemonic;
  std::string_view flat;
};

// The BEX mnemonics of the finale flats and the flats they stand for (doom/deh_bexstr.c
// bex_stringtable; the Boom family's d_deh.c deh_strlookup names the same).
constexpr std::array<FlatMnemonic, 10> kFlatMnemonics{{
    {"BGFLATE1", "FLOOR4_8"},
    {"BGFLATE2", "SFLR6_1"},
    {"BGFLATE3", "MFLR8_4"},
    {"BGFLATE4", "MFLR8_3"},
    {"BGFLAT06", "SLIME16"},
    {"BGFLAT11", "RROCK14"},
    {"BGFLAT20", "RROCK07"},
    {"BGFLAT30", "RROCK17"},
    {"BGFLAT15", "RROCK13"},
    {"BGFLAT31", "RROCK19"},
}};

// The room a port that takes texts of any length gives each message entry in the view: more
// than any text of the game.
constexpr std::size_t kAnyLengthRoom = 16384;

// The entries given that room: zero fill after each message entry's text, as its stored
// length would be in an executable with that room.
model::EntryTable WithAnyRoom(const model::EntryTable& table) {
  model::EntryTable wide = table;
  for (int n = 0; n < table.firstCheatEntry; ++n) {
    wide.texts[static_cast<std::size_t>(n)].append(kAnyLengthRoom, '\0');
  }
  return wide;
}

// Chocolate Doom's DEH_ParseComment turns [STRINGS] on for a patch with this comment.
constexpr std::string_view kExtendedStringsComment = "*allow-extended-strings*";

bool HoldsLump(const gameview::Wad& wad, std::string_view name) {
  for (const gameview::WadLump& lump : wad.lumps) {
    if (gameview::SameLumpName(lump.name, name)) return true;
  }
  return false;
}

// The line ReadPatch refuses a patch at: the first that is neither empty nor a comment.
int FirstPatchLine(std::string_view bytes) {
  int number = 1;
  for (std::size_t start = 0; start < bytes.size(); ++number) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    const std::string_view line = bytes.substr(start, end - start);
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first != std::string_view::npos && line[first] != '#') return number;
    start = end + 1;
  }
  return 1;
}

// The WADs whose DEHACKED lumps the target loads, by their place in the stack.
std::vector<std::size_t> LoadedWads(const model::GameTarget& target,
                                    const std::vector<gameview::Wad>& wads) {
  std::vector<std::size_t> loaded;
  if (wads.empty()) return loaded;
  // doom/d_main.c IdentifyIWADByContents: Freedoom's IWAD holds the lump FREEDOOM.
  const bool iwad = !target.iwadDehackedOnlyFreedoom || HoldsLump(wads[0], "FREEDOOM");
  switch (target.dehackedLumps) {
    case model::DehackedLumps::kNone:
      break;
    case model::DehackedLumps::kIwadOnly:
      if (iwad) loaded.push_back(0);
      break;
    case model::DehackedLumps::kEveryWad:
      for (std::size_t i = 0; i < wads.size(); ++i) {
        if (i > 0 || iwad) loaded.push_back(i);
      }
      break;
  }
  return loaded;
}

}  // namespace

std::string FlatOf(const FinaleFlats& flats, const std::string& flat) {
  const auto found = flats.find(flat);
  return found == flats.end() ? flat : found->second;
}

TargetTexts ApplyDehackedLumps(const model::GameTarget& target, const gameview::WadStack& wads,
                               const std::vector<std::string>& fileNames,
                               const model::EntryTable& source, const std::vector<bool>& kept,
                               std::vector<std::string>& notes) {
  TargetTexts texts{source, {}};
  const std::string prefix = std::string(target.name) + ": ";
  for (const std::size_t index : LoadedWads(target, wads.Wads())) {
    const std::string& fileName = fileNames[index];
    const gameview::Wad& wad = wads.Wads()[index];
    for (const gameview::WadLump& lump : wad.lumps) {
      if (!gameview::SameLumpName(lump.name, "DEHACKED")) continue;
      const std::optional<std::string_view> bytes = wad.BytesOf(lump);
      if (!bytes) {
        notes.push_back(prefix + fileName +
                        ": lump DEHACKED: " + std::string(gameview_files::kWadReadFailedText) +
                        "; the view goes on without it");
        continue;
      }
      std::optional<patch::PatchContents> contents = patch::ReadPatch(*bytes);
      if (!contents) {
        notes.push_back(prefix + fileName + ": lump DEHACKED, line " +
                        std::to_string(FirstPatchLine(*bytes)) +
                        ": no DeHackEd or BEX patch; the view goes on without it");
        continue;
      }
      if (!target.readsStrings || (target.stringsNeedComment &&
                                   bytes->find(kExtendedStringsComment) == std::string::npos)) {
        contents->strings.clear();
      }
      int flats = 0;
      for (const patch::Assignment& line : contents->strings) {
        for (const FlatMnemonic& named : kFlatMnemonics) {
          if (patch::EqualIgnoringAsciiCase(line.name, named.mnemonic)) {
            texts.flats[std::string(named.flat)] = line.value;
            ++flats;
          }
        }
      }
      // Text blocks and [STRINGS] lines each by the target's own length rule: the slot's
      // room, or any.
      patch::PatchContents blocks;
      blocks.texts = std::move(contents->texts);
      contents->texts.clear();
      int taken = 0;
      std::size_t refused = 0;
      const std::pair<const patch::PatchContents*, model::LengthRule> parts[] = {
          {&blocks, target.textBlockLength}, {&*contents, target.stringsLength}};
      for (const auto& [part, rule] : parts) {
        if (rule == model::LengthRule::kAny) texts.table = WithAnyRoom(texts.table);
        const patch::PatchImport import = patch::ImportPatch(*part, texts.table);
        taken += import.textsTaken;
        refused += import.refused.size();
      }
      notes.push_back(prefix + "applied " + fileName + "'s DEHACKED lump: " +
                      std::to_string(taken) + " texts, " + std::to_string(flats) + " finale flats" +
                      (refused == 0 ? std::string()
                                    : ", " + std::to_string(refused) +
                                          " texts left out (longer than the target takes)"));
    }
  }
  for (std::size_t n = 0; n < kept.size() && n < texts.table.texts.size(); ++n) {
    if (kept[n]) texts.table.texts[n] = source.texts[n];
  }
  return texts;
}

}  // namespace tools::tblview
