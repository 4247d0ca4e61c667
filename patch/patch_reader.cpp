#include "patch/patch_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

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

// The two sides of "=", each without its port blanks; a line without "=" is its name whole.
AssignmentPiece SplitAssignment(int line, std::string_view text) {
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return AssignmentPiece{line, text, {}, false};
  return AssignmentPiece{line, TrimPortSpace(text.substr(0, equals)),
                         TrimPortSpace(text.substr(equals + 1))};
}

enum class Section { kNone, kTextRest, kCheat, kStrings, kOther, kOtherBex };

class PatchParse {
 public:
  // writable, where given, is text's own bytes: what is worked out of them is written over
  // those already read.
  explicit PatchParse(std::string_view text, char* writable = nullptr)
      : text_(text), writable_(writable) {}

  // Whether the bytes open as a patch; then the reading goes on from its first line to read.
  bool StartsAsPatch() {
    if (text_.substr(0, kByteOrderMark.size()) == kByteOrderMark) at_ = kByteOrderMark.size();
    const std::size_t start = at_;
    const std::optional<std::string_view> first = ReadLine(false, false);
    if (!first) return false;
    if (EqualIgnoringAsciiCase(first->substr(0, kHeaderStart.size()), kHeaderStart)) return true;
    // A BEX file may open with its first section and no header.
    at_ = start;
    line_ = 1;
    for (std::optional<std::string_view> line = ReadLine(false, false); line;
         line = ReadLine(false, false)) {
      const std::string_view trimmed = TrimPortSpace(*line);
      if (trimmed.empty() || trimmed.front() == '#') continue;
      at_ = start;
      line_ = 1;
      return trimmed.front() == '[';
    }
    return false;
  }

