#include "model/printf_items.h"

namespace model {
namespace {

bool OneOf(char c, std::string_view set) {
  return set.find(c) != std::string_view::npos;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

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
    at += length > 0 ? length : 1;
  }
  return marked;
}

bool ContinuesPrintfItem(std::string_view before, char c) {
  // The '%' that starts the directive: the last one, unless "%%" pairs it with the one before.
  std::size_t start = before.size();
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
    if (!OneOf(b, "-+ #0'*.hlLqjzt") && !IsDigit(b)) return false;
  }
  if (begun.empty() && c == '%') return true;
  return OneOf(c, "-+ #0'*.hlLqjzt") || IsDigit(c) || OneOf(c, "diouxXeEfFgGaAcspn");
}

}  // namespace model
