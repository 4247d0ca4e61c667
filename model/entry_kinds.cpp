#include "model/entry_kinds.h"

#include <numeric>

#include "model/description_keys.h"
#include "model/entry_description.h"
#include "model/entry_text.h"

namespace model {
namespace {

// How an entry's text reaches the screen when the game builds it from more than one entry.
enum class Composition {
  kOwn,          // drawn as it stands
  kQuitPrompt,   // the format the quit messages are shown in ("%s")
  kQuitMessage,  // shown inside the quit prompt
  kMarkFormat,   // the automap's "%s %d" for a marked spot
  kMarkName,     // shown inside the mark format
};

enum class Match { kWhole, kStart };

// One row: the descriptions it covers (the whole description, or how it starts), and how the
// game draws those entries. A row without a kind is never drawn.
struct KindRow {
  std::string_view description;
  Match match;
  std::optional<TextKind> kind;
  std::string_view flat = {};
  Composition composition = Composition::kOwn;
};

constexpr TextKind kHud = TextKind::kHudMessage;
constexpr TextKind kMenu = TextKind::kMenuMessage;
constexpr TextKind kFinale = TextKind::kFinaleText;

// Where each text goes in the game: the player's message (HUD), M_StartMessage (menu), the
// automap title line, F_StartFinale's text screens with their flats.
constexpr KindRow kKindRows[] = {
    {"gamma level ", Match::kStart, kHud},
    {"DOOM exit prompt message ", Match::kStart, kMenu, {}, Composition::kQuitMessage},
    {"DOOM II exit prompt message ", Match::kStart, kMenu, {}, Composition::kQuitMessage},
    {"DOOM episode 1 completion", Match::kWhole, kFinale, "FLOOR4_8"},
    {"DOOM episode 2 completion", Match::kWhole, kFinale, "SFLR6_1"},
    {"DOOM episode 3 completion", Match::kWhole, kFinale, "MFLR8_4"},
    {"ULTIMATE DOOM episode 4 completion", Match::kWhole, kFinale, "MFLR8_3"},
    {"DOOM II LEVEL 6 completion", Match::kWhole, kFinale, "SLIME16"},
    {"DOOM II LEVEL 11 completion", Match::kWhole, kFinale, "RROCK14"},
    {"DOOM II LEVEL 20 completion", Match::kWhole, kFinale, "RROCK07"},
    {"DOOM II LEVEL 30 completion", Match::kWhole, kFinale, "RROCK17"},
    {"DOOM II found secret level 1", Match::kWhole, kFinale, "RROCK13"},  // after level 15
    {"DOOM II found secret level 2", Match::kWhole, kFinale, "RROCK19"},  // after level 31
    {"game saved", Match::kWhole, kHud},
    {"can't load in a netgame", Match::kWhole, kMenu},
    {"can't save if not playing", Match::kWhole, kMenu},
    {"verify quicksave overwrite [%s=name of save game to overwrite]", Match::kWhole, kMenu},
    {"can't quickload in a netgame", Match::kWhole, kMenu},
    {"haven't picked a quicksave slot", Match::kWhole, kMenu},
    {"verify quickload [%s=name of save game]", Match::kWhole, kMenu},
    {"can't start new game while in netgame", Match::kWhole, kMenu},
    {"verify skill level 4", Match::kWhole, kMenu},
    {"shareware version", Match::kWhole, kMenu},
    {"messages OFF", Match::kWhole, kHud},
    {"messages ON", Match::kWhole, kHud},
    {"can't end a netgame", Match::kWhole, kMenu},
    {"verify end current game", Match::kWhole, kMenu},
    {"verify quit to dos [%s=random exit message]",
     Match::kWhole,
     kMenu,
     {},
     Composition::kQuitPrompt},
    {"HIGH detail", Match::kWhole, kHud},
    {"LOW detail", Match::kWhole, kHud},
    {"screen shot", Match::kWhole, kHud},
    {"follow mode ON", Match::kWhole, kHud},
    {"follow mode OFF", Match::kWhole, kHud},
    {"grid ON", Match::kWhole, kHud},
    {"grid OFF", Match::kWhole, kHud},
    {"marked spot", Match::kWhole, kHud, {}, Composition::kMarkName},
    {"display marked spot [%s=message (marked spot)] [%d=spot number]",
     Match::kWhole,
     kHud,
     {},
     Composition::kMarkFormat},
    {"all marks cleared", Match::kWhole, kHud},
    {"need ", Match::kStart, kHud},  // the six key messages
    {"got ", Match::kStart, kHud},   // pick-ups, and the weapons cheats' responses
    {"Supercharge", Match::kWhole, kHud},
    {"MegaSphere", Match::kWhole, kHud},
    {"invulnerability", Match::kWhole, kHud},
    {"berserk", Match::kWhole, kHud},
    {"partial invisibililty", Match::kWhole, kHud},
    {"raditaion shielding suit", Match::kWhole, kHud},
    {"computer area map", Match::kWhole, kHud},
    {"light amplification visor", Match::kWhole, kHud},
    {"degreelessness mode ON", Match::kWhole, kHud},
    {"degreelessness mode OFF", Match::kWhole, kHud},
    {"music change", Match::kWhole, kHud},
    {"bad music number", Match::kWhole, kHud},
    {"clipping OFF", Match::kWhole, kHud},
    {"clipping ON", Match::kWhole, kHud},
    {"power-up toggled", Match::kWhole, kHud},
    {"power-up list (invuln, str, inviso, rad, allmap, light-amp)", Match::kWhole, kHud},
    {"cheat chainsaw", Match::kWhole, kHud},
    {"LEVEL NAME (E", Match::kStart, TextKind::kLevelName},
    {"DOOM II LEVEL NAME (LEVEL ", Match::kStart, TextKind::kLevelName},
    {"CHEAT CODE: ", Match::kStart, std::nullopt},
};

// Each row's text is a description some version has, or how one starts.
constexpr bool RowsNameDescriptions() {
  for (const KindRow& row : kKindRows) {
    const bool known = row.match == Match::kWhole ? IsEntryDescription(row.description)
                                                  : StartsSomeEntryDescription(row.description);
    if (!known) return false;
  }
  return true;
}

// Every entry of every version has a row (the cheats one without a kind).
constexpr bool EveryEntryHasARow() {
  for (const GameVersion& version : kGameVersions) {
    for (int n = 0; n <= version.lastEntry; ++n) {
      const DescriptionParts description = EntryDescriptionParts(version, n);
      bool found = false;
      for (const KindRow& row : kKindRows) {
        found = row.match == Match::kWhole ? description.Is(row.description)
                                           : description.StartsWith(row.description);
        if (found) break;
      }
      if (!found) return false;
    }
  }
  return true;
}

static_assert(RowsNameDescriptions());
static_assert(EveryEntryHasARow());

const KindRow* RowOf(const GameVersion& version, int number) {
  const std::string description = EntryDescription(version, number);
  if (description.empty()) return nullptr;
  for (const KindRow& row : kKindRows) {
    const bool matches = row.match == Match::kWhole ? description == row.description
                                                    : description.starts_with(row.description);
    if (matches) return &row;
  }
  return nullptr;
}

Composition CompositionOf(const GameVersion& version, int number) {
  const KindRow* row = RowOf(version, number);
  return row ? row->composition : Composition::kOwn;
}

// The first entry of the version composed this way, or -1.
int FirstEntryComposed(const GameVersion& version, Composition composition) {
  for (int n = 0; n <= version.lastEntry; ++n) {
    if (CompositionOf(version, n) == composition) return n;
  }
  return -1;
}

std::string VisibleText(const EntryTable& table, int number) {
  if (number < 0 || number >= table.entryCount) return {};
  return SplitEntryText(table.texts[static_cast<std::size_t>(number)]).visibleText;
}

// A format filled in, with where each of the format's characters went (formatPlaces[i] for
// character i, the second of a "%s", "%d" or "%%" where its first went, and one more for the
// end) and where the text begins, npos when no "%s" took it.
struct Filled {
  std::string text;
  std::vector<std::size_t> formatPlaces;
  std::size_t textStart = std::string::npos;
};

// The format as the game's sprintf fills it: "%s" takes the text, "%d" the number where one is
// given, "%%" is a percent sign; anything else stays as it stands.
Filled Fill(std::string_view format, std::string_view text, std::optional<int> value) {
  Filled filled;
  std::string& out = filled.text;
  bool valueUsed = false;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char next = i + 1 < format.size() ? format[i + 1] : '\0';
    filled.formatPlaces.push_back(out.size());
    const bool pair = format[i] == '%' &&
                      (next == '%' || (next == 's' && filled.textStart == std::string::npos) ||
                       (next == 'd' && value && !valueUsed));
    if (!pair) {
      out += format[i];
      continue;
    }
    filled.formatPlaces.push_back(out.size());
    ++i;
    if (next == '%') {
      out += '%';
    } else if (next == 's') {
      filled.textStart = out.size();
      out += text;
    } else {
      out += std::to_string(*value);
      valueUsed = true;
    }
  }
  filled.formatPlaces.push_back(out.size());
  return filled;
}

std::string Formatted(std::string_view format, std::string_view text, std::optional<int> value) {
  return Fill(format, text, value).text;
}

// The format entry's text filled with the part entry's text (and the number, for a mark).
std::string Composed(const EntryTable& table, int formatEntry, int partEntry,
                     std::optional<int> value = std::nullopt) {
  if (formatEntry < 0) return VisibleText(table, partEntry);
  return Formatted(VisibleText(table, formatEntry), VisibleText(table, partEntry), value);
}

// The number the automap shows with the first spot marked.
constexpr int kFirstMark = 0;

}  // namespace

