#pragma once

#include <string_view>

namespace tools::tbldeh {

// Every line tbldeh prints on standard error starts with this.
inline constexpr std::string_view kDehLinePrefix = "tbldeh: ";

// The program frame prints the usage line after a usage error's problem and the help for
// --help; the exit statuses the help's last lines name are the frame's.
inline constexpr std::string_view kDehUsageLine =
    "usage: tbldeh export SOURCE BASE.EXE [-o OUT] [--bex | --pot | --po [--charmap MAP]] "
    "[--wad WAD]... | import PATCH BASE.EXE [--charmap MAP] [-o TABLE.ETF] | apply PATCH DOOM.EXE "
    "[--charmap MAP] (tbldeh --help tells more)";

inline constexpr std::string_view kDehHelpText =
    "tbldeh - DeHackEd patches for source ports from and into the texts of DOOM executables\n"
    "\n"
    "  tbldeh export SOURCE BASE.EXE [-o OUT] [--bex] [--wad WAD]...\n"
    "      the patch that turns BASE.EXE's texts into those of SOURCE (an .ETF table or an\n"
    "      edited executable, told apart by content); standard output without -o; --bex\n"
    "      also writes a [STRINGS] section, under the BEX mnemonics every port reads;\n"
    "      --wad (the IWAD, then PWADs) warns of each text the game would cut or whose\n"
    "      characters the WADs' font lacks\n"
    "  tbldeh export SOURCE BASE.EXE --pot | --po [--charmap MAP] [-o OUT]\n"
    "      a gettext catalog of BASE.EXE's texts instead: --pot a template, nothing\n"
    "      translated; --po with SOURCE's changed texts as translations, through the\n"
    "      character map MAP (cp437, ascii, ru-keyboard or a mapping file; cp437 without)\n"
    "  tbldeh import PATCH BASE.EXE [--charmap MAP] [-o TABLE.ETF]\n"
    "      an entry table of BASE.EXE's texts with the patch's texts and cheats in it;\n"
    "      without -o the patch's name with the extension .ETF\n"
    "  tbldeh apply PATCH DOOM.EXE [--charmap MAP]\n"
    "      the same, written straight into DOOM.EXE's slots\n"
    "      PATCH may be a gettext catalog (.po): its translations that are neither fuzzy\n"
    "      nor empty go in through the character map MAP (cp437 without)\n"
    "  tbldeh --help\n"
    "  tbldeh --version\n"
    "\n"
    "BASE.EXE is an unmodified executable: its texts are the originals a patch names.\n"
    "A text goes into an entry only whole and within the entry's slot; every entry left\n"
    "out or refused is named on standard error with the reason.\n"
    "\n"
    "Exit status: 0 everything was carried over, 3 the output was written but some\n"
    "entries were left out, 1 nothing was written, 2 a usage error.\n";

inline constexpr std::string_view kTableExtension = ".ETF";

}  // namespace tools::tbldeh
