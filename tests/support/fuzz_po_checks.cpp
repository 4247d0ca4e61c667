// The fuzz check of the PO reader and writer: any bytes as a PO file.
#include <algorithm>

#include "catalog/po_reader.h"
#include "catalog/po_writer.h"
#include "support/fuzz_checks.h"
#include "support/po_messages.h"

namespace support {
namespace {

// An empty input counts as one line, and a final newline opens one more, so a reader that reports
// a problem at the very end still names a line in range.
int LineCount(std::string_view bytes) {
  return static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
}

// Every message's lines inside the file, in file order but for the header (which leads
// wherever it stood), its translation after its start.
std::string LineProblems(const catalog::PoCatalog& catalog, int lines) {
  // Holds the start line of the latest message that is not the header. The header neither is
  // compared with it nor changes it, as it may have stood further down in the file.
  int last = 0;
  for (std::size_t i = 0; i < catalog.messages.size(); ++i) {
    const catalog::PoMessage& message = catalog.messages[i];
    const std::string which = "message " + std::to_string(i);
    // Two bounds are enough here: with the order test that follows, they give 1 <= line <=
    // translationLine <= lines.
    if (message.line < 1 || message.translationLine > lines) {
      return which + " has its lines " + std::to_string(message.line) + " and " +
             std::to_string(message.translationLine) + " of " + std::to_string(lines);
    }
    if (message.translationLine < message.line) {
      return which + " has its translation on line " + std::to_string(message.translationLine) +
             ", before line " + std::to_string(message.line);
    }
    if (message.translations.empty()) return which + " has no translation";
    if (!message.IsHeader()) {
      if (message.line < last) return which + " starts on line " + std::to_string(message.line);
      last = message.line;
    }
  }
  return {};
}

}  // namespace

// A refusal is a valid outcome as long as it comes with an error text and a line inside the file.
// An accepted input must survive writing and reading with the same messages.
std::string CheckPoInput(std::string_view input) {
  catalog::PoReading reading = catalog::ReadPo(input);
  const int lines = LineCount(input);
  if (!reading.catalog) {
    if (reading.error.empty()) return "refused without an error";
    if (reading.errorLine < 1 || reading.errorLine > lines) {
      return "the error \"" + reading.error + "\" is on line " + std::to_string(reading.errorLine) +
             " of " + std::to_string(lines);
    }
    return {};
  }
  if (std::string problem = LineProblems(*reading.catalog, lines); !problem.empty()) {
    return problem;
  }
  const std::string written = catalog::WritePo(*reading.catalog);
  catalog::PoReading again = catalog::ReadPo(written);
  if (!again.catalog) {
    return "what was written is refused: " + again.error + " on line " +
           std::to_string(again.errorLine);
  }
  if (std::string difference = PoMessagesDiffer(*reading.catalog, *again.catalog);
      !difference.empty()) {
    return "read back after writing, " + difference;
  }
  // The input may be laid out differently from what WritePo makes of it, so the first output is
  // the one compared: writing its reading again must give the same bytes.
  if (catalog::WritePo(*again.catalog) != written) return "written again, the file differs";
  return {};
}

// The seeds cover comments, contexts, plurals, obsolete entries, a byte order mark and both kinds
// of numeric escape: \x41 is 'A' and \102 is octal for 66, 'B', so that translation reads AB.
std::vector<std::string> PoSeeds() {
  return {
      "# The game's texts.\nmsgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; "
      "charset=UTF-8\\n\"\n\"Plural-Forms: nplurals=2; plural=n != 1;\\n\"\n\n"
      "#. E1 finale\n#: DOOM.EXE:94208\n#, fuzzy\nmsgctxt \"entry 42\"\nmsgid \"\"\n"
      "\"Once you beat\\n\"\n\"the moon base\"\nmsgstr \"Когда вы \\\"победите\\\"\\tбазу\"\n",
      "msgid \"%d imp\"\nmsgid_plural \"%d imps\"\nmsgstr[0] \"\\x41\\102\"\nmsgstr[1] \"b\"\r\n",
      "#| msgid \"old\"\nmsgid \"a\"\nmsgstr \"b\"\n\n# gone\n#~| msgid \"older\"\n"
      "#~ msgid \"a\"\n#~ msgstr \"\"\n#~ \"c\\n\"\n",
      "\xEF\xBB\xBFmsgid \"\\a\\b\\f\\v\\r\\\\\"\nmsgstr \"\"\n",
  };
}

}  // namespace support
