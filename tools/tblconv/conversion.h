#pragma once

#include <string>
#include <vector>

#include "tools/tblconv/converter_console.h"

namespace tools {

// TBLCONV for its argument words: converts the named table file from the earlier numbering
// to the current one in place, keeping the file as it was under the extension ".old". Words
// after the first are joined to it with blanks, as one command tail. Returns kConversionDone
// after "conversion complete" or the help lines, kConversionStopped otherwise; an unexpected
// failure prints "ERROR OF DEATH" and stops at once.
int RunTblconv(const std::vector<std::string>& arguments, ConverterConsole& console);

// Reads the table file oldName, splits the entry that the earlier numbering kept whole and
// writes the result as targetName. True when the converted table was written.
bool ConvertTableFile(const std::string& oldName, const std::string& targetName,
                      ConverterConsole& console);

}  // namespace tools
