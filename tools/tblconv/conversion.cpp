#include "tools/tblconv/conversion.h"

#include <stdexcept>

#include "platform/file_services.h"
#include "platform/path_parts.h"
#include "storage/file_exists.h"
#include "tools/tblconv/conv_texts.h"
#include "tools/tblconv/old_numbering.h"
#include "tools/tblconv/old_table_file.h"

namespace tools::tblconv {
namespace {

// A failure the converter has no answer for.
class UnexpectedFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

constexpr std::string_view kEndOfOptions = "--";
constexpr std::string_view kVersionWord = "--version";

std::string JoinedWords(std::vector<std::string>::const_iterator first,
                        std::vector<std::string>::const_iterator end) {
  std::string tail;
  for (auto word = first; word != end; ++word) {
    if (word != first) tail += ' ';
    tail += *word;
  }
  return tail;
}

bool IsHelpWord(const std::string& name) {
  return name == "?" || name == "/?" || name == "-h" || name == "--help";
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
  const storage::StorageOutcome read = ReadOldTable(oldName, table, console);
  if (read == storage::StorageOutcome::kCannotOpen) {
    console.PrintLine(ErrorLine(storage::kCannotOpenText));
  }
  if (read == storage::StorageOutcome::kNotRecognised) {
    console.PrintLine(ErrorLine(storage::kNotATableText));
  }
  if (read != storage::StorageOutcome::kLoaded) return false;

  const std::optional<OldNumbering> numbering = OldNumberingOf(table.version.Row());
  if (!numbering || table.lastEntry != numbering->oldLastEntry) {
    console.PrintLine(std::string(kAlreadyConvertedLine));
    return false;
  }
  const std::vector<std::string> texts = SplitOldEntry(table.texts, numbering->splitEntry);
  const bool written =
      WriteNewTable(targetName, table.version.Text(),
                    static_cast<int16_t>(table.firstCheatEntry + 1), texts, console);
  if (written) console.PrintLine(std::string(kCompleteLine));
  return written;
}

ConvCommandLine ReadConvCommandLine(const std::vector<std::string>& words) {
  ConvCommandLine line;
  if (!words.empty() && words.front() == kEndOfOptions) {
    line.name = JoinedWords(words.begin() + 1, words.end());
    line.help = line.name.empty();
    return line;
  }
  line.name = JoinedWords(words.begin(), words.end());
  line.help = line.name.empty() || IsHelpWord(line.name);
  line.version = line.name == kVersionWord;
  return line;
}

int RunTblconv(const ConvCommandLine& line, std::string_view versionLine,
               ConverterConsole& console) {
  try {
    // The rule of the console's last row (an empty line first when the cursor is there) is
    // left out: a terminal scrolls by itself, and outside one there are no rows.
    if (line.version) {
      console.PrintLine(std::string(versionLine));
      return kConversionDone;
    }
    if (line.help) {
      for (const std::string_view text : kConverterHelpLines) console.PrintLine(std::string(text));
      return kConversionDone;
    }
    return Convert(line.name, console);
  } catch (...) {
    console.PrintLine(std::string(kDeathLine));
    return kConversionStopped;
  }
}

}  // namespace tools::tblconv
