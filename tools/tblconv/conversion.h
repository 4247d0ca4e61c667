#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/tblconv/converter_console.h"

namespace tools::tblconv {

// What TBLCONV's argument words ask for.
struct ConvCommandLine {
  std::string name;      // the words joined with single blanks, as one command tail
  bool help = false;     // the help lines: nothing named, or ?, /?, -h or --help alone
  bool version = false;  // the version line: --version alone
};

// Reads the argument words. A first word "--" is no part of the name and makes the words
// after it the name, whatever they are (so a table may be called -h or --version).
ConvCommandLine ReadConvCommandLine(const std::vector<std::string>& words);

// TBLCONV for its command line: prints the help lines or versionLine when asked, otherwise
// converts the named table file from the earlier numbering to the current one in place,
// keeping the file as it was under the extension ".old". Returns kConversionDone after
// "conversion complete", the help lines or the version line, kConversionStopped otherwise; an
// unexpected failure prints "ERROR OF DEATH" and stops at once.
int RunTblconv(const ConvCommandLine& line, std::string_view versionLine,
               ConverterConsole& console);

// Reads the table file oldName, splits the entry that the earlier numbering kept whole and
// writes the result as targetName. True when the converted table was written.
bool ConvertTableFile(const std::string& oldName, const std::string& targetName,
                      ConverterConsole& console);

}  // namespace tools::tblconv
