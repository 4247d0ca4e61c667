#include "port_programs.h"

#include <array>

namespace gameview_port {
namespace {

// Chocolate Doom: -extraconfig holds its own settings (m_config.c). A window exactly the
// frame's size, paletted PNG screenshots on PrtSc (key code 126), no text screen on quitting.
constexpr std::string_view kChocolateConfig =
    "fullscreen 0\n"
    "aspect_ratio_correct 0\n"
    "window_width 320\n"
    "window_height 200\n"
    "png_screenshots 1\n"
    "key_menu_screenshot 126\n"
    "show_endoom 0\n";

// Crispy Doom 5.12 (m_config.c): Chocolate's settings, and its own 320 by 200 (crispy_hires
// 0), no widescreen and the paletted renderer (crispy_truecolor 0) that screenshots in the
// palette's indices.
constexpr std::string_view kCrispyConfig =
    "fullscreen 0\n"
    "aspect_ratio_correct 0\n"
    "window_width 320\n"
    "window_height 200\n"
    "png_screenshots 1\n"
    "key_menu_screenshot 126\n"
    "show_endoom 0\n"
    "crispy_hires 0\n"
    "crispy_widescreen 0\n"
    "crispy_truecolor 0\n"
    "crispy_translucency 0\n"
    "crispy_coloredhud 0\n";

// Woof! 10.5.1 (m_misc.c's defaults): 320 by 200 (hires 0), no aspect correction, no
// widescreen, no frames between tics.
constexpr std::string_view kWoofConfig =
    "hires 0\n"
    "correct_aspect_ratio 0\n"
    "fullscreen 0\n"
    "window_width 320\n"
    "window_height 200\n"
    "widescreen 0\n"
    "uncapped 0\n"
    "show_endoom 0\n";

// dsda-doom 0.25.6 (dsda/configuration.c): the software renderer, no aspect correction where
// it has the choice (a 200-row frame is always shown 240 rows high), no scaling of its own. Its
// resolution comes from -width and -height: the configured one is replaced by the nearest the
// display lists (i_video.c, I_FillScreenResolutionsList).
constexpr std::string_view kDsdaConfig =
    "videomode \"Software\"\n"
    "screen_resolution \"320x200\"\n"
    "use_fullscreen 0\n"
    "render_aspect 0\n"
    "render_screen_multiply 1\n"
    "render_stretch_hud 0\n"
    "uncapped_framerate 0\n"
    "showendoom 0\n";

constexpr std::string_view kNoOptions[] = {"-window"};
// Woof! applies the command line's patches before the WADs' DEHACKED lumps (d_main.c,
// D_DoomMain), so Freedoom's lump would give its own texts back over the patch's.
constexpr std::string_view kWoofOptions[] = {"-window", "-nodehlump"};
constexpr std::string_view kDsdaOptions[] = {"-window", "-width", "320", "-height", "200"};

constexpr std::array kPrograms = {
    PortProgram{"chocolate", "chocolate-doom", "Chocolate Doom", "chocolate-doom.cfg",
                kChocolateConfig, true, kNoOptions, false, true},
    PortProgram{"crispy", "crispy-doom", "Crispy Doom", "crispy-doom.cfg", kCrispyConfig, true,
                kNoOptions, false, true},
    PortProgram{"woof", "woof", "Woof", "woof.cfg", kWoofConfig, false, kWoofOptions, true, false},
    PortProgram{"dsda", "dsda-doom", "dsda-doom", "dsda-doom.cfg", kDsdaConfig, false, kDsdaOptions,
                true, false, 640, 480, "/usr/share/dsda-doom/dsda-doom.wad"},
};

}  // namespace

const std::span<const PortProgram> kPortPrograms = kPrograms;

const PortProgram* FindPortProgram(std::string_view target) {
  for (const PortProgram& port : kPrograms) {
    if (port.target == target) return &port;
  }
  return nullptr;
}

const PortProgram& ChocolateDoom() {
  return kPrograms[0];
}

}  // namespace gameview_port