  // The rest of a patch that StartsAsPatch, each piece handed over as it is read.
  PatchSummary ReadPieces(PatchPieces& pieces) {
    pieces_ = &pieces;
    Section current = Section::kNone;
    Section previousBex = Section::kNone;
    for (;;) {
      const std::size_t lineStart = at_;
      const int lineNumber = line_;
      // A line inside a section is never read again, so it may be worked out in place.
      const std::optional<std::string_view> read =
          ReadLine(current == Section::kStrings, current != Section::kNone);
      if (!read) break;
      std::string_view line = *read;
      std::size_t indent = 0;
      while (indent < line.size() && IsPortSpace(line[indent])) ++indent;
      line.remove_prefix(indent);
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
    return summary_;
  }

 private:
  // Bytes worked out of the patch's: written over its own bytes from the place the reading
  // starts (they never get ahead of the bytes read), or into a buffer of the reader's.
  class Worked {
   public:
    Worked(char* inPlace, std::string* buffer) : first_(inPlace), next_(inPlace), buffer_(buffer) {}
    void Put(char c) {
      if (next_ != nullptr) {
        *next_++ = c;
      } else {
        buffer_->push_back(c);
      }
    }
    void Append(std::string_view run) {
      if (next_ != nullptr) {
        std::memmove(next_, run.data(), run.size());
        next_ += run.size();
      } else {
        buffer_->append(run);
      }
    }
    std::string_view View() const {
      return next_ != nullptr ? std::string_view(first_, static_cast<std::size_t>(next_ - first_))
                              : std::string_view(*buffer_);
    }

   private:
    char* first_;
    char* next_;
    std::string* buffer_;
  };

  Worked StartWorked(bool inPlace, std::string& buffer, std::size_t room) {
    if (inPlace && writable_ != nullptr) return Worked(writable_ + at_, nullptr);
    buffer.clear();
    buffer.reserve(room);
    return Worked(nullptr, &buffer);
  }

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
  // any other character is dropped. Valid until the next line is read (a line worked out in
  // place, to the end of the reading).
  std::optional<std::string_view> ReadLine(bool extended, bool inPlace) {
    if (at_ >= text_.size()) return std::nullopt;
    const std::size_t end = std::min(text_.find('\n', at_), text_.size());
    // A line with none of the bytes read specially (but a CR of its CRLF) is a view of the
    // patch's bytes.
    std::string_view raw = text_.substr(at_, end - at_);
    if (end < text_.size() && !raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    if (raw.find('\r') == std::string_view::npos && raw.find('\0') == std::string_view::npos &&
        !(extended && raw.find('\\') != std::string_view::npos)) {
      at_ = end;
      if (at_ < text_.size()) {
        ++at_;
        ++line_;
      }
      return raw;
    }
    // Any other is worked out in place or into the one buffer of lines, given room for the rest
    // of the file at once: a value continued over many lines is never grown by doubling, and
    // only the part written takes memory.
    Worked line = StartWorked(inPlace, lineBytes_, text_.size() - at_);
    bool continued = false;
    for (;;) {
      int c = Get();
      if (extended && c == '\\') {
        c = Get();
        if (c == 'n') {
          line.Put('\n');
          continue;
        }
        if (c == '\n') {
          continued = true;
          continue;
        }
      }
      if (continued && c >= 0 && c != '\n' && IsPortSpace(static_cast<char>(c))) continue;
      continued = false;
      if (c < 0 || c == '\n') return line.View();
      if (c == 0) continue;
      line.Put(static_cast<char>(c));
    }
  }

  void NoteComment(int lineNumber, std::string_view line) {
    for (auto [word, first] :
         {std::pair{std::string_view("*allow-long-strings*"), &summary_.longStringsLine},
          std::pair{std::string_view("*allow-extended-strings*"), &summary_.extendedStringsLine}}) {
      if (*first == 0 && line.find(word) != std::string_view::npos) *first = lineNumber;
    }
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
      pieces_->IncludeLineRead(ReadInclude(lineNumber, line));
      return Section::kOther;
    }
    if (IsOneOf(word, kOtherBexSections)) {
      ++summary_.skippedSections;
      return Section::kOtherBex;
    }
    if (IsOneOf(word, kOtherSections)) {
      ++summary_.skippedSections;
      return Section::kOther;
    }
    return Section::kNone;  // a line outside any section, such as "Doom version = 19"
  }

  void SectionLine(Section section, int lineNumber, std::string_view line) {
    if (section == Section::kStrings) {
      pieces_->StringsLineRead(SplitAssignment(lineNumber, line));
    } else if (section == Section::kCheat) {
      AssignmentPiece cheat = SplitAssignment(lineNumber, line);
      // The ports copy the trimmed value up to a code 255, blanks before it included.
      cheat.value = cheat.value.substr(0, cheat.value.find('\xFF'));
      pieces_->CheatLineRead(cheat);
    }
  }

  // As the Boom family reads "INCLUDE [NOTEXT] file": the words in this letter case, the file
  // name one word.
  static IncludeLinePiece ReadInclude(int lineNumber, std::string_view line) {
    IncludeLinePiece include{lineNumber, {}, false};
    std::string_view rest = line;
    bool read = false;
    if (FirstWord(rest) == kIncludeWord) {
      rest = TrimPortSpace(rest.substr(kIncludeWord.size()));
      include.noText = FirstWord(rest) == kNoTextWord;
      if (include.noText) rest = TrimPortSpace(rest.substr(kNoTextWord.size()));
      include.file = FirstWord(rest);
      read = !include.file.empty();
    }
    include.unreadable = !read;
    return include;
  }

  // The two texts follow the header line's line end directly, counted in characters. The ports
  // read the header with sscanf("Text %i %i"), so only "Text" in this letter case opens one.
  void ReadTextBlock(int lineNumber, bool headerWordRead, std::string_view lengths) {
    TextBlockPiece block{lineNumber, {}, {}};
    if (!headerWordRead) {
      block.headerInOtherCase = true;
      pieces_->TextBlockRead(block);
      return;
    }
    std::size_t at = 0;
    const std::optional<int64_t> fromLength = ReadNumber(lengths, at);
    const std::optional<int64_t> toLength =
        fromLength ? ReadNumber(lengths, at) : std::optional<int64_t>();
    if (!toLength || *fromLength < 0 || *toLength < 0) {
      block.unreadableHeader = true;
      pieces_->TextBlockRead(block);
      return;
    }
    bool complete = ReadCharacters(*fromLength, originalBytes_, block.original);
    complete = complete && ReadCharacters(*toLength, replacementBytes_, block.replacement);
    block.cutShort = !complete;
    // The ports keep both texts as C strings: each ends at its first code 0.
    for (std::string_view* text : {&block.original, &block.replacement}) {
      *text = text->substr(0, text->find('\0'));
    }
    pieces_->TextBlockRead(block);
  }

  // The next count characters as a view of the patch's bytes where they hold no CR, otherwise
  // worked out in place or into buffer. False when the file ends first; what there was is kept.
  bool ReadCharacters(int64_t count, std::string& buffer, std::string_view& into) {
    const auto available = static_cast<std::size_t>(
        std::min<int64_t>(count, static_cast<int64_t>(text_.size() - at_)));
    const std::string_view rest = text_.substr(at_, available);
    if (rest.find('\r') == std::string_view::npos) {
      line_ += static_cast<int>(std::count(rest.begin(), rest.end(), '\n'));
      at_ += available;
      into = rest;
      return static_cast<int64_t>(available) == count;
    }
    Worked worked = StartWorked(true, buffer, available);
    bool complete = true;
    while (count > 0) {
      // The bytes up to the next CR are characters each, taken at once; a CR goes by Get.
      const std::string_view ahead =
          text_.substr(at_, static_cast<std::size_t>(std::min<int64_t>(
                                count, static_cast<int64_t>(text_.size() - at_))));
      const std::string_view run = ahead.substr(0, ahead.find('\r'));
      line_ += static_cast<int>(std::count(run.begin(), run.end(), '\n'));
      worked.Append(run);
      at_ += run.size();
      count -= static_cast<int64_t>(run.size());
      if (count == 0) break;
      const int c = Get();
      if (c < 0) {
        complete = false;
        break;
      }
      worked.Put(static_cast<char>(c));
      --count;
    }
    into = worked.View();
    return complete;
  }

  std::string_view text_;
  char* writable_;
  std::size_t at_ = 0;
  int line_ = 1;
  PatchPieces* pieces_ = nullptr;
  PatchSummary summary_;
  // What was worked out of the patch's bytes where they are not written over, each buffer
  // reused for the next piece.
  std::string lineBytes_;
  std::string originalBytes_;
  std::string replacementBytes_;
};

// Every piece copied into its list.
class KeptPieces final : public PatchPieces {
 public:
  void TextBlockRead(const TextBlockPiece& block) override {
    contents_.texts.push_back({block.line, std::string(block.original),
                               std::string(block.replacement), block.cutShort,
                               block.unreadableHeader, block.headerInOtherCase});
  }
  void StringsLineRead(const AssignmentPiece& line) override {
    contents_.strings.push_back(Kept(line));
  }
  void CheatLineRead(const AssignmentPiece& line) override {
    contents_.cheats.push_back(Kept(line));
  }
  void IncludeLineRead(const IncludeLinePiece& include) override {
    contents_.includes.push_back(
        {include.line, std::string(include.file), include.noText, include.unreadable});
  }

