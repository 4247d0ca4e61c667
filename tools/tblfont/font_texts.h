/*
 * Holds the error-line prefix, the usage line and the help of a command-line program as
 * compile-time views. RunTblfont passes them to the program frame, so a change of wording needs no
 * change in the code that runs the commands. The prefix is also used directly when a file cannot
 * be read or written, which keeps those lines starting like the others.
 */
#pragma once

#include <string_view>

namespace tools::tblfont {

// Every line tblfont prints on standard error starts with this.
inline constexpr std::string_view kFontLinePrefix = "tblfont: ";

// Sums up what ParseFontCommandLine accepts. Nothing ties the two together, so a new option has to
// be entered in both.
inline constexpr std::string_view kFontUsageLine =
    "usage: tblfont export --wad IWAD [--wad PWAD]... -o SHEET.png [--charmap MAP] | "
    "tblfont import SHEET.png --wad IWAD -o FONT.wad | "
    "tblfont needs CATALOG|TABLE --wad IWAD [--wad PWAD]... [--charmap MAP] "
    "(tblfont --help tells more)";

// The cell counts, lump ranges and map names are plain text here and do not follow the constants
// the sheet code uses.
inline constexpr std::string_view kFontHelpText =
    "tblfont - the game's HUD font as a glyph sheet to draw on, and back as a PWAD\n"
    "\n"
    "  tblfont export --wad IWAD [--wad PWAD]... -o SHEET.png [--charmap MAP]\n"
    "      the glyphs STCFN033 to STCFN095 (and STCFN096 to STCFN127 where the WADs\n"
    "      have them) on a sheet of 16 by 6 cells, an indexed PNG in the game's\n"
    "      palette, and beside it SHEET.txt naming each cell (and under --charmap the\n"
    "      characters it stands for)\n"
    "  tblfont import SHEET.png --wad IWAD -o FONT.wad\n"
    "      a PWAD of a glyph lump for each cell that holds a glyph; a sheet in RGB is\n"
    "      mapped onto the IWAD's palette by nearest colour\n"
    "  tblfont needs CATALOG|TABLE --wad IWAD [--wad PWAD]... [--charmap MAP]\n"
    "      the glyph lumps the texts of a catalog (.po, through the map) or of an entry\n"
    "      table or executable use, one a line to standard output, tab-separated: the\n"
    "      lump, has or lacks, the characters drawn with it\n"
    "  --charmap MAP  the character map: cp437, ascii, ru-keyboard or a mapping file;\n"
    "                 without it needs reads through cp437 and export's notes name no\n"
    "                 characters\n"
    "  tblfont --help\n"
    "  tblfont --version\n"
    "\n"
    "The sheet's rules are in the manual page, tblfont(1).\n"
    "\n"
    "Exit status: 0 done, 3 needs found glyphs the WADs lack or characters no glyph\n"
    "shows, 1 an input could not be read, a sheet was refused or the output not\n"
    "written, 2 a usage error.\n";

}  // namespace tools::tblfont