std::optional<TextKind> KindOfText(const GameVersion& version, int number) {
  const KindRow* row = RowOf(version, number);
  if (!row) return std::nullopt;
  return row->kind;
}

bool IsQuitMessage(const GameVersion& version, int number) {
  return CompositionOf(version, number) == Composition::kQuitMessage;
}

std::string_view FinaleFlat(const GameVersion& version, int number) {
  const KindRow* row = RowOf(version, number);
  return row ? row->flat : std::string_view();
}

std::string ComposedText(const EntryTable& table, int number) {
  if (number < 0 || number >= table.entryCount) return {};
  const GameVersion* version = table.version.Row();
  if (!version) return VisibleText(table, number);
  // The partner entries are looked for only where a text is composed: each look goes
  // through the version's entries, and a whole table's texts are asked for at once.
  switch (CompositionOf(*version, number)) {
    case Composition::kOwn:
      return VisibleText(table, number);
    case Composition::kQuitMessage:
      return Composed(table, FirstEntryComposed(*version, Composition::kQuitPrompt), number);
    case Composition::kQuitPrompt:
      return Composed(table, number, FirstEntryComposed(*version, Composition::kQuitMessage));
    case Composition::kMarkName:
      return Composed(table, FirstEntryComposed(*version, Composition::kMarkFormat), number,
                      kFirstMark);
    case Composition::kMarkFormat:
      return Composed(table, number, FirstEntryComposed(*version, Composition::kMarkName),
                      kFirstMark);
  }
  return VisibleText(table, number);
}

