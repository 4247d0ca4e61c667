/*
 * Finds printf directives by going from one '%' to the next, and compares those of two texts.
 * PrintfItemLength is the parser that extraction, marking, the c-format test and the stray check
 * share: they step over the length it returns, and a 0 makes them skip, refuse or report that '%'.
 * PrintfFault looks for a stray '%' first, then compares the argument directives of both texts
 * under the chosen rule. ContinuesPrintfItem scans for itself, because it judges a directive still
 * being typed, such as "%5", for which the parser returns 0.
 */
#include "model/printf_items.h"

namespace model {
namespace {

bool OneOf(char c, std::string_view set) {
  return set.find(c) != std::string_view::npos;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The argument types a directive takes, in order, as msgfmt tells them apart: a '*' width or
// precision takes an int, the conversion its own type sized by its length modifier.
std::vector<std::string> ArgumentTypes(std::string_view item) {
  std::vector<std::string> types;
  std::string size;
  // Runs between the '%' and the conversion letter. 'q' is stored as "ll", so "%qd" and "%lld"
  // both give "intll", while "%ld" gives "intl" and does not match "%d".
  for (std::size_t i = 1; i + 1 < item.size(); ++i) {
    if (item[i] == '*') types.emplace_back("int");
    if (OneOf(item[i], "hlLqjzt"))
      size += item[i] == 'q' ? std::string("ll") : std::string(1, item[i]);
  }
  const char conversion = item.back();
  std::string type;
  if (OneOf(conversion, "di")) {
    type = "int" + size;
  } else if (OneOf(conversion, "ouxX")) {
    type = "unsigned" + size;
  } else if (OneOf(conversion, "eEfFgGaA")) {
    type = "double" + size;
  } else if (conversion == 'c') {
    type = "char" + size;
  } else if (conversion == 's') {
    type = "string" + size;
  } else if (conversion == 'p') {
    type = "pointer";
  } else {
    type = "count" + size;
  }
  types.push_back(type);
  return types;
}

// Chocolate Doom's class of a directive: its conversion letter's alone.
char PortArgumentClass(std::string_view item) {
  // The item must not be empty; those from PrintfArguments hold at least a '%' and a letter.
  const char conversion = item.back();
  if (OneOf(conversion, "diouxX")) return 'i';
  if (OneOf(conversion, "eEfFgGaA")) return 'f';
  return conversion;  // c, s, p, n
}

bool PortTakes(std::string_view original, std::string_view replacement) {
  const char was = PortArgumentClass(original);
  const char is = PortArgumentClass(replacement);
  // The exceptions work one way: "%d" may replace "%c", but "%c" may not replace "%d".
  return was == is || (was == 'c' && is == 'i') || (was == 's' && is == 'p');
}

bool SameArguments(const std::vector<std::string>& original, const std::vector<std::string>& text,
                   FormatComparison comparison) {
  if (comparison == FormatComparison::kChocolateDoom) {
    // Besides refusing extra arguments, this keeps original[i] in range in the loop below.
    if (text.size() > original.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (!PortTakes(original[i], text[i])) return false;
    }
    return true;
  }
  // Types are compared as flat lists because a '*' makes one directive take two arguments: "%*d"
  // gives int, int.
  std::vector<std::string> wanted;
  std::vector<std::string> given;
  for (const std::string& item : original) {
    for (std::string& type : ArgumentTypes(item)) wanted.push_back(std::move(type));
  }
  for (const std::string& item : text) {
    for (std::string& type : ArgumentTypes(item)) given.push_back(std::move(type));
  }
  return wanted == given;
}

std::string Listed(const std::vector<std::string>& items) {
  if (items.empty()) return "no directive";
  std::string listed;
  for (const std::string& item : items) listed += (listed.empty() ? "" : " ") + item;
  return listed;
}

}  // namespace

// For "%-3d" the index passes the flag and the digit, stops at the 'd' in place 3 and the result
// is 4. A text that ends before a conversion letter, such as "%5", gives 0.
std::size_t PrintfItemLength(std::string_view text, std::size_t at) {
  if (at >= text.size() || text[at] != '%') return 0;
  std::size_t i = at + 1;
  if (i < text.size() && text[i] == '%') return 2;
  while (i < text.size() && OneOf(text[i], "-+ #0'")) ++i;
  if (i < text.size() && text[i] == '*') {
    ++i;
  } else {
    while (i < text.size() && IsDigit(text[i])) ++i;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    if (i < text.size() && text[i] == '*') {
      ++i;
    } else {
      while (i < text.size() && IsDigit(text[i])) ++i;
    }
  }
  // Length modifiers, the doubled ones (hh, ll) among them.
  for (int kept = 0; kept < 2 && i < text.size() && OneOf(text[i], "hlLqjzt"); ++kept) {
    // Only h and l may come twice, and only as the same letter: "%lld" passes, but "%hld" stops
    // after the h, finds an l where the conversion should be and gives 0.
    const bool doubles = text[i] == 'h' || text[i] == 'l';
    ++i;
    if (!doubles) break;
    if (i >= text.size() || text[i] != text[i - 1]) break;
  }
  if (i < text.size() && OneOf(text[i], "diouxXeEfFgGaAcspn")) return i + 1 - at;
  return 0;
}

std::vector<std::string> PrintfItems(std::string_view text) {
  std::vector<std::string> items;
  for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at)) {
    const std::size_t length = PrintfItemLength(text, at);
    if (length == 0) {
      // Moves one byte only, so a directive right behind a stray '%' is still found: "% %d" yields
      // "%d".
      ++at;
      continue;
    }
    items.emplace_back(text.substr(at, length));
    at += length;
  }
  return items;
}

