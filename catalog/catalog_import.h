#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/po_catalog.h"
#include "model/character_map.h"
#include "model/entry_notes.h"
#include "model/entry_table.h"

namespace catalog {

// A catalog of every text is some tens of kilobytes; a larger file than this is refused
// before it is read, as a patch over its own limit is.
inline constexpr int64_t kCatalogSizeLimit = int64_t{16} << 20;
inline constexpr std::string_view kCatalogTooLargeText =
    "the file is larger than 16 MiB, too large for a catalog";

struct CatalogImport {
  int textsTaken = 0;                      // message entries given a translation
  std::vector<model::LineNote> refused;    // translations an entry cannot take
  std::vector<model::LineNote> unmatched;  // messages that reach no entry of the table
  std::vector<model::LineNote> fuzzy;      // messages marked fuzzy, left out: context or original
  int untranslated = 0;                    // messages with an empty msgstr
  // Two entries of one original text left with different texts, named at the later line that
  // gave one of them its text: a patch changes that text once for both, so it carries neither.
  std::vector<model::LineNote> shared;
};

// Puts the catalog's translations into the table, whose texts as they are now are the
// originals. A message that is neither fuzzy nor untranslated (nor obsolete, nor the header)
// goes into every message entry whose description is its msgctxt (those of them whose original
// is its msgid, where some are), or, where the context names none, every message entry whose
// original is its msgid; in the order of the catalog, so the later of two that reach one entry
// wins. Its msgstr goes in through the map (mapped_text.h), stored with model::StoreEntry. It
// is refused, and the entry keeps its text, for characters the map lacks or whose bytes the entry
// cannot take (model::PatchCarries: each such character named with its place, all in one note),
// a '%' that starts no directive or other directives than the original's where the game formats
// the text (model::PrintfFault, as msgfmt compares them), or more bytes than the entry's room;
// each refusal names the msgstr's line.
CatalogImport ImportCatalog(const PoCatalog& catalog, model::EntryTable& table,
                            const model::CharacterMap& map);

// The catalog's translations as whole texts for a patch, not bound to the executable's slots:
// texts[n] is what the catalog gives message entry n of base (empty for nothing), taken as
// ImportCatalog takes them with every refusal but the room's. base is not changed.
struct CatalogTexts {
  std::vector<std::string> texts;
  CatalogImport report;
};
CatalogTexts TranslatedTexts(const PoCatalog& catalog, const model::EntryTable& base,
                             const model::CharacterMap& map);

// The report of an import of the catalog file catalogName: each refusal, unmatched message,
// fuzzy message and shared original given two texts as "catalogName:line: ...", then the
// summary with the fuzzy and untranslated counts.
std::vector<std::string> CatalogImportReportLines(const CatalogImport& result,
                                                  const std::string& catalogName);

// True when every translation taken up went in: nothing refused.
inline bool EverythingCarried(const CatalogImport& result) {
  return result.refused.empty();
}

}  // namespace catalog
