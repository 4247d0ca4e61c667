/*
 * Puts the translations of a parsed PO catalog into a table's message entries, or into a separate
 * list of texts that leaves the table alone. A snapshot of each entry's description and original
 * text is taken first, and every message is matched against that snapshot, never against text
 * already replaced. Each match is then encoded through the character map and checked for
 * characters, printf directives and, when a table is written, room. What is refused, unmatched,
 * fuzzy or untranslated is recorded and the import goes on. Conflicts between entries with one
 * original are looked for last, when all final texts are known, and the report lines are built
 * from the finished result.
 */
#include "catalog/catalog_import.h"

#include <algorithm>
#include <map>

#include "catalog/mapped_text.h"
#include "model/entry_characters.h"
#include "model/entry_description.h"
#include "model/entry_store.h"
#include "model/entry_text.h"
#include "model/printf_items.h"
#include "platform/unicode_text.h"

namespace catalog {
namespace {

// "a", "a and b", "a, b and c".
std::string Listed(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The last item is tested before the comma is chosen, so two items get " and " alone; with
    // three, i = 1 adds ", " and i = 2 adds " and ".
    text += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
  }
  return text;
}

std::string CharacterAt(char32_t codePoint, std::size_t position) {
  return platform::CharacterName(codePoint) + " at character " + std::to_string(position);
}

// Every character of the text that cannot go in, all in one sentence so that one import names
// them all: those the map has no byte for, then those whose bytes a message cannot take.
// Empty when every character goes in.
std::string CharacterFaults(const BytesOfText& text, const std::string& mapName) {
  std::vector<std::string> sentences;
  if (!text.missing.empty()) {
    std::vector<std::string> named;
    for (const MissingCharacter& missing : text.missing) {
      named.push_back(CharacterAt(missing.codePoint, missing.position));
    }
    sentences.push_back(Listed(named) + (named.size() == 1 ? " has" : " have") +
                        " no byte in map " + mapName);
  }
  std::vector<std::string> named;
  std::vector<std::string> bytes;
  // bytes, characters and positions run in parallel: index i must mean the same character in all
  // three, or the message names the wrong one.
  for (std::size_t i = 0; i < text.bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text.bytes[i]);
    if (model::PatchCarries(model::EntryKind::kMessage, byte)) continue;
    named.push_back(CharacterAt(text.characters[i], text.positions[i]));
    bytes.push_back(std::to_string(byte));
  }
  if (!named.empty()) {
    sentences.push_back(Listed(named) +
                        (named.size() == 1 ? " goes in as byte " : " go in as bytes ") +
                        Listed(bytes) + ", which this entry cannot take");
  }
  std::string faults;
  for (const std::string& sentence : sentences) faults += (faults.empty() ? "" : "; ") + sentence;
  return faults;
}

// Lives for one import: the constructor takes the snapshot, Run walks the catalog and gives the
// result away, so an object serves a single Run.
class CatalogTaking {
 public:
  // Into the table's entries, or (texts given) into texts alone, whatever the slots' room.
  CatalogTaking(const model::EntryTable& table, const model::CharacterMap& map,
                model::EntryTable* into, std::vector<std::string>* texts)
      : table_(table), map_(map), into_(into), texts_(texts) {
    // Sized by all entries, not just the message entries, so a text's index is its entry number;
    // an entry that gets no translation keeps an empty string.
    if (texts_ != nullptr) texts_->assign(static_cast<std::size_t>(table.entryCount), {});
    // Message entries end where the cheats begin. The clamp turns a negative count into 0 and
    // keeps n within the table's text capacity; count also never exceeds a non-negative
    // entryCount, which keeps the index into texts_ in range.
    const int count = std::clamp<int>(std::min(table.firstCheatEntry, table.entryCount), 0,
                                      model::kTableTextCapacity);
    for (int n = 0; n < count; ++n) {
      Original original;
      original.description = model::EntryDescription(table.version.Row(), n);
      original.bytes = model::SplitEntryText(table.texts[n]).visibleText;
      original.cFormat = model::IsCFormat(original.bytes);
      // Decoded with the default map, while translations are encoded with map_: matching a msgid
      // therefore does not depend on the map chosen for the translation.
      original.id =
          Utf8OfBytes(original.bytes, model::CharacterMap::Default(), original.cFormat).text;
      originals_.push_back(std::move(original));
    }
  }

