/*
 * Turns the results of an export or import into the text lines of a report. Each note becomes one
 * line, prefixed by its entry or by its place in the patch file, and the summary goes last. The
 * helpers only format what they are given, so the counts in a summary are those the result already
 * carries.
 */
#include "patch/patch_report.h"

namespace patch {
namespace {

std::string Counted(int count, const std::string& one, const std::string& many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string Named(int entry, const std::string& description) {
  return "entry " + std::to_string(entry) + " (" + description + ")";
}

std::string Located(const std::string& patchName, const model::LineNote& note) {
  std::string line = patchName + ":" + std::to_string(note.line) + ": ";
  if (note.entry >= 0) line += Named(note.entry, note.description) + ": ";
  return line;
}

std::string ExportSummary(const PatchExport& result) {
  return Counted(result.textsWritten, "text", "texts") + " and " +
         Counted(result.cheatsWritten, "cheat", "cheats") + " written, " +
         Counted(static_cast<int>(result.leftOut.size()), "entry", "entries") + " left out";
}

std::string ImportSummary(const PatchImport& result) {
  return Counted(result.textsTaken, "text", "texts") + " and " +
         Counted(result.cheatsTaken, "cheat", "cheats") + " taken, " +
         std::to_string(result.refused.size()) + " refused, " +
         std::to_string(result.unmatched.size()) + " not matched, " +
         Counted(result.skippedSections, "other section", "other sections") + " skipped";
}

}  // namespace

std::vector<std::string> ExportReportLines(const PatchExport& result) {
  std::vector<std::string> lines;
  for (const model::EntryNote& note : result.leftOut) {
    lines.push_back(Named(note.entry, note.description) + " left out: " + note.reason);
  }
  for (const model::EntryNote& note : result.warnings) {
    lines.push_back(Named(note.entry, note.description) + " written, but " + note.reason);
  }
  lines.push_back(ExportSummary(result));
  return lines;
}

std::vector<std::string> ImportReportLines(const PatchImport& result, const std::string& patchName,
                                           const std::vector<model::LineNote>& unread) {
  std::vector<std::string> lines;
  // These notes and the unread ones below are appended as they stand, so their text must itself
  // say what happened; refused and unmatched notes get that wording here.
  for (const model::LineNote& note : result.caseMatches)
    lines.push_back(Located(patchName, note) + note.text);
  for (const model::LineNote& note : result.refused) {
    lines.push_back(Located(patchName, note) + "refused: " + note.text);
  }
  for (const model::LineNote& note : result.unmatched) {
    lines.push_back(Located(patchName, note) + "not matched: " + note.text);
  }
  for (const model::LineNote& note : unread) lines.push_back(Located(patchName, note) + note.text);
  // Added even when there are no notes, so the report is never empty.
  lines.push_back(ImportSummary(result));
  return lines;
}

}  // namespace patch
