/*
 * Holds the fixed wording tblview hands to the program frame: the prefix of its messages, the
 * usage line and the help. RunTblview passes all three on in one ProgramTexts, and view_run.cpp
 * also gives the prefix to each LineStorageUi, so messages from loading and writing files look
 * like the rest. They are views of string literals, which live as long as the program, so they can
 * be kept without copying.
 */
#pragma once

#include <string_view>

namespace tools::tblview {

// Every line tblview prints on standard error starts with this.
inline constexpr std::string_view kViewLinePrefix = "tblview: ";

// The program frame prints the usage line after a usage error's problem and the help for
// --help; the exit statuses the help's last lines name are the frame's.
inline constexpr std::string_view kViewUsageLine =
    "usage: tblview SOURCE --wad IWAD [--wad PWAD]... [--base BASE.EXE] [--entry N]... "
    "[--port NAME]... [--charmap MAP] [-o OUT.png] [--list] (tblview --help tells more)";

// Describes behaviour that is decided elsewhere, so a change there has to be made here too: the
// options in ParseViewCommandLine, the default port it adds when none is named, and the first port
// drawing the sheet in ViewRun::View. The adjacent literals join into one string with nothing
// between them, so each line needs its own "\n"; without it, two lines of help would run together.
inline constexpr std::string_view kViewHelpText =
    "tblview - the texts of a DOOM executable or entry table as the game draws them\n"
    "\n"
    "  tblview SOURCE --wad IWAD [--wad PWAD]... [--base BASE.EXE] [--entry N]...\n"
    "          [--port NAME]... [--charmap MAP] [-o OUT.png] [--list]\n"
    "      SOURCE is an .ETF table or an executable, told apart by content. The font and\n"
    "      palette come from the WADs, the IWAD first, each PWAD overriding those before.\n"
    "  --base BASE.EXE  only the entries whose text differs from BASE.EXE's\n"
    "  --entry N        only entry N (again for more)\n"
    "  --port NAME      the game that draws them: vanilla (the DOS executable, the\n"
    "                   default), chocolate, crispy, woof, dsda, or all (again for more)\n"
    "  --charmap MAP    standard error quotes texts and names the characters the font\n"
    "                   lacks through the character map MAP (cp437, ascii, ru-keyboard\n"
    "                   or a mapping file); a byte the map lacks by its number\n"
    "  --list           one line per drawn line to standard output, tab-separated:\n"
    "                   port, entry, kind, line, width px, limit px, codes the font\n"
    "                   lacks (or -), ok, cut or stops; a finale adds a finale-time\n"
    "                   line, the seconds until its last character is typed\n"
    "  -o OUT.png       a sheet of the entries, each drawn at 320x200 as the first port\n"
    "                   draws it and scaled up 2 times; what it leaves out in magenta,\n"
    "                   characters the font lacks as cyan boxes; what passes 16000\n"
    "                   pixels of height goes on to OUT-2.png, OUT-3.png, ...\n"
    "  tblview --help\n"
    "  tblview --version\n"
    "\n"
    "At least one of --list and -o is needed. Every text that is cut or has characters\n"
    "the font lacks is named on standard error, and so is every DEHACKED lump of the\n"
    "WADs that a port loads and tblview applies.\n"
    "\n"
    "Exit status: 0 every text is drawn whole, 3 the output was written but some text\n"
    "is cut, stops the game or has characters the font lacks, 1 an input could not be\n"
    "read or the output not written, 2 a usage error.\n";

}  // namespace tools::tblview
