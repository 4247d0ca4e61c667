/*
 * Gives a command-line program its fixed wording: the prefix of its error lines, the usage line,
 * the help, the note for a written character map and the extension of a table's default name. All
 * of it is constexpr views over literals, so no text is built or copied at start, and inline lets
 * several sources include the header and share one definition. The usage line and the help
 * describe the same commands in separate literals, so a command or option that changes in one has
 * to be changed by hand in the other.
 */
#pragma once

#include <string_view>

namespace tools::tbldeh {

// Every line tbldeh prints on standard error starts with this.
inline constexpr std::string_view kDehLinePrefix = "tbldeh: ";

// The program frame prints the usage line after a usage error's problem and the help for
// --help; the exit statuses the help's last lines name are the frame's.
inline constexpr std::string_view kDehUsageLine =
    "usage: tbldeh export SOURCE BASE.EXE [-o OUT] [--bex | --pot | --po [--charmap MAP]] "
    "[--port NAME [--long] [--charmap MAP]] [--wad WAD]... | import PATCH BASE.EXE "
    "[--charmap MAP] [--port NAME]... [-o TABLE.ETF] | apply PATCH DOOM.EXE [--charmap MAP] "
    "[--port NAME]... | charmap NAME [-o FILE] (tbldeh --help tells more)";

// The literals are joined with nothing between them, so a line without its own \n would run into
// the next one. The names of the built-in character maps stand here twice, under export --po and
// under charmap, and tblfont's help lists them once more, so a new map means editing each place.
// Of the exit statuses at the end, 3 differs from 1 in that an output exists, which lets a script
// tell a partial result from none.
inline constexpr std::string_view kDehHelpText =
    "tbldeh - DeHackEd patches for source ports from and into the texts of DOOM executables\n"
    "\n"
    "  tbldeh export SOURCE BASE.EXE [-o OUT] [--bex] [--wad WAD]...\n"
    "      the patch that turns BASE.EXE's texts into those of SOURCE (an .ETF table or an\n"
    "      edited executable, told apart by content); standard output without -o; --bex\n"
    "      also writes a [STRINGS] section, under the BEX mnemonics every port reads;\n"
    "      --wad (the IWAD, then PWADs) warns of each text the game would cut or whose\n"
    "      characters the WADs' font lacks\n"
    "  tbldeh export SOURCE BASE.EXE --port NAME [--bex] [--long] [--charmap MAP] [-o OUT]\n"
    "      the patch for one target (vanilla, chocolate, crispy, woof, dsda) within its\n"
    "      own limits; SOURCE may be a gettext catalog (.po), whose translations may be\n"
    "      longer than BASE.EXE's slots where the target takes them: crispy, woof and\n"
    "      dsda any length, chocolate the original's rounded up (any length with --long,\n"
    "      which writes the comment *allow-long-strings*), vanilla the slot; each written\n"
    "      text the target never shows (a quit message in woof, dsda) is named\n"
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
    "      --port NAME (again for more, all for every target): a patch's texts taken that\n"
    "      the target does not read or never shows are named\n"
    "  tbldeh charmap NAME [-o FILE]\n"
    "      the built-in character map NAME (cp437, ascii, ru-keyboard) as a mapping file\n"
    "      to edit; its first line, # extends NAME, lets a map list only what it changes\n"
    "  tbldeh --help\n"
    "  tbldeh --version\n"
    "\n"
    "BASE.EXE is an unmodified executable: its texts are the originals a patch names.\n"
    "A text goes into an entry only whole and within the entry's slot; every entry left\n"
    "out or refused is named on standard error with the reason.\n"
    "\n"
    "Exit status: 0 everything was carried over, 3 the output was written but some\n"
    "entries were left out, 1 nothing was written, 2 a usage error.\n";

// What charmap writes after its first line, for the translator who edits the file.
inline constexpr std::string_view kCharmapFileNote =
    "# Each line: a byte, a tab, the Unicode character it shows. A map whose first line is\n"
    "# \"# extends NAME\" lists only what it changes: delete the lines you keep as they are;\n"
    "# a line you write wins over the built-in map's for its byte and for its character.\n";

// The dot belongs to the value, so it takes the place of a name's whole extension: by the help's
// rule, import of FIX.DEH without -o writes FIX.ETF.
inline constexpr std::string_view kTableExtension = ".ETF";

}  // namespace tools::tbldeh
