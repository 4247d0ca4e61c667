#include "catalog/entry_catalog.h"

#include <map>
#include <utility>

#include "catalog/mapped_text.h"
#include "catalog/printf_items.h"
#include "model/entry_description.h"
#include "model/entry_store.h"
#include "model/entry_text.h"
#include "patch/bex_mnemonics.h"

namespace catalog {
namespace {

std::string HeaderText(const model::EntryTable& base, const CatalogHeading& heading,
                       bool translation) {
  // A template keeps gettext's placeholders, which msginit fills in; a translation made from
  // a table has no translator or language to name.
  const std::string fields[][2] = {
      {"Project-Id-Version", base.versionText},
      {"Report-Msgid-Bugs-To", ""},
      {"POT-Creation-Date", heading.date},
      {"PO-Revision-Date", translation ? heading.date : "YEAR-MO-DA HO:MI+ZONE"},
      {"Last-Translator", translation ? "" : "FULL NAME <EMAIL@ADDRESS>"},
      {"Language-Team", translation ? "" : "LANGUAGE <LL@li.org>"},
      {"Language", ""},
      {"MIME-Version", "1.0"},
      {"Content-Type", "text/plain; charset=UTF-8"},
      {"Content-Transfer-Encoding", "8bit"},
      {"X-Generator", heading.generator},
  };
  std::string text;
  for (const auto& [name, value] : fields) text += name + ": " + value + "\n";
  return text;
}

PoMessage Header(const EntryCatalogRequest& request) {
  const bool translation = request.translated != nullptr;
  PoMessage header;
  header.translatorComments.push_back("The texts of " + request.base->versionText +
                                      (translation ? ", translated." : ", to translate."));
  if (!translation) header.flags.push_back("fuzzy");
  header.translations.push_back(HeaderText(*request.base, request.heading, translation));
  return header;
}

// The entries one message stands for, and what the comments say of them.
struct Gathered {
  std::vector<int> entries;
  std::size_t room = 0;  // the least of theirs
  std::optional<WidthNote> width;
  bool cFormat = false;
  std::optional<std::string> translation;
  int translatedBy = -1;
};

std::string EntryList(const std::vector<int>& entries, const std::string& versionText) {
  std::string text = entries.size() == 1 ? "entry " : "entries ";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    text += (i == 0 ? "" : ", ") + std::to_string(entries[i]);
  }
  return text + " of " + versionText;
}

std::vector<std::string> Comments(const std::string& description, const Gathered& gathered,
                                  const std::string& versionText) {
  std::vector<std::string> comments{description, EntryList(gathered.entries, versionText)};
  if (const std::string mnemonic = patch::MnemonicForDescription(description); !mnemonic.empty()) {
    comments.push_back("BEX mnemonic: " + mnemonic);
  }
  comments.push_back("room: " + std::to_string(gathered.room) + " bytes");
  if (gathered.width) {
    comments.push_back("width: each line at most " + std::to_string(gathered.width->limitPx) +
                       " pixels (the original's widest: " +
                       std::to_string(gathered.width->widestPx) + ")");
  }
  return comments;
}

}  // namespace

EntryCatalog MakeEntryCatalog(const EntryCatalogRequest& request) {
  const model::EntryTable& base = *request.base;
  EntryCatalog result;
  result.catalog.messages.push_back(Header(request));
  const int messageEntries = std::min<int>(base.firstCheatEntry, base.entryCount);

  // In the order of each message's first entry.
  std::vector<std::pair<std::string, std::string>> order;  // (description, msgid)
  std::map<std::pair<std::string, std::string>, Gathered> gathered;
  for (int n = 0; n < messageEntries; ++n) {
    const std::string description = model::EntryDescription(base.versionText, n);
    const std::string original = model::SplitEntryText(base.texts[n]).visibleText;
    const bool cFormat = IsCFormat(original);
    const std::string id =
        Utf8OfBytes(original, platform::CharacterMap::Default(), cFormat).text;
    auto [place, added] = gathered.try_emplace({description, id});
    Gathered& message = place->second;
    if (added) {
      order.push_back(place->first);
      message.room = model::EntryRoom(base, n);
      message.cFormat = cFormat;
    }
    message.entries.push_back(n);
    message.room = std::min(message.room, model::EntryRoom(base, n));
    if (static_cast<std::size_t>(n) < request.widths.size() && request.widths[n]) {
      message.width = request.widths[n];
    }
    if (!request.translated || static_cast<std::size_t>(n) >= request.translated->size()) continue;
    const std::string& stored = (*request.translated)[n];
    if (stored.empty()) continue;
    const std::string changed = model::SplitEntryText(stored).visibleText;
    if (changed == original) continue;
    const TextOfBytes text = Utf8OfBytes(changed, *request.map, cFormat);
    if (changed.empty()) {
      result.leftOut.push_back(
          {n, description, "an empty text is no translation: a catalog reads it as untranslated"});
    } else if (text.unmapped) {
      result.leftOut.push_back(
          {n, description,
           "byte " + std::to_string(static_cast<unsigned char>(changed[*text.unmapped])) +
               " has no character in map " + request.map->Name()});
    } else if (message.translation && *message.translation != text.text) {
      result.leftOut.push_back({n, description,
                                "its message is that of entry " +
                                    std::to_string(message.translatedBy) +
                                    ", which is translated otherwise"});
    } else {
      message.translation = text.text;
      message.translatedBy = n;
    }
  }

  for (const auto& key : order) {
    const Gathered& message = gathered.at(key);
    PoMessage po;
    po.extractedComments = Comments(key.first, message, base.versionText);
    if (message.cFormat) po.flags.push_back("c-format");
    po.context = key.first;
    po.id = key.second;
    po.translations.push_back(message.translation.value_or(std::string()));
    if (message.translation) ++result.translatedMessages;
    result.catalog.messages.push_back(std::move(po));
  }
  return result;
}

}  // namespace catalog
