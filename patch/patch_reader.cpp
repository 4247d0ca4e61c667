#include "patch/patch_reader.h"

#include <array>
#include <cstdint>

#include "patch/ascii_case.h"
#include "patch/patch_format.h"

namespace patch {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kHeaderStart = "Patch File for DeHackEd";
// The DeHackEd sections that hold nothing of ours; a first word in brackets is a BEX section.
constexpr std::array<std::string_view, 8> kOtherSections = {
    "Thing", "Frame", "Pointer", "Sound", "Ammo", "Weapon", "Misc", "Sprite",
};
// Far more than any file holds, so that adding two lengths cannot overflow.
constexpr int64_t kLengthCeiling = int64_t{1} << 40;

std::string WithLineFeeds(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    text.push_back(bytes[i]);
  }
  return text;
}

std::string_view FirstWord(std::string_view line) {
  std::size_t end = 0;
  while (end < line.size() && !IsPortSpace(line[end])) ++end;
  return line.substr(0, end);
}

bool IsBlank(std::string_view line) {
  return TrimPortSpace(line).empty();
}

// One number as C's %i reads it: blanks, a sign, then 0x and hex digits, 0 and octal digits,
// or decimal digits.
std::optional<int64_t> ReadNumber(std::string_view text, std::size_t& at) {
  while (at < text.size() && IsPortSpace(text[at])) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
  int base = 10;
  if (at + 1 < text.size() && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X')) {
    base = 16;
    at += 2;
  } else if (at < text.size() && text[at] == '0') {
    base = 8;
  }
  int64_t value = 0;
  std::size_t digits = 0;
  for (; at < text.size(); ++at, ++digits) {
    const char c = text[at];
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0 || digit >= base) break;
    value = std::min(value * base + digit, kLengthCeiling);
  }
  if (digits == 0) return std::nullopt;
  return negative ? -value : value;
}

Assignment SplitAssignment(int line, std::string_view text) {
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return Assignment{line, std::string(text), {}, false};
  return Assignment{line, std::string(TrimPortSpace(text.substr(0, equals))),
                    std::string(TrimPortSpace(text.substr(equals + 1)))};
}

enum class Section { kNone, kTextRest, kCheat, kStrings, kOther, kOtherBex };

class PatchParse {
 public:
  explicit PatchParse(std::string text) : text_(std::move(text)) {}

  std::optional<PatchContents> Run() {
    if (!StartsAsPatch()) return std::nullopt;
    Section current = Section::kNone;
    Section previousBex = Section::kNone;
    for (;;) {
      const std::size_t lineStart = at_;
      const int lineNumber = line_;
      std::optional<std::string> read = ReadLine(current == Section::kStrings);
      if (!read) break;
      std::string_view line = *read;
      while (!line.empty() && IsPortSpace(line.front())) line.remove_prefix(1);
      if (!line.empty() && line.front() == '#') continue;
      if (IsBlank(line)) {
        if (current == Section::kStrings || current == Section::kOtherBex)
          previousBex = current;
        else if (current != Section::kNone)
          previousBex = Section::kNone;
        current = Section::kNone;
        continue;
      }
      if (current != Section::kNone) {
        SectionLine(current, lineNumber, line);
        continue;
      }
      current = SectionStart(lineNumber, line);
      if (current == Section::kNone && previousBex != Section::kNone) {
        // As Boom's successors do: a BEX section goes on past an empty line.
        current = previousBex;
        previousBex = Section::kNone;
        at_ = lineStart;
        line_ = lineNumber;
      }
    }
    return std::move(contents_);
  }

 private:
  int Get() {
    if (at_ >= text_.size()) return -1;
    const char c = text_[at_++];
    if (c == '\n') ++line_;
    return static_cast<unsigned char>(c);
  }

