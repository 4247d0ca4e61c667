/*
 * Helps a tbldeh run handle gettext catalogs: it tells them by file name, picks the time for their
 * heading, measures how wide the entries' lines are, and words the export's closing report. The
 * functions share no state. The width notes are made before the catalog is built, since the export
 * request carries them, and the report is made from the finished catalog.
 */
#include "tools/tbldeh/deh_catalog.h"

#include <algorithm>
#include <charconv>
#include <ctime>

#include "gameview/text_layout.h"
#include "model/entry_kinds.h"
#include "model/game_version.h"
#include "patch/ascii_case.h"
#include "platform/path_parts.h"

namespace tools::tbldeh {

bool IsCatalogName(const std::string& fileName) {
  const std::string extension = platform::SplitPath(fileName).extension;
  return patch::EqualIgnoringAsciiCase(extension, ".po") ||
         patch::EqualIgnoringAsciiCase(extension, ".pot");
}

std::int64_t CatalogTime(const char* sourceDateEpoch) {
  if (sourceDateEpoch != nullptr) {
    const std::string_view text(sourceDateEpoch);
    std::int64_t seconds = 0;
    // The number must fill the whole string: "1700000000" is taken, while "1700000000x", a leading
    // space or a value too large for 64 bits falls through to the clock.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error == std::errc() && end == text.data() + text.size() && !text.empty()) return seconds;
  }
  return static_cast<std::int64_t>(std::time(nullptr));
}

std::vector<std::optional<catalog::WidthNote>> WidthNotes(const model::EntryTable& base,
                                                          const gameview::GameFont& font) {
  const model::GameVersion& version = base.version.KnownRow();
  // Indexed by entry number, so an entry that is skipped below keeps its empty slot and the later
  // ones stay in place.
  std::vector<std::optional<catalog::WidthNote>> notes(static_cast<std::size_t>(base.entryCount));
  for (int n = 0; n < base.entryCount; ++n) {
    const std::optional<model::TextKind> kind = model::KindOfText(version, n);
    if (!kind) continue;
    const gameview::LaidOutText laidOut =
        gameview::LayOutText(*kind, model::ComposedText(base, n), font);
    // front() below needs at least one line.
    if (laidOut.lines.empty()) continue;
    catalog::WidthNote note;
    note.limitPx = laidOut.lines.front().limitPx;
    for (const gameview::LaidOutLine& line : laidOut.lines) {
      note.widestPx = std::max(note.widestPx, line.widthPx);
    }
    notes[static_cast<std::size_t>(n)] = note;
  }
  return notes;
}

std::vector<std::string> CatalogExportReportLines(const catalog::EntryCatalog& result) {
  std::vector<std::string> lines;
  for (const model::EntryNote& note : result.leftOut) {
    lines.push_back("entry " + std::to_string(note.entry) + " (" + note.description +
                    ") left untranslated: " + note.reason);
  }
  // The header sits in the same list as the messages, so it is taken off: 3 messages with a header
  // report as "2 messages".
  const auto messages = result.catalog.messages.size() - (result.catalog.Header() ? 1 : 0);
  lines.push_back(std::to_string(messages) + (messages == 1 ? " message" : " messages") +
                  " written, " + std::to_string(result.translatedMessages) + " translated, " +
                  std::to_string(result.leftOut.size()) + " left untranslated");
  return lines;
}

}  // namespace tools::tbldeh
