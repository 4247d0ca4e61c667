/*
 * Answers questions about a catalog in memory: a message's flags, which message is the header, and
 * the header's fields.
 */
#include "catalog/po_catalog.h"

#include <algorithm>

#include "model/text_line.h"

namespace catalog {

bool PoMessage::HasFlag(std::string_view flag) const {
  return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

bool PoMessage::IsHeader() const {
  // An empty msgctxt is still a context; only an absent one makes a header.
  return id.empty() && !context && !obsolete;
}

const PoMessage* PoCatalog::Header() const {
  auto header = std::find_if(messages.begin(), messages.end(),
                             [](const PoMessage& message) { return message.IsHeader(); });
  // The pointer leads into messages and holds only until that vector changes.
  return header == messages.end() ? nullptr : &*header;
}

// Field names are matched exactly, as gettext's tools match them.
std::optional<std::string> PoCatalog::HeaderField(std::string_view name) const {
  const PoMessage* header = Header();
  if (!header || header->translations.empty()) return std::nullopt;
  std::string_view rest = header->translations.front();
  while (!rest.empty()) {
    std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    // Without the test, npos + 1 would wrap to 0 and the last line would be read forever.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    std::size_t colon = line.find(':');
    // Only the first colon divides the line, so a value such as a time keeps its own.
    if (colon != std::string_view::npos && line.substr(0, colon) == name) {
      return std::string(model::TrimmedLine(line.substr(colon + 1)));
    }
  }
  return std::nullopt;
}

}  // namespace catalog
