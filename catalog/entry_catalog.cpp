/*
 * Turns an entry table into a gettext catalog held in memory: a header message, then one message
 * for each entry below the cheats. MakeEntryCatalog drives the work; for every entry it derives
 * the description and the visible original and hands them to the helpers that build the comments
 * and the msgstr. Whether the original is a c-format text is decided once per entry, and that
 * answer governs the msgid, the msgstr and the flag alike. Translation also writes to the result
 * being built, noting there the changed texts it has to leave out.
 */
#include "catalog/entry_catalog.h"

#include <algorithm>
#include <utility>

#include "catalog/mapped_text.h"
#include "model/entry_description.h"
#include "model/entry_store.h"
#include "model/entry_text.h"
#include "model/game_targets.h"
#include "model/printf_items.h"
#include "patch/bex_mnemonics.h"
#include "patch/port_rules.h"

namespace catalog {
namespace {

std::string HeaderText(const model::EntryTable& base, const CatalogHeading& heading,
                       bool translation) {
  // A template keeps gettext's placeholders, which msginit fills in; a translation made from
  // a table has no translator or language to name.
  const std::string fields[][2] = {
      {"Project-Id-Version", base.version.Text()},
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
  // Every field ends in a line break, the last one too; PoCatalog::HeaderField splits the text on
  // these breaks.
  for (const auto& [name, value] : fields) text += name + ": " + value + "\n";
  return text;
}

// The id and the context stay unset, which is how PoMessage::IsHeader recognises the message.
PoMessage Header(const EntryCatalogRequest& request) {
  const bool translation = request.translated != nullptr;
  PoMessage header;
  header.translatorComments.push_back("The texts of " + request.base->version.Text() +
                                      (translation ? ", translated." : ", to translate."));
  // xgettext marks a template's header fuzzy as well, since its placeholders are still to be
  // filled in.
  if (!translation) header.flags.push_back("fuzzy");
  header.translations.push_back(HeaderText(*request.base, request.heading, translation));
  return header;
}

// "A", "A and B", "A, B and C".
std::string JoinedTitles(const std::vector<std::string_view>& titles) {
  std::string text;
  for (std::size_t i = 0; i < titles.size(); ++i) {
    // The first title is tested before the last, so a lone title gets no "and". With three titles
    // the separators are nothing, ", " and " and ".
    text += (i == 0 ? "" : i + 1 == titles.size() ? " and " : ", ") + std::string(titles[i]);
  }
  return text;
}

// Every target's limit for a replacement of the original, in one line, the targets of one
// limit together: a comment, since gettext's tools and editors drop or ignore a length flag.
std::string RoomComment(std::size_t room, std::string_view original) {
  struct Group {
    model::LengthRule rule;
    std::vector<std::string_view> titles;
  };
  std::vector<Group> groups;
  for (const model::GameTarget& target : model::kGameTargets) {
    // An empty original is no Text block's: only the executable's own slot holds a text for it.
    if (original.empty() && target.textBlockLength != model::LengthRule::kSlot) continue;
    // Groups are looked up by their rule, so they stand in the order in which kGameTargets first
    // names each rule, and so do the parts of the comment.
    const auto same = std::ranges::find(groups, target.textBlockLength, &Group::rule);
    if (same != groups.end()) {
      same->titles.push_back(target.title);
    } else {
      groups.push_back({target.textBlockLength, {target.title}});
    }
  }
  std::string text = "room:";
  for (const Group& group : groups) {
    // "room:" is 5 characters long, so a longer text already holds a group and needs a comma
    // before the next.
    text += text.size() > 5 ? ", " : " ";
    switch (group.rule) {
      case model::LengthRule::kSlot:
        // The only limit that depends on the entry's place in the executable and not on its text,
        // so it alone uses the room passed in.
        text += std::to_string(room) + " bytes in the executable";
        break;
      case model::LengthRule::kOriginalRounded:
        text += std::to_string(patch::PortTextLimit(original.size())) + " characters in " +
                JoinedTitles(group.titles) + "'s patches";
        break;
      case model::LengthRule::kAny:
        text += "any length in " + JoinedTitles(group.titles);
        break;
    }
  }
  return text;
}

std::vector<std::string> Comments(const std::string& description, int entry, std::size_t room,
                                  std::string_view original, const std::optional<WidthNote>& width,
                                  const std::string& versionText) {
  std::vector<std::string> comments{description,
                                    "entry " + std::to_string(entry) + " of " + versionText};
  // An entry without a BEX mnemonic gets no such line, rather than one with nothing after the
  // colon.
  if (const std::string mnemonic = patch::MnemonicForDescription(description); !mnemonic.empty()) {
    comments.push_back("BEX mnemonic: " + mnemonic);
  }
  comments.push_back(RoomComment(room, original));
  if (width) {
    comments.push_back("width: each line at most " + std::to_string(width->limitPx) +
                       " pixels (the original's widest: " + std::to_string(width->widestPx) + ")");
  }
  return comments;
}

// Where another message entry has the same original text, a comment naming it: a patch
// replaces that text once for both, so the two need one translation.
std::vector<std::string> SharedOriginalComments(const model::EntryTable& base, int n,
                                                const std::string& original) {
  std::vector<std::string> comments;
  if (original.empty()) return comments;
  // The same bound as MakeEntryCatalog's loop, so an entry named here has a message of its own in
  // the catalog.
  const int messageEntries = std::min<int>(base.firstCheatEntry, base.entryCount);
  for (int m = 0; m < messageEntries; ++m) {
    // Only the visible texts are compared, so entries that differ elsewhere in their stored text
    // still count as sharing. The comments are mutual: if entries 3, 8 and 9 share a text, the
    // message of 3 names 8 and 9, and that of 8 names 3 and 9.
    if (m == n || model::SplitEntryText(base.texts[m]).visibleText != original) continue;
    comments.push_back("shares its original text with entry " + std::to_string(m) + " (" +
                       model::EntryDescription(base.version.Row(), m) +
                       "): a patch changes it once for both, so translate the two alike");
  }
  return comments;
}

// The msgstr of entry n: the translation's text where it changes the original, else empty.
std::string Translation(const EntryCatalogRequest& request, int n, const std::string& original,
                        bool cFormat, EntryCatalog& result) {
  // The translation may hold fewer texts than base has entries; those past its end stay
  // untranslated, without a note.
  if (!request.translated || static_cast<std::size_t>(n) >= request.translated->size()) return {};
  const std::string& stored = (*request.translated)[n];
  if (stored.empty()) return {};
  const std::string changed = model::SplitEntryText(stored).visibleText;
  if (changed == original) return {};
  const std::string description = model::EntryDescription(request.base->version.Row(), n);
  // The stored text is not empty but its visible part is, so this is a real change that a msgstr
  // cannot express; it is noted instead of being dropped silently.
  if (changed.empty()) {
    result.leftOut.push_back(
        {n, description, "an empty text is no translation: a catalog reads it as untranslated"});
    return {};
  }
  // The directives are kept according to the original's format, not the changed text's, so that
  // msgid and msgstr are converted by one rule.
  const TextOfBytes text = Utf8OfBytes(changed, *request.map, cFormat);
  if (text.unmapped) {
    // The cast keeps a high byte positive where char is signed: 0xE9 is reported as 233, not -23.
    // The text converted up to that byte is discarded, so no partial translation gets into the
    // catalog.
    result.leftOut.push_back(
        {n, description,
         "byte " + std::to_string(static_cast<unsigned char>(changed[*text.unmapped])) +
             " has no character in map " + request.map->Name()});
    return {};
  }
  return text.text;
}

}  // namespace

// The request's base and map must not be null; translated may be. The header goes in first, so
// entry n's message is messages[n + 1].
EntryCatalog MakeEntryCatalog(const EntryCatalogRequest& request) {
  const model::EntryTable& base = *request.base;
  EntryCatalog result;
  result.catalog.messages.push_back(Header(request));
  const int messageEntries = std::min<int>(base.firstCheatEntry, base.entryCount);
  // A version's descriptions differ from each other, so no two messages have one context.
  for (int n = 0; n < messageEntries; ++n) {
    const std::string description = model::EntryDescription(base.version.Row(), n);
    const std::string original = model::SplitEntryText(base.texts[n]).visibleText;
    PoMessage message;
    const bool cFormat = model::IsCFormat(original);
    std::optional<WidthNote> width;
    // An entry beyond the measured widths has no width comment.
    if (static_cast<std::size_t>(n) < request.widths.size()) width = request.widths[n];
    message.extractedComments =
        Comments(description, n, model::EntryRoom(base, n), original, width, base.version.Text());
    for (std::string& comment : SharedOriginalComments(base, n, original)) {
      message.extractedComments.push_back(std::move(comment));
    }
    if (cFormat) message.flags.push_back("c-format");
    message.context = description;
    message.id = Utf8OfBytes(original, model::CharacterMap::Default(), cFormat).text;
    // A string is added even when it is empty, so front() below is valid and the message has a
    // msgstr.
    message.translations.push_back(Translation(request, n, original, cFormat, result));
    if (!message.translations.front().empty()) ++result.translatedMessages;
    result.catalog.messages.push_back(std::move(message));
  }
  return result;
}

}  // namespace catalog