  CatalogImport Run(const PoCatalog& catalog) {
    for (const PoMessage& message : catalog.messages) {
      if (message.IsHeader() || message.obsolete) continue;
      // Tested before the empty translation, so a fuzzy message without a text counts as fuzzy,
      // not as untranslated. The -1 stands for no entry, as none has been looked up.
      if (message.HasFlag("fuzzy")) {
        result_.fuzzy.push_back({message.line, -1, message.context.value_or(""),
                                 message.context ? "the context \"" + *message.context + "\""
                                                 : "the original \"" + message.id + "\""});
        continue;
      }
      // Only the first translation is used; an empty one leaves the entry as it was.
      if (message.translations.empty() || message.translations.front().empty()) {
        ++result_.untranslated;
        continue;
      }
      const std::vector<int> entries = EntriesOf(message);
      if (entries.empty()) {
        result_.unmatched.push_back(
            {message.line,
             -1,
             {},
             (message.context ? "the context \"" + *message.context + "\" and the original \""
                              : "the original \"") +
                 message.id + "\" name no entry of " + table_.version.Text()});
      }
      // One message may fill several entries, and each is checked by itself: one can be refused
      // while another takes the text. With no match this loop does nothing.
      for (const int n : entries) Take(message.translationLine, n, message.translations.front());
    }
    NoteSharedOriginals();
    return std::move(result_);
  }

 private:
  struct Original {
    std::string description;
    std::string bytes;  // the visible text before the import
    std::string id;     // as a catalog's msgid gives it
    bool cFormat = false;
  };

  // Tries the strictest match first: context and original together, then context alone, then
  // original alone. A message whose context describes entry 5 but whose msgid differs from its
  // text still gives {5}; one without a context, whose msgid is the text of entries 4 and 9, gives
  // both.
  std::vector<int> EntriesOf(const PoMessage& message) const {
    std::vector<int> described;
    std::vector<int> same;
    for (int n = 0; n < static_cast<int>(originals_.size()); ++n) {
      const Original& original = originals_[n];
      if (message.context && original.description == *message.context) {
        described.push_back(n);
        if (original.id == message.id) same.push_back(n);
      }
    }
    if (!same.empty()) return same;
    if (!described.empty()) return described;
    // Reached only when the message has no context or its context describes no entry.
    for (int n = 0; n < static_cast<int>(originals_.size()); ++n) {
      if (originals_[n].id == message.id) same.push_back(n);
    }
    return same;
  }

  // Entries of one original text that the catalog leaves with different texts: the patch
  // writer replaces such a text once for both, so it leaves out each of them.
  void NoteSharedOriginals() {
    for (const auto& [n, taken] : taken_) {
      if (originals_[n].bytes.empty()) continue;  // no patch finds an empty original anyway
      for (int m = 0; m < static_cast<int>(originals_.size()); ++m) {
        if (m == n || originals_[m].bytes != originals_[n].bytes) continue;
        const auto other = taken_.find(m);
        // An entry without a translation keeps its original, so it conflicts with a translated
        // twin unless the translation equals that original.
        const std::string& otherText =
            other == taken_.end() ? originals_[m].bytes : other->second.bytes;
        if (otherText == taken.bytes) continue;
        // Once per pair, at the later line (or the one translated, where only one is).
        if (other != taken_.end() &&
            (other->second.line > taken.line || (other->second.line == taken.line && m > n))) {
          continue;
        }
        result_.shared.push_back(
            {taken.line, n, originals_[n].description,
             "shares its original text with entry " + std::to_string(m) + " (" +
                 originals_[m].description + "), " +
                 (other == taken_.end() ? "which keeps it" : "which gets another text") +
                 ": a patch replaces that text once for both, so it carries neither; an "
                 "executable or entry table takes each"});
      }
    }
  }

  void Refused(int line, int n, std::string text) {
    result_.refused.push_back({line, n, originals_[n].description, std::move(text)});
  }