  // One line as the ports read it; in a [STRINGS] section \n is a line break, a backslash at
  // the line end continues the value on the next line without its indentation, and a
  // backslash before any other character is dropped (as are code 0 bytes there).
  std::optional<std::string> ReadLine(bool extended) {
    if (at_ >= text_.size()) return std::nullopt;
    std::string line;
    bool continued = false;
    for (;;) {
      int c = Get();
      if (extended && c == '\\') {
        c = Get();
        if (c == 'n') {
          line.push_back('\n');
          continue;
        }
        if (c == '\n') {
          continued = true;
          continue;
        }
      }
      if (continued && c >= 0 && c != '\n' && IsPortSpace(static_cast<char>(c))) continue;
      continued = false;
      if (c < 0 || c == '\n') return line;
      if (extended && c == 0) continue;
      line.push_back(static_cast<char>(c));
    }
  }

  bool StartsAsPatch() {
    if (text_.substr(0, kByteOrderMark.size()) == kByteOrderMark) at_ = kByteOrderMark.size();
    const std::size_t start = at_;
    const std::optional<std::string> first = ReadLine(false);
    if (!first) return false;
    if (EqualIgnoringAsciiCase(first->substr(0, kHeaderStart.size()), kHeaderStart)) return true;
    // A BEX file may open with its first section and no header.
    at_ = start;
    line_ = 1;
    for (std::optional<std::string> line = ReadLine(false); line; line = ReadLine(false)) {
      const std::string_view trimmed = TrimPortSpace(*line);
      if (trimmed.empty() || trimmed.front() == '#') continue;
      at_ = start;
      line_ = 1;
      return trimmed.front() == '[';
    }
    return false;
  }

  Section SectionStart(int lineNumber, std::string_view line) {
    const std::string_view word = FirstWord(line);
    if (EqualIgnoringAsciiCase(word, kTextSection)) {
      ReadTextBlock(lineNumber, line.substr(word.size()));
      return Section::kTextRest;
    }
    if (EqualIgnoringAsciiCase(word, kCheatSection)) return Section::kCheat;
    if (EqualIgnoringAsciiCase(word, kStringsSection)) return Section::kStrings;
    if (!word.empty() && word.front() == '[') {
      ++contents_.skippedSections;
      return Section::kOtherBex;
    }
    for (const std::string_view other : kOtherSections) {
      if (EqualIgnoringAsciiCase(word, other)) {
        ++contents_.skippedSections;
        return Section::kOther;
      }
    }
    return Section::kNone;  // a line outside any section, such as "Doom version = 19"
  }

  void SectionLine(Section section, int lineNumber, std::string_view line) {
    if (section == Section::kStrings) {
      contents_.strings.push_back(SplitAssignment(lineNumber, line));
    } else if (section == Section::kCheat) {
      Assignment cheat = SplitAssignment(lineNumber, line);
      // The value ends at code 0 or 255, as the ports copy it.
      const std::size_t stop = cheat.value.find_first_of(std::string_view("\0\xFF", 2));
      if (stop != std::string::npos) {
        cheat.value = std::string(TrimPortSpace(std::string_view(cheat.value).substr(0, stop)));
      }
      contents_.cheats.push_back(std::move(cheat));
    }
  }

  // The two texts follow the header line's line end directly, counted in characters.
  void ReadTextBlock(int lineNumber, std::string_view lengths) {
    TextBlock block{lineNumber, {}, {}};
    std::size_t at = 0;
    const std::optional<int64_t> fromLength = ReadNumber(lengths, at);
    const std::optional<int64_t> toLength =
        fromLength ? ReadNumber(lengths, at) : std::optional<int64_t>();
    if (!toLength || *fromLength < 0 || *toLength < 0) {
      block.unreadableHeader = true;
      contents_.texts.push_back(std::move(block));
      return;
    }
    const bool complete =
        ReadCharacters(*fromLength, block.original) && ReadCharacters(*toLength, block.replacement);
    block.cutShort = !complete;
    contents_.texts.push_back(std::move(block));
  }

  // False when the file ends first; what there was is kept.
  bool ReadCharacters(int64_t count, std::string& into) {
    for (int64_t i = 0; i < count; ++i) {
      const int c = Get();
      if (c < 0) return false;
      into.push_back(static_cast<char>(c));
    }
    return true;
  }

  std::string text_;
  std::size_t at_ = 0;
  int line_ = 1;
  PatchContents contents_;
};

}  // namespace

std::optional<PatchContents> ReadPatch(std::string_view bytes) {
  return PatchParse(WithLineFeeds(bytes)).Run();
}

}  // namespace patch
