#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/entry_catalog.h"
#include "gameview/game_font.h"
#include "model/entry_notes.h"
#include "model/entry_table.h"

namespace tools::tbldeh {

// A file import and apply read as a gettext catalog for its name alone: .po or .pot, in any
// letter case. Another file is a catalog when it is no patch but reads as a catalog.
bool IsCatalogName(const std::string& fileName);

// The seconds a catalog's dates give: SOURCE_DATE_EPOCH's when it holds a number (so that
// builds and tests make the same bytes), else the time now.
std::int64_t CatalogTime(const char* sourceDateEpoch);

// For every entry of base the game draws, how wide its lines may be and how wide the
// original's widest is in the font.
std::vector<std::optional<catalog::WidthNote>> WidthNotes(const model::EntryTable& base,
                                                          const gameview::GameFont& font);

// The report of a catalog export: each entry left out with its reason, then the summary.
std::vector<std::string> CatalogExportReportLines(const catalog::EntryCatalog& result);

}  // namespace tools::tbldeh
