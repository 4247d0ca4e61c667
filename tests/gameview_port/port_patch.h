#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/entry_table.h"
#include "support/temp_dir.h"

namespace gameview_port {

// An entry's text as the port holds it (what a Text block of a patch is matched against) and
// the text the patch gives it.
struct PortText {
  std::string description;  // the entry's, as the DOOM 1.9 table names it
  std::string original;
  std::string replacement;
};

// The quit prompt as the port holds it, the quit message in its %s.
inline constexpr const char* kQuitPrompt = "%s\n\n(press y to quit to dos.)";
// DOOM II's quit messages as the port holds them. It picks one of them by the tic, so a patch
// that shows one gives all of them the same text.
inline constexpr const char* kDoom2QuitMessages[] = {
    "are you sure you want to\nquit this great game?",
    "you want to quit?\nthen, thou hast lost an eighth!",
    "don't go now, there's a \ndimensional shambler waiting\nat the dos prompt!",
    "get outta here and go back\nto your boring programs.",
    "if i were your boss, i'd \n deathmatch ya in a minute!",
    "look, bud. you leave now\nand you forfeit your body count!",
    "just leave. when you come\nback, i'll be waiting with a bat.",
    "you're lucky i don't smack\nyou for thinking about leaving.",
};

// The version whose table the patches are exported from, and its entry of that description
// (-1 for none).
inline constexpr std::string_view kPatchVersion = "DOOM 1.9";
int EntryOf(std::string_view description);

// A synthetic DOOM 1.9 executable written to base.exe in the folder, the entries of the texts
// holding their originals; its table, or none with the reason in `error` (an entry that is not
// there, a text too long for its slot).
std::optional<model::EntryTable> WritePortBase(const support::TempDir& dir,
                                               const std::vector<PortText>& texts,
                                               std::string& error);

struct ExportedPatch {
  std::string path;
  model::EntryTable edited;  // the texts the port holds once it has read the patch
};

// The patch tbldeh exports for these changes: a synthetic DOOM 1.9 executable whose entries
// hold the originals is the base, and an entry table file that gives them the replacements
// the edited table. None, with the reason in `error`, when tbldeh does not write it whole.
// With `bex` the patch is a BEX patch, its texts [STRINGS] lines by mnemonic.
std::optional<ExportedPatch> ExportPatch(const support::TempDir& dir,
                                         const std::vector<PortText>& texts, std::string& error,
                                         bool bex = false);

// A patch that ends every map as soon as the player's pistol is ready: its ready frame
// (S_PISTOL, frame 10) takes the code pointer of the boss brain's death (S_BRAIN_DIE4, frame
// 783, A_BrainDie, which exits the level). Every port reads its Pointer block; the map's end
// leads to the finale after it. Returns its path.
std::string WriteLevelExitPatch(const support::TempDir& dir);

}  // namespace gameview_port
