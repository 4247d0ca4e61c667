#include "tools/tblconv/conversion.h"

#include <stdexcept>

#include "platform/file_services.h"
#include "platform/path_parts.h"
#include "storage/file_exists.h"
#include "storage/result_codes.h"
#include "tools/tblconv/conv_texts.h"
#include "tools/tblconv/old_numbering.h"
#include "tools/tblconv/old_table_file.h"

namespace tools {
namespace {

// A failure the converter has no answer for.
class UnexpectedFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string CommandTail(const std::vector<std::string>& arguments) {
  std::string tail;
  for (const std::string& word : arguments) {
    if (&word != &arguments.front()) tail += ' ';
    tail += word;
  }
  return tail;
}

bool AsksForHelp(const std::string& name) {
  return name.empty() || name == "?" || name == "/?" || name == "-h" || name == "--help";
}

int Convert(const std::string& name, ConverterConsole& console) {
  const platform::PathParts parts = platform::SplitPath(name);
  const std::string oldName = parts.folder + parts.base + std::string(kOldExtension);
  const std::string& targetName = name;
  // A FIFO, a device or a directory is neither moved aside nor read, and nothing is asked.
  if (platform::NamesNonRegularFile(targetName)) {
    console.PrintLine(ErrorLine(storage::kCannotOpenText));
    return kConversionStopped;
  }
  // Replacing the old file would delete the very table to convert.
  if (platform::SameFile(oldName, targetName)) {
    console.PrintLine(std::string(kOwnOldFileLine));
    return kConversionStopped;
  }
  if (storage::FileExists(oldName)) {
    console.PrintLine(std::string(kReplaceOldStart) + oldName + std::string(kReplaceOldEnd));
    if (!console.WaitYesNo()) return kConversionStopped;
    if (platform::DeleteFile(oldName) != platform::FileResult::kOk) {
      throw UnexpectedFailure("the old file cannot be deleted");
    }
  }
  // A rename that fails is not reported: the conversion goes on with whatever file has the
  // old name now.
  platform::RenameFile(targetName, oldName);
  return ConvertTableFile(oldName, targetName, console) ? kConversionDone : kConversionStopped;
}

}  // namespace

bool ConvertTableFile(const std::string& oldName, const std::string& targetName,
                      ConverterConsole& console) {
  OldTable table;
  const int16_t result = ReadOldTable(oldName, table, console);
  if (result == storage::kResultCannotOpen) console.PrintLine(ErrorLine(storage::kCannotOpenText));
  if (result == storage::kResultNotRecognised)
    console.PrintLine(ErrorLine(storage::kNotATableText));
  if (result != storage::kResultDone) return false;

  const std::optional<OldNumbering> numbering = OldNumberingOf(table.versionText);
  if (!numbering || table.lastEntry != numbering->oldLastEntry) {
    console.PrintLine(std::string(kAlreadyConvertedLine));
    return false;
  }
  const std::vector<std::string> texts = SplitOldEntry(table.texts, numbering->splitEntry);
  const bool written =
      WriteNewTable(targetName, table.versionText, static_cast<int16_t>(table.firstCheatEntry + 1),
                    texts, console);
  if (written) console.PrintLine(std::string(kCompleteLine));
  return written;
}

int RunTblconv(const std::vector<std::string>& arguments, ConverterConsole& console) {
  try {
    // The rule of the console's last row (an empty line first when the cursor is there) is
    // left out: a terminal scrolls by itself, and outside one there are no rows.
    const std::string name = CommandTail(arguments);
    if (AsksForHelp(name)) {
      for (const std::string_view line : kConverterHelpLines) console.PrintLine(std::string(line));
      return kConversionDone;
    }
    return Convert(name, console);
  } catch (...) {
    console.PrintLine(std::string(kDeathLine));
    return kConversionStopped;
  }
}

}  // namespace tools
