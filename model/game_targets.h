#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace model {

// A game that shows the texts: the DOS executable itself, or a source port that takes them
// from a patch. Each lays texts out in its own way and takes texts of its own lengths, so each
// is one row of kGameTargets, as each executable is one row of kGameVersions; the rows' rules
// name the port's source file and function they follow.

// How long a replacement text may be.
enum class LengthRule : uint8_t {
  kSlot,             // the executable's slot (the DOS game: nothing longer is possible)
  kOriginalRounded,  // the original's length and its zero rounded up to 4 bytes, less the zero
                     // (Chocolate Doom's Text blocks, TXT_MaxStringLength in deh_text.c)
  kAny,              // any length the patch holds
};

// Whose DEHACKED lumps the target loads by itself, without a command-line option.
enum class DehackedLumps : uint8_t {
  kNone,      // the DOS game reads no lumps
  kIwadOnly,  // the IWAD's (Freedoom's), as LoadIwadDeh in d_main.c; a PWAD's only with -dehlump
  kEveryWad,  // every WAD's, the IWAD's first, as the Boom family loads them
};

// What a line break (byte 10) in a HUD message does.
enum class HudLineBreak : uint8_t {
  kGap,      // the byte has no glyph: a 4-pixel gap, the text goes on in the same line
  kNewLine,  // the message goes on on a new line below
};

// What a finale line too wide for the screen does.
enum class WideFinaleLine : uint8_t {
  kEndsText,  // the first glyph that would pass the right edge ends the whole text
  kWrapsOn,   // the line goes on at the left on the next row, and the text after it too
};

// What a line of a prompt box (a menu message) too wide for the screen does.
enum class WidePromptLine : uint8_t {
  kStops,      // the game stops with "Bad V_DrawPatch" (its range check of every glyph)
  kCutAtEdge,  // the glyphs past the right edge are not drawn
};

struct GameTarget {
  std::string_view name;   // as --port names it: "vanilla", "chocolate", ...
  std::string_view title;  // in words: "the DOS executable", "Chocolate Doom", ...

  // The longest texts it takes: in a DeHackEd Text block, in a BEX [STRINGS] line.
  LengthRule textBlockLength;
  LengthRule stringsLength;
  // Text blocks of any length where the patch holds the comment "*allow-long-strings*".
  bool longStringsComment;
  // [STRINGS] read at all, and only where the patch holds "*allow-extended-strings*".
  bool readsStrings;
  bool stringsNeedComment;
  // A patched quit message is shown on quitting (Woof! and dsda-doom show their own), and the
  // mnemonics QUITMSG1 to QUITMSG14 for the other quit messages are read.
  bool showsQuitMessages;
  bool readsNumberedQuitMessages;
  DehackedLumps dehackedLumps;

  // Layout.
  HudLineBreak hudLineBreak;
  WideFinaleLine wideFinaleLine;
  WidePromptLine widePromptLine;
  // A backquote (byte 96) in a finale crashes the game: F_TextWrite tests c > HU_FONTSIZE,
  // one past the font, and reads the glyph after the last.
  bool finaleBackquoteCrashes;

  // A finale text's timing in tics (35 a second): each character is typed after
  // finaleTicsPerCharacter tics, from finaleStartTics on; DOOM's finale moves on after
  // finaleTicsPerCharacter per character and finaleWaitTics more (DOOM II's waits for a key).
  int finaleStartTics;
  int finaleTicsPerCharacter;
  int finaleWaitTics;

  // HU_MAXLINELENGTH (80 characters) counts every line of a HUD text on its own, not the
  // whole text, and each new line stands this far below the last (0: the font's height and 1).
  bool hudLengthPerLine = false;
  int hudLineStepPx = 0;
  // How many characters of a prompt box's line are drawn (M_Drawer copies each into 80
  // bytes); 0 for any number.
  std::size_t promptLineCharacters = 79;
  // A prompt line wider than the screen starts at its left edge rather than left of it.
  bool promptLineStartsOnScreen = false;
  // The font runs on past '_' to byte 127, so a backquote is the glyph STCFN096, or the
  // glyph of '!' where the WADs have none.
  bool drawsBackquote = false;
  // A finale glyph reaching below the screen ends the text, where the range check would stop
  // the game or the port would draw what is on the screen of it.
  bool finaleEndsAtBottom = false;
  // The IWAD's DEHACKED lump is loaded only for Freedoom's IWAD (LoadIwadDeh), not for any.
  bool iwadDehackedOnlyFreedoom = false;
  // The colour translation lump its HUD messages are drawn through, or none for the glyphs' own
  // colours. dsda-doom draws them through CR_DEFAULT (hu_stuff.c hudcolor_mesg), which
  // v_video.c's crdefs reads from the lump CRRED of its own dsda-doom.wad.
  std::string_view hudMessageColours = {};
};

// The tics from a finale's start until the last of its characters is typed.
int FinaleTypingTics(const GameTarget& target, std::size_t characters);

inline constexpr int kTicsPerSecond = 35;

// The targets in the order --port all lists them; the first is the default.
extern const std::span<const GameTarget> kGameTargets;

// The target of that name, or none.
const GameTarget* FindGameTarget(std::string_view name);

// The word that names every target at once on a command line ("--port all").
inline constexpr std::string_view kEveryTargetWord = "all";

// Adds the targets a command line's word names (one target's name, or kEveryTargetWord for all
// of them) to targets, each once, in the order named; false for a word that names none.
bool AddNamedTargets(std::string_view word, std::vector<const GameTarget*>& targets);

// The DOS executable, the target where none is named.
const GameTarget& VanillaTarget();

// The names, joined by ", " for a usage error: "vanilla, chocolate, crispy, woof, dsda".
std::string_view GameTargetNames();

}  // namespace model