namespace {

// The edited text drawn inside the format entry's text (and the number, for a mark).
ComposedEdit EditInside(const EntryTable& table, int formatEntry, std::string_view edit,
                        std::optional<int> value = std::nullopt) {
  // Without the format entry the text is drawn as it stands, as ComposedText does.
  const std::string format = formatEntry < 0 ? "%s" : VisibleText(table, formatEntry);
  const Filled filled = Fill(format, edit, value);
  ComposedEdit shown{filled.text, {}};
  if (filled.textStart == std::string::npos) return shown;
  shown.places.resize(edit.size() + 1);
  std::iota(shown.places.begin(), shown.places.end(), filled.textStart);
  return shown;
}

// The edited format filled with the part entry's text.
ComposedEdit EditAround(const EntryTable& table, std::string_view edit, int partEntry,
                        std::optional<int> value = std::nullopt) {
  Filled filled = Fill(edit, VisibleText(table, partEntry), value);
  return ComposedEdit{std::move(filled.text), std::move(filled.formatPlaces)};
}

}  // namespace

ComposedEdit ComposedTextOfEdit(const EntryTable& table, int number, std::string_view visibleText) {
  if (number < 0 || number >= table.entryCount) return {};
  const GameVersion* version = table.version.Row();
  const Composition composition = version ? CompositionOf(*version, number) : Composition::kOwn;
  switch (composition) {
    case Composition::kOwn:
      break;
    case Composition::kQuitMessage:
      return EditInside(table, FirstEntryComposed(*version, Composition::kQuitPrompt), visibleText);
    case Composition::kQuitPrompt:
      return EditAround(table, visibleText,
                        FirstEntryComposed(*version, Composition::kQuitMessage));
    case Composition::kMarkName:
      return EditInside(table, FirstEntryComposed(*version, Composition::kMarkFormat), visibleText,
                        kFirstMark);
    case Composition::kMarkFormat:
      return EditAround(table, visibleText, FirstEntryComposed(*version, Composition::kMarkName),
                        kFirstMark);
  }
  return EditInside(table, -1, visibleText);
}

}  // namespace model
