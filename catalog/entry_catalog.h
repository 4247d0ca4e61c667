#pragma once

#include <optional>
#include <string>
#include <vector>

#include "catalog/po_catalog.h"
#include "model/character_map.h"
#include "model/entry_notes.h"
#include "model/entry_table.h"

namespace catalog {

// What a catalog's header says besides the standard fields.
struct CatalogHeading {
  std::string date;       // POT-Creation-Date, and a translation's PO-Revision-Date (PoDate)
  std::string generator;  // X-Generator: the program and its version
};

// How wide a text may be on the game's screen, measured in the WADs' font.
struct WidthNote {
  int limitPx = 0;   // the most a line may be before the game cuts it
  int widestPx = 0;  // the original's widest line
};

struct EntryCatalogRequest {
  const model::EntryTable* base = nullptr;  // an unmodified executable's texts: the originals
  // What the translation gives each of base's entries (as patch::TextsForVersion pairs them;
  // empty for none); none for a template, whose every message is untranslated.
  const std::vector<std::string>* translated = nullptr;
  const model::CharacterMap* map = &model::CharacterMap::Default();  // of the msgstr
  std::vector<std::optional<WidthNote>> widths;  // by entry number; empty when not measured
  CatalogHeading heading;
};

struct EntryCatalog {
  PoCatalog catalog;
  int translatedMessages = 0;
  std::vector<model::EntryNote> leftOut;  // changed texts the catalog holds untranslated
};

// One message for every message entry of base (cheats are no texts to translate), in entry
// order: msgctxt the entry's description, which pairs entries across the versions; msgid
// base's visible text through the default map (base is the original, whatever map the
// translation uses), a line break as "\n"; msgstr, for an entry whose visible text the
// translation changes, that text through the map, otherwise empty, so that a translation holds
// the same messages as the template. Extracted comments give the description, the entry, the
// BEX mnemonic, the room (in one line every target's limit, kGameTargets' lengths: "room: 19
// bytes in the executable, 15 characters in Chocolate Doom's patches, any length in Crispy
// Doom, Woof! and dsda-doom") and the width note; "c-format" marks a text the game formats
// (model::IsCFormat). A changed text with a byte the map has no character for is left untranslated,
// and noted.
EntryCatalog MakeEntryCatalog(const EntryCatalogRequest& request);

}  // namespace catalog
