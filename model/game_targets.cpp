#include "model/game_targets.h"

#include <algorithm>
#include <array>
#include <string>

namespace model {
namespace {

using enum LengthRule;
using enum DehackedLumps;
using enum HudLineBreak;
using enum WideFinaleLine;
using enum WidePromptLine;

// f_finale.c: TEXTSPEED 3 and TEXTWAIT 250; F_TextWrite types from finalecount 10 on. The
// Boom family keeps them (its NEWTEXTSPEED only once a key hurries the text on).
constexpr int kStart = 10;
constexpr int kSpeed = 3;
constexpr int kWait = 250;

// The ports as Debian 12 has them: chocolate-doom 3.0.1, crispy-doom 5.12.0, woof 10.5.1,
// dsda-doom 0.25.6. Each rule names the port's file and function it follows; the DOS game's
// are the same functions as Chocolate Doom keeps them, with RANGECHECK on.
constexpr std::array<GameTarget, 5> kRows{{
    {
        .name = "vanilla",
        .title = "the DOS executable",
        .textBlockLength = kSlot,
        .stringsLength = kSlot,
        .longStringsComment = false,
        .readsStrings = false,
        .stringsNeedComment = false,
        .showsQuitMessages = true,
        .readsNumberedQuitMessages = false,
        .dehackedLumps = kNone,
        // hu_lib.c HUlib_drawTextLine: a byte outside '!' to '_' is a 4-px gap.
        .hudLineBreak = kGap,
        // f_finale.c F_TextWrite: "if (cx+w > SCREENWIDTH) break;".
        .wideFinaleLine = kEndsText,
        // v_video.c V_DrawPatch: I_Error("Bad V_DrawPatch") for a patch off the screen.
        .widePromptLine = kStops,
        // f_finale.c F_TextWrite: "c > HU_FONTSIZE" lets byte 96 read hu_font[63].
        .finaleBackquoteCrashes = true,
        .finaleStartTics = kStart,
        .finaleTicsPerCharacter = kSpeed,
        .finaleWaitTics = kWait,
    },
    {
        .name = "chocolate",
        .title = "Chocolate Doom",
        // deh_text.c DEH_TextStart: TXT_MaxStringLength unless deh_allow_long_strings.
        .textBlockLength = kOriginalRounded,
        // doom/deh_bexstr.c DEH_BEXStrParseLine: DEH_AddStringReplacement, no length check.
        .stringsLength = kAny,
        // deh_main.c DEH_ParseComment: "*allow-long-strings*", "*allow-extended-strings*";
        // GetSectionByName skips [STRINGS] without the latter.
        .longStringsComment = true,
        .readsStrings = true,
        .stringsNeedComment = true,
        .showsQuitMessages = true,
        // doom/deh_bexstr.c bex_stringtable: QUITMSG alone.
        .readsNumberedQuitMessages = false,
        // doom/d_main.c LoadIwadDeh (Freedoom's IWAD); a PWAD's only with -dehlump.
        .dehackedLumps = kIwadOnly,
        .hudLineBreak = kGap,
        .wideFinaleLine = kEndsText,
        // v_video.c V_DrawPatch, built with RANGECHECK.
        .widePromptLine = kStops,
        .finaleBackquoteCrashes = true,
        .finaleStartTics = kStart,
        .finaleTicsPerCharacter = kSpeed,
        .finaleWaitTics = kWait,
        .iwadDehackedOnlyFreedoom = true,
    },
    {
        .name = "crispy",
        .title = "Crispy Doom",
        // deh_main.c: deh_allow_long_strings and deh_allow_extended_strings "always allow".
        .textBlockLength = kAny,
        .stringsLength = kAny,
        .longStringsComment = false,
        .readsStrings = true,
        .stringsNeedComment = false,
        .showsQuitMessages = true,
        .readsNumberedQuitMessages = false,
        // doom/d_main.c LoadIwadDeh for the IWAD, and D_DoomMain loads every PWAD's DEHACKED
        // "by default" (unless -nodehlump).
        .dehackedLumps = kEveryWad,
        // doom/hu_lib.c HUlib_drawTextLine: "[crispy] support line breaks", x back to the
        // line's and y down by the height of hu_font[0] and 1.
        .hudLineBreak = kNewLine,
        // doom/f_finale.c F_TextWrite and F_AddLineBreak: the last space of the line becomes
        // a line break; a line without one still ends the text.
        .wideFinaleLine = kWrapsOn,
        // v_video.c V_DrawPatch: RANGECHECK_NOTHANKS, the patch is clipped; doom/m_menu.c
        // M_WriteText stops at the right edge.
        .widePromptLine = kCutAtEdge,
        // doom/f_finale.c F_TextWrite keeps "c > HU_FONTSIZE".
        .finaleBackquoteCrashes = true,
        .finaleStartTics = kStart,
        .finaleTicsPerCharacter = kSpeed,
        .finaleWaitTics = kWait,
        // doom/hu_lib.c HUlib_addCharToTextLine counts the whole text.
        .hudLengthPerLine = false,
        .hudLineStepPx = 0,
        // doom/m_menu.c M_Drawer: string[80], and "[crispy] prevent negative x-coords".
        .promptLineCharacters = 79,
        .promptLineStartsOnScreen = true,
        .drawsBackquote = false,
        // doom/f_finale.c F_TextWrite: "prevent text from being drawn off-screen vertically".
        .finaleEndsAtBottom = true,
        .iwadDehackedOnlyFreedoom = true,
    },
    {
        .name = "woof",
        .title = "Woof!",
        // d_deh.c deh_procText and deh_procStrings: any length.
        .textBlockLength = kAny,
        .stringsLength = kAny,
        .longStringsComment = false,
        .readsStrings = true,
        .stringsNeedComment = false,
        // m_menu.c M_QuitDOOM: endmsg[] holds the literal QUITMSG and the port's own.
        .showsQuitMessages = false,
        // d_deh.c deh_strlookup: QUITMSG alone.
        .readsNumberedQuitMessages = false,
        // d_main.c D_ProcessDehInWad: the IWAD's and every PWAD's (unless -nodehlump).
        .dehackedLumps = kEveryWad,
        // hu_lib.c HUlib_drawTextLine: "support multiple lines", x 0 and y 8 px down.
        .hudLineBreak = kNewLine,
        // f_finale.c F_TextWrite and F_AddLineBreak, as Crispy Doom.
        .wideFinaleLine = kWrapsOn,
        // v_video.c V_DrawPatchGeneral clips; m_menu.c M_WriteText stops at the right edge.
        .widePromptLine = kCutAtEdge,
        // hu_stuff.c HU_Init: HU_FONTEND 0x7f, so hu_font[63] is STCFN096.
        .finaleBackquoteCrashes = false,
        .finaleStartTics = kStart,
        .finaleTicsPerCharacter = kSpeed,
        .finaleWaitTics = kWait,
        // hu_lib.c HUlib_addCharToTextLine: linelen starts again at each line break.
        .hudLengthPerLine = true,
        .hudLineStepPx = 8,
        // m_menu.c M_Drawer: "removed 40-character width limit", each line strdup'ed whole.
        .promptLineCharacters = 0,
        .promptLineStartsOnScreen = false,
        // hu_stuff.c HU_Init: STCFN096, or hu_font[0] where the WADs lack it.
        .drawsBackquote = true,
        // f_finale.c F_TextWrite: the vertical check taken from Crispy Doom.
        .finaleEndsAtBottom = true,
    },
    {
        .name = "dsda",
        .title = "dsda-doom",
        // d_deh.c deh_procText and deh_procStrings: any length.
        .textBlockLength = kAny,
        .stringsLength = kAny,
        .longStringsComment = false,
        .readsStrings = true,
        .stringsNeedComment = false,
        // m_menu.c M_QuitDOOM: endmsg[] as Woof!'s; d_deh.c deh_strlookup: QUITMSG alone.
        .showsQuitMessages = false,
        .readsNumberedQuitMessages = false,
        // d_main.c D_DoomMainSetup: every "DEHACKED" lump (unless -nodeh).
        .dehackedLumps = kEveryWad,
        // hu_lib.c HUlib_drawTextLine: x 0 and y 8 px down.
        .hudLineBreak = kNewLine,
        // f_finale.c F_TextWrite: "if (cx+w > SCREENWIDTH) break;", no line breaks added.
        .wideFinaleLine = kEndsText,
        // v_video.c V_DrawNumPatch clips; m_menu.c M_WriteText stops at the right edge.
        .widePromptLine = kCutAtEdge,
        // hu_stuff.c HU_Init: HU_FONTEND 0x7f, STCFN096 from the WADs.
        .finaleBackquoteCrashes = false,
        .finaleStartTics = kStart,
        .finaleTicsPerCharacter = kSpeed,
        .finaleWaitTics = kWait,
        .hudLengthPerLine = true,
        .hudLineStepPx = 8,
        .promptLineCharacters = 0,
        .promptLineStartsOnScreen = false,
        .drawsBackquote = true,
        // f_finale.c F_TextWrite has no vertical check: the patch is clipped.
        .finaleEndsAtBottom = false,
        .iwadDehackedOnlyFreedoom = false,
        .hudMessageColours = "CRRED",
    },
}};

constexpr bool NamesAreDistinct() {
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    for (std::size_t j = i + 1; j < kRows.size(); ++j) {
      if (kRows[i].name == kRows[j].name) return false;
    }
  }
  return kRows[0].name == "vanilla";
}
static_assert(NamesAreDistinct());

}  // namespace

const std::span<const GameTarget> kGameTargets{kRows};

const GameTarget* FindGameTarget(std::string_view name) {
  for (const GameTarget& target : kRows) {
    if (target.name == name) return &target;
  }
  return nullptr;
}

int FinaleTypingTics(const GameTarget& target, std::size_t characters) {
  return target.finaleStartTics + target.finaleTicsPerCharacter * static_cast<int>(characters);
}

bool AddNamedTargets(std::string_view word, std::vector<const GameTarget*>& targets) {
  const auto add = [&targets](const GameTarget* target) {
    if (std::find(targets.begin(), targets.end(), target) == targets.end()) {
      targets.push_back(target);
    }
  };
  if (word == kEveryTargetWord) {
    for (const GameTarget& target : kRows) add(&target);
    return true;
  }
  const GameTarget* target = FindGameTarget(word);
  if (target == nullptr) return false;
  add(target);
  return true;
}

const GameTarget& VanillaTarget() {
  return kRows[0];
}

std::string_view GameTargetNames() {
  static const std::string names = [] {
    std::string joined;
    for (const GameTarget& target : kRows) {
      joined += (joined.empty() ? "" : ", ") + std::string(target.name);
    }
    return joined;
  }();
  return names;
}

}  // namespace model
