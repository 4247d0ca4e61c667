// The fuzz check of the patch reader and of the import behind it: any bytes as a patch file.
#include <algorithm>

#include "model/cheat_codec.h"
#include "model/entry_layout.h"
#include "model/entry_text.h"
#include "model/game_version.h"
#include "patch/patch_import.h"
#include "patch/patch_reader.h"
#include "patch/patch_report.h"
#include "patch/patch_writer.h"
#include "support/fuzz_check_tools.h"
#include "support/fuzz_checks.h"
#include "tools/mkdoomexe/synthetic_exe.h"

namespace support {
namespace {

using namespace std::string_literals;

using fuzzing::Shown;

// The table of the synthetic DOOM 1.9 executable, read from its slots here.
const model::EntryTable& BaseTable() {
  // Built on the first call and shared from then on, so callers take a copy before an import
  // changes anything.
  static const model::EntryTable table = [] {
    const model::GameVersion version = *model::FindGameVersion(model::kDoom19Name);
    const std::string image = tools::mkdoomexe::BuildSyntheticExe(version, 1);
    model::EntryTable built;
    built.version = model::TableVersion(version.name);
    built.entryCount = static_cast<int16_t>(version.lastEntry + 1);
    built.firstCheatEntry = version.firstCheatEntry;
    for (int n = 0; n <= version.lastEntry; ++n) {
      const model::EntrySlot slot = *model::EntryRange(version, n);
      const std::string bytes = image.substr(static_cast<std::size_t>(slot.first),
                                             static_cast<std::size_t>(slot.Length()));
      // The slots from firstCheatEntry on hold encoded bytes while the table keeps them decoded;
      // the entries before it are taken byte for byte, over the whole length of the slot.
      built.texts[n] = n >= version.firstCheatEntry ? model::DecodeCheatText(bytes) : bytes;
    }
    return built;
  }();
  return table;
}

// The bytes after the visible text are dropped here, so that two entries which show the same
// compare equal even when the rest of their bytes differs.
std::string Visible(const std::string& text) {
  return model::SplitEntryText(text).visibleText;
}

// Line numbers count from 1, so 0 fails as well as a number past the end of the input. Strings and
// cheats are both lists of assignments and share one loop.
std::string LineProblems(const patch::PatchContents& contents, int lineCount) {
  auto outside = [lineCount](int line) { return line < 1 || line > lineCount; };
  for (const patch::TextBlock& block : contents.texts) {
    if (outside(block.line)) return "a Text block on line " + std::to_string(block.line);
  }
  for (const auto* list : {&contents.strings, &contents.cheats}) {
    for (const patch::Assignment& line : *list) {
      if (outside(line.line)) return "an assignment on line " + std::to_string(line.line);
    }
  }
  return {};
}

// What an import did to the table: each entry keeps its stored length and cheat tail.
std::string ImportProblems(const model::EntryTable& base, const model::EntryTable& table,
                           const patch::PatchImport& result) {
  // Counts the entries that differ from base, to be held against what the import says it took.
  int changed = 0;
  for (int n = 0; n < base.entryCount; ++n) {
    if (table.texts[n].size() != base.texts[n].size()) {
      return "entry " + std::to_string(n) + " became " + std::to_string(table.texts[n].size()) +
             " bytes long instead of " + std::to_string(base.texts[n].size());
    }
    if (table.texts[n] == base.texts[n]) continue;
    if (model::SplitEntryText(table.texts[n]).cheatTail !=
        model::SplitEntryText(base.texts[n]).cheatTail) {
      return "entry " + std::to_string(n) + " lost its cheat tail: " + Shown(table.texts[n]);
    }
    ++changed;
  }
  // This is an upper bound, not an equality, since an entry can be set and still end up with the
  // text of base. With two texts and one cheat taken, three changed entries pass and a fourth
  // means that one changed uncounted.
  if (changed > result.textsTaken + result.cheatsTaken) {
    return std::to_string(changed) + " entries changed, but only " +
           std::to_string(result.textsTaken + result.cheatsTaken) + " counted as taken";
  }
  // Compared both ways: taking anything must set the mark, and an import that took nothing must
  // leave it clear.
  if (table.changed != (result.textsTaken + result.cheatsTaken > 0)) {
    return "the table's changed mark does not follow what was taken";
  }
  return {};
}

// The table exported against base and imported into base again gives the same visible texts
// for every entry the export did not leave out.
// (edited holds the table's texts, for both styles.)
std::string RoundTripProblems(const model::EntryTable& base, const model::EntryTable& table,
                              const std::vector<std::string>& edited, patch::PatchStyle style) {
  const patch::PatchExport exported = patch::ExportPatch(base, edited, style);
  if (exported.bytes.find('\r') != std::string::npos) return "the export holds a CR";
  const std::optional<patch::PatchContents> reread = patch::ReadPatch(exported.bytes);
  if (!reread) return "the export is no patch: " + Shown(exported.bytes.substr(0, 200));
  // The import starts from the table the export was made against, so an entry that the patch
  // doesn't mention keeps the text of base.
  model::EntryTable again = base;
  const patch::PatchImport result = patch::ImportPatch(*reread, again);
  // Whatever the export wrote must be accepted in full, so a single refused or unmatched note
  // fails the check, and the first one is shown.
  if (!result.refused.empty()) return "the export's own text refused: " + result.refused[0].text;
  if (!result.unmatched.empty())
    return "the export's own text unmatched: " + result.unmatched[0].text;
  for (int n = 0; n < base.entryCount; ++n) {
    // An entry listed as left out isn't in the patch, so after the import it must still show the
    // text of base and not the edited one.
    const bool leftOut = std::any_of(exported.leftOut.begin(), exported.leftOut.end(),
                                     [n](const model::EntryNote& note) { return note.entry == n; });
    const std::string& source = leftOut ? base.texts[n] : table.texts[n];
    if (again.texts[n] == source) continue;  // the same text shows the same
    const std::string wanted = Visible(source);
    if (Visible(again.texts[n]) != wanted) {
      return "entry " + std::to_string(n) + " came back as " + Shown(Visible(again.texts[n])) +
             ", expected " + Shown(wanted) + " from\n" + exported.bytes;
    }
  }
  return {};
}

}  // namespace

std::string CheckPatchInput(std::string_view input) {
  const std::optional<patch::PatchContents> contents = patch::ReadPatch(input);
  // Bytes that the reader doesn't accept as a patch pass, as refusing them is a valid outcome.
  if (!contents) return {};
  // The text after the last line feed counts as a line too: "a\nb" has one line feed and two
  // lines, and an empty input has one line.
  const int lineCount = static_cast<int>(std::count(input.begin(), input.end(), '\n')) + 1;
  if (std::string problem = LineProblems(*contents, lineCount); !problem.empty()) return problem;

  const model::EntryTable& base = BaseTable();
  fuzzing::GuardedTable guarded;
  guarded.table = base;
  const patch::PatchImport result = patch::ImportPatch(*contents, guarded.table);
  if (!guarded.GuardsIntact()) return "the import wrote beside the table";
  if (std::string problem = ImportProblems(base, guarded.table, result); !problem.empty()) {
    return problem;
  }
  // Each piece taken as it is read, none kept: the same table and the same report.
  model::EntryTable asRead = base;
  // Takes the line numbers that the first reading keeps in its contents, as this way of importing
  // returns no contents to compare.
  patch::PatchSummary summary;
  std::string bytes(input);  // worked on in place
  const patch::PatchImport readResult = patch::ImportPatchAsRead(bytes, asRead, summary);
  // Compares the whole text array, including the places past entryCount.
  if (asRead.texts != guarded.table.texts) return "taken as read, the import gives other texts";
  // Both reports get the same name "p", so their lines can differ only by what the imports did.
  if (patch::ImportReportLines(readResult, "p") != patch::ImportReportLines(result, "p") ||
      summary.longStringsLine != contents->longStringsLine ||
      summary.extendedStringsLine != contents->extendedStringsLine) {
    return "taken as read, the import reports otherwise";
  }
  // Only the texts in use are exported; the table's array goes on past entryCount.
  const std::vector<std::string> edited(guarded.table.texts.begin(),
                                        guarded.table.texts.begin() + guarded.table.entryCount);
  for (const patch::PatchStyle style : {patch::PatchStyle::kDehacked, patch::PatchStyle::kBex}) {
    if (std::string problem = RoundTripProblems(base, guarded.table, edited, style);
        !problem.empty()) {
      return problem;
    }
  }
  return {};
}

std::vector<std::string> PatchSeeds() {
  const model::EntryTable& base = BaseTable();
  std::vector<std::string> rotated(base.entryCount);
  for (int n = 0; n < base.entryCount; ++n) {
    std::string text = base.texts[n];
    for (char& c : text) {
      // Moves each letter 13 places within its own case, so 'A' becomes 'N' and 'Z' becomes (25 +
      // 13) % 26 = 12, 'M'. Lengths, digits and punctuation stay, and an entry with a letter in it
      // differs from base, which gives the export something to write.
      if (c >= 'A' && c <= 'Z') c = static_cast<char>('A' + (c - 'A' + 13) % 26);
      if (c >= 'a' && c <= 'z') c = static_cast<char>('a' + (c - 'a' + 13) % 26);
    }
    rotated[n] = text;
  }
  const std::string deh = patch::ExportPatch(base, rotated, patch::PatchStyle::kDehacked).bytes;
  std::string crlf;
  for (const char c : deh) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  // After the exports come handwritten patches: a string continued over lines with backslashes, a
  // Text block that announces 4 and 40 characters but has only 7, and one with its lengths written
  // as 0x3 and 03. The last literal needs its s suffix because it holds a zero byte, where a plain
  // C string would end.
  return {
      deh,
      patch::ExportPatch(base, rotated, patch::PatchStyle::kBex).bytes,
      "\xEF\xBB\xBF" + crlf,
      "[STRINGS]\nGOTARMOR = Picked up \\\n   the armor\\n.\nQUITMSG=bye\n\nHUSTR_E1M1 = x\n",
      "patch file for dehacked v2.3\nText 4 40\nabcdefg",
      "Patch File for DeHackEd v3.0\nCheat 0\nGod mode = iddqd\xFF\xFF\nAmmo = \x9d\0z\n"
      "Thing 1\nID # = 3\n\n[CODEPTR]\nFRAME 1 = Look\n\nText 0x3 03\nabcxyz"s,
  };
}

}  // namespace support