  // The printf rule of a message the game formats: msgfmt's directives, "%%" for a per cent
  // sign; in any other message a '%' is a plain character.
  static std::string DirectiveFault(const Original& original, std::string_view bytes) {
    if (!original.cFormat) return {};
    return model::PrintfFault(original.bytes, bytes, model::FormatComparison::kMsgfmt);
  }

  void Take(int line, int n, const std::string& translation) {
    const Original& original = originals_[n];
    const BytesOfText text = BytesOfUtf8(translation, map_, original.cFormat);
    // Must come before the directive check: while a character has no byte, text.bytes is not the
    // whole translation.
    if (std::string faults = CharacterFaults(text, map_.Name()); !faults.empty()) {
      Refused(line, n, std::move(faults));
      return;
    }
    if (const std::string fault = DirectiveFault(original, text.bytes); !fault.empty()) {
      Refused(line, n, fault);
      return;
    }
    // Has to return before the store below, since into_ is null whenever texts_ is given.
    if (texts_ != nullptr) {
      (*texts_)[static_cast<std::size_t>(n)] = text.bytes;
      taken_[n] = {line, text.bytes};
      ++result_.textsTaken;
      return;
    }
    const std::size_t room = model::EntryRoom(table_, n);
    // A text that fills the room exactly is accepted: with room for 20 bytes, 20 go in and 21 are
    // refused whole, never cut.
    if (text.bytes.size() > room) {
      Refused(line, n,
              "its text has " + std::to_string(text.bytes.size()) +
                  " bytes; the entry has room for " + std::to_string(room));
      return;
    }
    model::StoreEntry(*into_, n, text.bytes);
    // A later message for the same entry replaces this record as it replaces the text, so the
    // sharing check sees the last one.
    taken_[n] = {line, text.bytes};
    ++result_.textsTaken;
  }

  const model::EntryTable& table_;
  const model::CharacterMap& map_;
  model::EntryTable* into_;
  std::vector<std::string>* texts_;
  // The index is the entry number.
  std::vector<Original> originals_;  // of the message entries
  struct Taken {
    int line = 0;
    std::string bytes;
  };
  std::map<int, Taken> taken_;  // the entries given a text, with the line that gave it
  CatalogImport result_;
};

std::string Counted(std::size_t count, const std::string& one, const std::string& many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

CatalogImport ImportCatalog(const PoCatalog& catalog, model::EntryTable& table,
                            const model::CharacterMap& map) {
  // The same table is read and written here, which is why the originals are copied before the
  // first store.
  return CatalogTaking(table, map, &table, nullptr).Run(catalog);
}

CatalogTexts TranslatedTexts(const PoCatalog& catalog, const model::EntryTable& base,
                             const model::CharacterMap& map) {
  CatalogTexts result;
  result.report = CatalogTaking(base, map, nullptr, &result.texts).Run(catalog);
  return result;
}

std::vector<std::string> CatalogImportReportLines(const CatalogImport& result,
                                                  const std::string& catalogName) {
  std::vector<std::string> lines;
  for (const model::LineNote& note : result.refused) {
    lines.push_back(catalogName + ":" + std::to_string(note.line) + ": entry " +
                    std::to_string(note.entry) + " (" + note.description +
                    "): refused: " + note.text);
  }
  for (const model::LineNote& note : result.unmatched) {
    lines.push_back(catalogName + ":" + std::to_string(note.line) + ": not matched: " + note.text);
  }
  for (const model::LineNote& note : result.fuzzy) {
    lines.push_back(catalogName + ":" + std::to_string(note.line) +
                    ": fuzzy, left out: " + note.text);
  }
  for (const model::LineNote& note : result.shared) {
    lines.push_back(catalogName + ":" + std::to_string(note.line) + ": entry " +
                    std::to_string(note.entry) + " (" + note.description + ") " + note.text);
  }
  // Written even when nothing else was reported. Entries with a shared original are already among
  // those taken, so they get no count of their own.
  lines.push_back(Counted(static_cast<std::size_t>(result.textsTaken), "text", "texts") +
                  " taken, " + std::to_string(result.refused.size()) + " refused, " +
                  std::to_string(result.unmatched.size()) + " not matched, " +
                  std::to_string(result.fuzzy.size()) + " fuzzy, " +
                  std::to_string(result.untranslated) + " untranslated");
  return lines;
}

}  // namespace catalog
