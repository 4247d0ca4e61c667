#pragma once

#include <span>
#include <string_view>

namespace gameview_port {

// How a source port is run here: its program, its window, the configuration written fresh for
// each session (a 320 by 200 window, no aspect correction, the software renderer, no sound)
// and what it needs on its command line beyond the IWAD, the map and the patches.
struct PortProgram {
  std::string_view target;      // the game target's name, as tblview --port takes it
  std::string_view program;     // in /usr/games
  std::string_view windowName;  // a pattern of its window's title, for xdotool search
  std::string_view configFile;  // the file the configuration is written to
  std::string_view config;
  // Chocolate Doom and Crispy Doom read their own settings from -extraconfig, beside an empty
  // -config; the Boom family reads one file from -config.
  bool extraConfig;
  // The options that make it take a 320 by 200 window and keep away from the IWAD's own
  // DEHACKED lump where that would undo the patch (see kPortPrograms).
  std::span<const std::string_view> options;
  // Its patches are BEX [STRINGS] (by mnemonic) rather than Text blocks: the Boom family
  // matches a Text block against the text as earlier patches (the IWAD's) left it.
  bool bexPatch;
  // The window's colours are the palette's through the VGA's six bits per channel (the
  // Chocolate family, see DisplayedColour); otherwise the palette's own, each channel within
  // kOwnColourTolerance.
  bool sixBitColours;
  // The X screen, the size of the port's window: the 320 by 200 frame fills it, each frame
  // pixel a block of window pixels (dsda-doom's window is at least 640 by 480 and corrects
  // the aspect ratio of a 200-row frame, i_video.c, I_UpdateVideoMode).
  int screenWidth = 320;
  int screenHeight = 200;
  // The WAD of its own it loads after the IWAD, whose lumps it draws with (dsda-doom.wad's
  // STCFN096 and the colour translation CRRED of its HUD messages); our drawing stacks it too.
  std::string_view ownWad = {};
};

inline constexpr int kOwnColourTolerance = 3;

extern const std::span<const PortProgram> kPortPrograms;

// The port of that target name, or none.
const PortProgram* FindPortProgram(std::string_view target);
const PortProgram& ChocolateDoom();

}  // namespace gameview_port
