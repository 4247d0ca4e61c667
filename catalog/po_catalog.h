#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace catalog {

// One message of a gettext PO file, its strings unescaped (UTF-8) and its comments as written.
struct PoMessage {
  std::vector<std::string> translatorComments;  // "# text" lines, the text after "# " (or "#")
  std::vector<std::string> extractedComments;   // "#. text" lines
  std::vector<std::string> references;          // "#: a b" lines, as whole lines' text
  std::vector<std::string> flags;               // "#, fuzzy, c-format": each flag
  std::vector<std::string> previous;            // "#| ..." lines' text, kept as they are
  std::optional<std::string> context;           // msgctxt
  std::string id;                               // msgid
  std::optional<std::string> idPlural;          // msgid_plural
  std::vector<std::string> translations;        // msgstr, or msgstr[0], msgstr[1], ...
  bool obsolete = false;                        // a "#~" message
  int line = 0;             // line (from 1) of its msgctxt, or of its msgid without one
  int translationLine = 0;  // line of its (first) msgstr

  bool HasFlag(std::string_view flag) const;
  // The catalog's header entry: an empty id, no context, not obsolete.
  bool IsHeader() const;
};

struct PoCatalog {
  std::vector<PoMessage> messages;  // in file order; the header (if any) among them, first

  const PoMessage* Header() const;
  // A header field's value ("Content-Type" -> "text/plain; charset=UTF-8"); none if absent.
  std::optional<std::string> HeaderField(std::string_view name) const;
};

// What ReadPo found: the catalog, or the fault and its line.
struct PoReading {
  std::optional<PoCatalog> catalog;  // none on a fault
  std::string error;                 // what is wrong, without the line
  int errorLine = 0;
};

}  // namespace catalog