bool IsCFormat(std::string_view text) {
  bool formats = false;
  for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at)) {
    const std::size_t length = PrintfItemLength(text, at);
    // One stray '%' decides against the whole text, even after a plain directive: "%d of 5%" is no
    // format.
    if (length == 0) return false;
    // Only a plain %s or %d: a "100% sure" reads as the directive "% s" but is no format.
    const std::string_view item = text.substr(at, length);
    formats = formats || item == "%s" || item == "%d";
    at += length;
  }
  return formats;
}

std::vector<bool> PrintfItemBytes(std::string_view text) {
  std::vector<bool> marked(text.size(), false);
  for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at)) {
    const std::size_t length = PrintfItemLength(text, at);
    for (std::size_t i = at; i < at + length; ++i) marked[i] = true;
    // A stray '%' has length 0, so without the step of 1 the search would find the same place
    // forever.
    at += length > 0 ? length : 1;
  }
  return marked;
}

bool ContinuesPrintfItem(std::string_view before, char c) {
  // The '%' that starts the directive: the last one, unless "%%" pairs it with the one before.
  std::size_t start = before.size();
  // Pairs are taken from the left: in "%%%" the first two form a whole directive and the third
  // starts a new one.
  for (std::size_t at = 0; at < before.size(); ++at) {
    if (before[at] != '%') continue;
    if (at + 1 < before.size() && before[at + 1] == '%') {
      ++at;  // "%%" is a whole directive
      continue;
    }
    start = at;
  }
  if (start == before.size()) return false;
  const std::string_view begun = before.substr(start + 1);
  for (const char b : begun) {
    // A conversion letter in the begun part means the directive is already complete, so nothing
    // typed after "%d" continues it.
    if (!OneOf(b, "-+ #0'*.hlLqjzt") && !IsDigit(b)) return false;
  }
  if (begun.empty() && c == '%') return true;
  return OneOf(c, "-+ #0'*.hlLqjzt") || IsDigit(c) || OneOf(c, "diouxXeEfFgGaAcspn");
}

std::size_t StrayPercent(std::string_view text) {
  for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at)) {
    const std::size_t length = PrintfItemLength(text, at);
    if (length == 0) return at;
    at += length;
  }
  return std::string_view::npos;
}

std::vector<std::string> PrintfArguments(std::string_view text) {
  std::vector<std::string> arguments = PrintfItems(text);
  // "%%" takes no argument, so a text may hold more or fewer of them than its original.
  std::erase(arguments, "%%");
  return arguments;
}

std::string PrintfFault(std::string_view original, std::string_view text,
                        FormatComparison comparison) {
  // This has to come before the comparison, since PrintfItems passes over stray '%' signs and the
  // lists could still match. The position is a byte index from 0, reported from 1: "abc%" names
  // character 4.
  if (const std::size_t stray = StrayPercent(text); stray != std::string_view::npos) {
    return "the '%' at character " + std::to_string(stray + 1) +
           " starts no printf directive (a per cent sign is written %%)";
  }
  const std::vector<std::string> wanted = PrintfArguments(original);
  const std::vector<std::string> given = PrintfArguments(text);
  if (SameArguments(wanted, given, comparison)) return {};
  return "its printf directives differ from the original's: it has " + Listed(given) +
         ", the original " + Listed(wanted);
}

}  // namespace model
