/*
 * Builds a PO file's text in one string, to which each function appends. WritePo puts the header
 * first and a blank line between messages; WriteMessage writes a message's comments before its
 * keywords, the order the reader requires. Strings are escaped by PoEscaped, while comments go out
 * as they are, split at their line breaks.
 */
#include "catalog/po_writer.h"

#include <string_view>

#include "catalog/po_string.h"

namespace catalog {

namespace {

// A comment line "#<mark> text" for each line of the text; "#<mark>" alone for an empty one.
void WriteComment(std::string& out, std::string_view mark, std::string_view text) {
  while (true) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    out += '#';
    out += mark;
    if (!line.empty()) {
      out += ' ';
      out += line;
    }
    out += '\n';
    if (end == std::string_view::npos) return;
    // A text that ends in \n leaves an empty rest, which gives one more line with the mark alone.
    text.remove_prefix(end + 1);
  }
}

// `keyword "text"`; a text with a line break before its end as gettext writes it: an empty
// first string, then one line per piece, each ending at its \n. Long lines are not wrapped.
void WriteString(std::string& out, std::string_view prefix, std::string_view keyword,
                 std::string_view text) {
  out += prefix;
  out += keyword;
  std::size_t firstBreak = text.find('\n');
  // A break only at the very end needs no splitting: "a\n" stays on the keyword's line, while
  // "a\nb" becomes "", "a\n" and "b".
  if (firstBreak == std::string_view::npos || firstBreak + 1 == text.size()) {
    out += " \"" + PoEscaped(text) + "\"\n";
    return;
  }
  out += " \"\"\n";
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
    // Every piece needs the prefix, as the reader refuses an obsolete message with a line that
    // lacks its #~.
    out += prefix;
    out += '"' + PoEscaped(text.substr(0, length)) + "\"\n";
    text.remove_prefix(length);
  }
}

void WriteMessage(std::string& out, const PoMessage& message) {
  for (const std::string& comment : message.translatorComments) WriteComment(out, "", comment);
  for (const std::string& comment : message.extractedComments) WriteComment(out, ".", comment);
  for (const std::string& reference : message.references) WriteComment(out, ":", reference);
  if (!message.flags.empty()) {
    std::string flags;
    for (const std::string& flag : message.flags) {
      if (!flags.empty()) flags += ", ";
      flags += flag;
    }
    WriteComment(out, ",", flags);
  }
  std::string_view previousMark = message.obsolete ? "~|" : "|";
  for (const std::string& previous : message.previous) WriteComment(out, previousMark, previous);

  std::string_view prefix = message.obsolete ? "#~ " : "";
  if (message.context) WriteString(out, prefix, "msgctxt", *message.context);
  WriteString(out, prefix, "msgid", message.id);
  if (message.idPlural) {
    WriteString(out, prefix, "msgid_plural", *message.idPlural);
    // The reader refuses msgid_plural without msgstr[0], so a message with no translations gets an
    // empty one.
    if (message.translations.empty()) WriteString(out, prefix, "msgstr[0]", "");
    for (std::size_t form = 0; form < message.translations.size(); ++form) {
      WriteString(out, prefix, "msgstr[" + std::to_string(form) + "]", message.translations[form]);
    }
  } else {
    WriteString(out, prefix, "msgstr",
                message.translations.empty() ? std::string_view() : message.translations[0]);
  }
}

}  // namespace

std::string WritePo(const PoCatalog& catalog) {
  std::string out;
  const PoMessage* header = catalog.Header();
  if (header) WriteMessage(out, *header);
  for (const PoMessage& message : catalog.messages) {
    // Compares addresses, so the loop must take messages by reference; a copy would never match,
    // and the header would be written twice.
    if (&message == header) continue;
    if (!out.empty()) out += '\n';
    WriteMessage(out, message);
  }
  return out;
}

}  // namespace catalog
