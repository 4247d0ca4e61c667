#include "patch/patch_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "patch/ascii_case.h"
#include "patch/patch_format.h"

namespace patch {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kHeaderStart = "Patch File for DeHackEd";
// The other section words of Chocolate Doom's DeHackEd list (which has no "Sprite"), and the
// BEX sections the Boom family reads; both hold nothing of ours. Any other first word, one in
// brackets too, starts nothing.
constexpr std::array<std::string_view, 7> kOtherSections = {
    "Thing", "Frame", "Pointer", "Sound", "Ammo", "Weapon", "Misc",
};
constexpr std::array<std::string_view, 6> kOtherBexSections = {
    "[PARS]", "[CODEPTR]", "[HELPER]", "[SPRITES]", "[SOUNDS]", "[MUSIC]",
};
constexpr std::string_view kIncludeWord = "INCLUDE";
constexpr std::string_view kNoTextWord = "NOTEXT";
// Far more than any file holds, so that adding two lengths cannot overflow.
constexpr int64_t kLengthCeiling = int64_t{1} << 40;

template <std::size_t N>
bool IsOneOf(std::string_view word, const std::array<std::string_view, N>& words) {
  for (const std::string_view one : words) {
    if (EqualIgnoringAsciiCase(word, one)) return true;
  }
  return false;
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

// The part of text from `from` to `to` without its port blanks, in text's own buffer.
std::string TrimmedPart(std::string text, std::size_t from, std::size_t to) {
  const std::string_view kept = TrimPortSpace(std::string_view(text).substr(from, to - from));
  const auto start = static_cast<std::size_t>(kept.data() - text.data());
  const std::size_t length = kept.size();
  text.resize(start + length);
  text.erase(0, start);
  return text;
}

// The larger side of "=" keeps the line's buffer, so that a long line is not held twice.
Assignment SplitAssignment(int line, std::string text) {
  const std::size_t equals = text.find('=');
  if (equals == std::string::npos) return Assignment{line, std::move(text), {}, false};
  const std::string_view whole = text;
  if (equals >= text.size() - equals) {
    std::string value(TrimPortSpace(whole.substr(equals + 1)));
    return Assignment{line, TrimmedPart(std::move(text), 0, equals), std::move(value)};
  }
  std::string name(TrimPortSpace(whole.substr(0, equals)));
  const std::size_t end = text.size();
  return Assignment{line, std::move(name), TrimmedPart(std::move(text), equals + 1, end)};
}

enum class Section { kNone, kTextRest, kCheat, kStrings, kOther, kOtherBex };

class PatchParse {
 public:
  explicit PatchParse(std::string_view text) : text_(text) {}

  std::optional<PatchContents> Run() {
    if (!StartsAsPatch()) return std::nullopt;
    Section current = Section::kNone;
    Section previousBex = Section::kNone;
    for (;;) {
      const std::size_t lineStart = at_;
      const int lineNumber = line_;
      std::optional<std::string> read = ReadLine(current == Section::kStrings);
      if (!read) break;
      std::string line = std::move(*read);
      std::size_t indent = 0;
      while (indent < line.size() && IsPortSpace(line[indent])) ++indent;
      line.erase(0, indent);
      if (!line.empty() && line.front() == '#') {
        NoteComment(lineNumber, line);
        continue;
      }
      if (IsBlank(line)) {
        if (current == Section::kStrings || current == Section::kOtherBex)
          previousBex = current;
        else if (current != Section::kNone)
          previousBex = Section::kNone;
        current = Section::kNone;
        continue;
      }
      if (current != Section::kNone) {
        SectionLine(current, lineNumber, std::move(line));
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
  // The next character as the ports read one: CRLF comes as LF, a lone CR as itself.
  int Get() {
    if (at_ >= text_.size()) return -1;
    if (text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n') ++at_;
    const char c = text_[at_++];
    if (c == '\n') ++line_;
    return static_cast<unsigned char>(c);
  }

  // One line as the ports read it, in every section without its code 0 bytes (so a line of
  // nothing else is empty); in a [STRINGS] section \n is a line break, a backslash at the line
  // end continues the value on the next line without its indentation, and a backslash before
  // any other character is dropped.
  std::optional<std::string> ReadLine(bool extended) {
    if (at_ >= text_.size()) return std::nullopt;
    std::string line;
    const std::size_t end = std::min(text_.find('\n', at_), text_.size());
    // A line with none of the bytes read specially (but a CR of its CRLF) is taken whole.
    std::string_view raw = text_.substr(at_, end - at_);
    if (end < text_.size() && !raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    if (raw.find('\r') == std::string_view::npos && raw.find('\0') == std::string_view::npos &&
        !(extended && raw.find('\\') != std::string_view::npos)) {
      at_ = end;
      if (at_ < text_.size()) {
        ++at_;
        ++line_;
      }
      return std::string(raw);
    }
    // Room for the raw line at once: a long line is not grown by doubling.
    line.reserve(end - at_);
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
      if (c == 0) continue;
      line.push_back(static_cast<char>(c));
    }
  }

  void NoteComment(int lineNumber, std::string_view line) {
    for (auto [word, first] :
         {std::pair{std::string_view("*allow-long-strings*"), &contents_.longStringsLine},
          std::pair{std::string_view("*allow-extended-strings*"),
                    &contents_.extendedStringsLine}}) {
      if (*first == 0 && line.find(word) != std::string_view::npos) *first = lineNumber;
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

  // As the ports find a section: its word first on the line, in any letter case.
  Section SectionStart(int lineNumber, std::string_view line) {
    const std::string_view word = FirstWord(line);
    if (EqualIgnoringAsciiCase(word, kTextSection)) {
      ReadTextBlock(lineNumber, word == kTextSection, line.substr(word.size()));
      return Section::kTextRest;
    }
    if (EqualIgnoringAsciiCase(word, kCheatSection)) return Section::kCheat;
    if (EqualIgnoringAsciiCase(word, kStringsSection)) return Section::kStrings;
    if (EqualIgnoringAsciiCase(word, kIncludeWord)) {
      contents_.includes.push_back(ReadInclude(lineNumber, line));
      return Section::kOther;
    }
    if (IsOneOf(word, kOtherBexSections)) {
      ++contents_.skippedSections;
      return Section::kOtherBex;
    }
    if (IsOneOf(word, kOtherSections)) {
      ++contents_.skippedSections;
      return Section::kOther;
    }
    return Section::kNone;  // a line outside any section, such as "Doom version = 19"
  }

  void SectionLine(Section section, int lineNumber, std::string line) {
    if (section == Section::kStrings) {
      contents_.strings.push_back(SplitAssignment(lineNumber, std::move(line)));
    } else if (section == Section::kCheat) {
      Assignment cheat = SplitAssignment(lineNumber, std::move(line));
      // The ports copy the trimmed value up to a code 255, blanks before it included.
      const std::size_t stop = cheat.value.find('\xFF');
      if (stop != std::string::npos) cheat.value.resize(stop);
      contents_.cheats.push_back(std::move(cheat));
    }
  }

  // As the Boom family reads "INCLUDE [NOTEXT] file": the words in this letter case, the file
  // name one word.
  static IncludeLine ReadInclude(int lineNumber, std::string_view line) {
    IncludeLine include{lineNumber, {}, false};
    std::string_view rest = line;
    bool read = false;
    if (FirstWord(rest) == kIncludeWord) {
      rest = TrimPortSpace(rest.substr(kIncludeWord.size()));
      include.noText = FirstWord(rest) == kNoTextWord;
      if (include.noText) rest = TrimPortSpace(rest.substr(kNoTextWord.size()));
      include.file = std::string(FirstWord(rest));
      read = !include.file.empty();
    }
    include.unreadable = !read;
    return include;
  }

  // The two texts follow the header line's line end directly, counted in characters. The ports
  // read the header with sscanf("Text %i %i"), so only "Text" in this letter case opens one.
  void ReadTextBlock(int lineNumber, bool headerWordRead, std::string_view lengths) {
    TextBlock block{lineNumber, {}, {}};
    if (!headerWordRead) {
      block.headerInOtherCase = true;
      contents_.texts.push_back(std::move(block));
      return;
    }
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
    // The ports keep both texts as C strings: each ends at its first code 0.
    for (std::string* text : {&block.original, &block.replacement}) {
      text->resize(std::min(text->size(), text->find('\0')));
    }
    contents_.texts.push_back(std::move(block));
  }

  // False when the file ends first; what there was is kept.
  bool ReadCharacters(int64_t count, std::string& into) {
    into.reserve(static_cast<std::size_t>(
        std::min<int64_t>(count, static_cast<int64_t>(text_.size() - at_))));
    while (count > 0) {
      // The bytes up to the next CR are characters each, taken at once; a CR goes by Get.
      const std::string_view rest =
          text_.substr(at_, static_cast<std::size_t>(std::min<int64_t>(
                                count, static_cast<int64_t>(text_.size() - at_))));
      const std::string_view run = rest.substr(0, rest.find('\r'));
      for (std::size_t lf = run.find('\n'); lf != std::string_view::npos;
           lf = run.find('\n', lf + 1)) {
        ++line_;
      }
      into.append(run);
      at_ += run.size();
      count -= static_cast<int64_t>(run.size());
      if (count == 0) break;
      const int c = Get();
      if (c < 0) return false;
      into.push_back(static_cast<char>(c));
      --count;
    }
    return true;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
  PatchContents contents_;
};

}  // namespace

std::optional<PatchContents> ReadPatch(std::string_view bytes) {
  return PatchParse(bytes).Run();
}

}  // namespace patch