  PatchContents Contents(const PatchSummary& summary) {
    static_cast<PatchSummary&>(contents_) = summary;
    return std::move(contents_);
  }

 private:
  static Assignment Kept(const AssignmentPiece& line) {
    return {line.line, std::string(line.name), std::string(line.value), line.parsed};
  }

  PatchContents contents_;
};

}  // namespace

std::optional<PatchSummary> ReadPatchPieces(std::string_view bytes, PatchPieces& pieces) {
  PatchParse parse(bytes);
  if (!parse.StartsAsPatch()) return std::nullopt;
  return parse.ReadPieces(pieces);
}

std::optional<PatchSummary> ReadPatchPiecesInPlace(std::string& bytes, PatchPieces& pieces) {
  PatchParse parse(bytes, bytes.data());
  if (!parse.StartsAsPatch()) return std::nullopt;
  return parse.ReadPieces(pieces);
}

bool OpensAsPatch(std::string_view bytes) {
  return PatchParse(bytes).StartsAsPatch();
}

std::optional<PatchContents> ReadPatch(std::string_view bytes) {
  KeptPieces kept;
  const std::optional<PatchSummary> summary = ReadPatchPieces(bytes, kept);
  if (!summary) return std::nullopt;
  return kept.Contents(*summary);
}

}  // namespace patch
