/*
 * Compares two catalogs message by message and puts the first mismatch into words. The message
 * counts are compared first, which lets the loop index both lists with one counter. Each pair of
 * fields goes through a template that yields an empty text for equal values and otherwise renders
 * both through the overload for their type.
 */
#include "support/po_messages.h"

#include <optional>
#include <vector>

namespace support {
namespace {

std::string Shown(const std::string& text) {
  return "\"" + text + "\"";
}

std::string Shown(const std::optional<std::string>& text) {
  return text ? Shown(*text) : std::string("none");
}

// The size test holds only once something follows the opening brace, so two texts get one
// separator and an empty list shows as {}.
std::string Shown(const std::vector<std::string>& texts) {
  std::string shown = "{";
  for (const std::string& text : texts) shown += (shown.size() > 1 ? ", " : "") + Shown(text);
  return shown + "}";
}

std::string Shown(bool value) {
  return value ? "true" : "false";
}

template <typename Value>
std::string FieldDiffers(const char* field, const Value& expected, const Value& actual) {
  if (expected == actual) return {};
  return std::string(field) + " is " + Shown(actual) + ", not " + Shown(expected);
}

}  // namespace

std::string PoMessagesDiffer(const catalog::PoCatalog& expected, const catalog::PoCatalog& actual) {
  if (expected.messages.size() != actual.messages.size()) {
    return std::to_string(actual.messages.size()) + " messages, not " +
           std::to_string(expected.messages.size());
  }
  for (std::size_t i = 0; i < expected.messages.size(); ++i) {
    const catalog::PoMessage& e = expected.messages[i];
    const catalog::PoMessage& a = actual.messages[i];
    // The whole list is built before the loop looks at it, so all ten fields of a message are
    // compared even when the first differs; the order here decides which difference is reported.
    for (const std::string& difference :
         {FieldDiffers("translator comments", e.translatorComments, a.translatorComments),
          FieldDiffers("extracted comments", e.extractedComments, a.extractedComments),
          FieldDiffers("references", e.references, a.references),
          FieldDiffers("flags", e.flags, a.flags), FieldDiffers("previous", e.previous, a.previous),
          FieldDiffers("context", e.context, a.context), FieldDiffers("id", e.id, a.id),
          FieldDiffers("plural id", e.idPlural, a.idPlural),
          FieldDiffers("translations", e.translations, a.translations),
          FieldDiffers("obsolete", e.obsolete, a.obsolete)}) {
      if (!difference.empty()) return "message " + std::to_string(i) + ": " + difference;
    }
  }
  return {};
}

}  // namespace support
