/*
 * Parses the bytes of a PO file in one pass, line by line, into a catalog or the first fault met.
 * A line goes to Comment or, as keywords and strings, to Tokens; both fill one pending message,
 * while place_ tells what may come next. A message has no end mark, so it is stored only when a
 * later comment or keyword, or the end of the input, shows that it is whole. Fail records a fault
 * and returns false, which the callers hand up to Read. A Reader holds the state of one parse, so
 * ReadPo makes a new one.
 */
#include "catalog/po_reader.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <unordered_set>
#include <utility>

#include "catalog/po_string.h"
#include "platform/unicode_text.h"

namespace catalog {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// How much of a msgid an error quotes: enough to find it, never a whole long text.
constexpr std::size_t kQuotedIdLength = 40;

// A carriage return inside a line counts as a blank between tokens. The line feed is absent
// because Read has already split the lines at it.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

// Brackets are not among them, so in msgstr[0] the word ends before the [ and Tokens reads the
// number itself.
bool IsKeywordCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::string_view WithoutLeadingBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

// A comment's text: what follows its mark, one space after the mark not counted (gettext
// writes one there).
std::string CommentText(std::string_view afterMark) {
  if (!afterMark.empty() && afterMark.front() == ' ') afterMark.remove_prefix(1);
  return std::string(afterMark);
}

std::string Quoted(std::string_view id) {
  if (id.size() <= kQuotedIdLength) return "\"" + std::string(id) + "\"";
  // id[cut] is the first byte dropped. While it is a continuation byte, the cut moves back: with a
  // three-byte character at 39 to 41, 40 becomes 39 and the whole character is left out.
  std::size_t cut = kQuotedIdLength;
  // Not in the middle of a UTF-8 character.
  while (cut > 0 && (static_cast<unsigned char>(id[cut]) & 0xC0) == 0x80) --cut;
  return "\"" + std::string(id.substr(0, cut)) + "...\"";
}

// Changes only A to Z, whatever the locale, and keeps the length, so an offset found in the result
// also fits the original text; CharsetOf relies on that.
std::string SmallAscii(std::string_view text) {
  std::string small(text);
  for (char& c : small) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return small;
}

// The charset a Content-Type names, none where it names none.
std::optional<std::string> CharsetOf(std::string_view contentType) {
  std::string small = SmallAscii(contentType);
  std::size_t at = small.find("charset=");
  if (at == std::string::npos) return std::nullopt;
  // The 8 is the length of "charset=". The value comes from the original text, so an error shows
  // it in its own case. With nothing after the = it is an empty string, not none, and CheckCharset
  // refuses it.
  std::string_view value = std::string_view(contentType).substr(at + 8);
  std::size_t end = 0;
  while (end < value.size() && value[end] != ';' && !IsBlank(value[end])) ++end;
  return std::string(value.substr(0, end));
}

// An untouched template says CHARSET; ASCII is a subset of UTF-8.
bool ReadsAsUtf8(std::string_view charset) {
  std::string small = SmallAscii(charset);
  return small == "utf-8" || small == "charset" || small == "ascii" || small == "us-ascii";
}

enum class Keyword { Context, Id, IdPlural, Translation, TranslationForm };

// Where the reader stands: between messages, or after a keyword whose strings it is reading.
enum class Place { Between, Context, Id, IdPlural, Translation };

class Reader {
 public:
  PoReading Read(std::string_view bytes);

 private:
  bool Line(std::string_view line);
  bool Comment(std::string_view afterHash);
  bool Tokens(std::string_view text, bool obsolete);
  bool Keyword(Keyword keyword, int form, bool obsolete);
  bool StringOf(std::string value, bool obsolete);
  bool KeywordHadString();
  bool FinishMessage();
  bool Finish();
  bool CheckCharset();
  bool Fail(std::string error, int line);

  PoCatalog catalog_;
  PoMessage message_;  // the comments gathered, then the message being read
  // Still Between while comments for the next message are already gathered in message_.
  Place place_ = Place::Between;
  // The latest keyword as errors name it, and below it its line, for the fault of a keyword that
  // no string follows.
  std::string keywordName_;
  int keywordLine_ = 0;
  // True at the start, so that the first keyword or comment is not refused for a string missing
  // before it.
  bool keywordHasString_ = true;
  // The context and id of each stored message that is not obsolete, joined as FinishMessage does
  // it, to find duplicates.
  std::unordered_set<std::string> keys_;
  int line_ = 0;
  std::string error_;
  int errorLine_ = 0;
};

bool Reader::Fail(std::string error, int line) {
  error_ = std::move(error);
  errorLine_ = line;
  return false;
}

PoReading Reader::Read(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  bool ok = true;
  while (ok && !bytes.empty()) {
    std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
    ++line_;
    ok = Line(line);
  }
  // The last message is still pending when the lines run out; Finish stores it.
  if (ok) ok = Finish();
  PoReading reading;
  if (ok) {
    reading.catalog = std::move(catalog_);
  } else {
    reading.error = std::move(error_);
    reading.errorLine = errorLine_;
  }
  return reading;
}

bool Reader::Line(std::string_view line) {
  // A CRLF file's lines end in CR; a run of them is taken as one end.
  while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // These checks see the raw bytes, with escapes not yet undone, so FinishMessage repeats them on
  // the finished strings.
  if (line.find('\0') != std::string_view::npos) return Fail("a NUL byte", line_);
  if (!platform::IsUtf8(line)) return Fail("bytes that are not UTF-8 text", line_);
  std::string_view text = WithoutLeadingBlanks(line);
  if (text.empty()) return true;
  if (text.front() != '#') return Tokens(text, false);
  text.remove_prefix(1);
  // Has to be tested before the plain ~, or Tokens would fail at the |. Comment gets the text from
  // the | on, so "#~| x" is kept just as "#| x" is.
  if (text.starts_with("~|")) return Comment(text.substr(1));
  if (text.starts_with('~')) return Tokens(text.substr(1), true);
  return Comment(text);
}

// A comment belongs to the message after it: one that follows a whole message begins the next.
bool Reader::Comment(std::string_view afterHash) {
  // Comes before FinishMessage, so that a msgstr with no string is reported and not stored as an
  // empty translation.
  if (!KeywordHadString()) return false;
  if (place_ == Place::Translation && !FinishMessage()) return false;
  // A finished message has left the place at Between, so this catches a comment after msgctxt,
  // msgid or msgid_plural.
  if (place_ != Place::Between) return Fail("a comment inside a message", line_);
  // A lone # gets '\0' and becomes an empty translator comment. Line refuses real NUL bytes, so
  // the two cannot be confused.
  char mark = afterHash.empty() ? '\0' : afterHash.front();
  std::string_view rest = afterHash.empty() ? afterHash : afterHash.substr(1);
  switch (mark) {
    case '.':
      message_.extractedComments.push_back(CommentText(rest));
      break;
    case ':':
      message_.references.push_back(CommentText(rest));
      break;
    case '|':
      message_.previous.push_back(CommentText(rest));
      break;
    case ',': {
      // Flags are separated by commas and blanks, as gettext splits them.
      std::size_t at = 0;
      while (at < rest.size()) {
        while (at < rest.size() && (rest[at] == ',' || IsBlank(rest[at]))) ++at;
        std::size_t start = at;
        while (at < rest.size() && rest[at] != ',' && !IsBlank(rest[at])) ++at;
        if (at > start) message_.flags.emplace_back(rest.substr(start, at - start));
      }
      break;
    }
    default:
      // Takes the text from its first character, which is no mark here: "#note" gives "note".
      message_.translatorComments.push_back(CommentText(afterHash));
      break;
  }
  return true;
}

// Several tokens may share a line, even with no blank between them: msgid"a"msgstr"b" reads as
// four. Each round either returns or moves `at` forward, so the loop ends.
bool Reader::Tokens(std::string_view text, bool obsolete) {
  std::size_t at = 0;
  while (true) {
    while (at < text.size() && IsBlank(text[at])) ++at;
    if (at >= text.size()) return true;
    char c = text[at];
    if (c == '"') {
      QuotedString quoted;
      if (!ReadQuoted(text, at, quoted)) return Fail(quoted.error, line_);
      if (!StringOf(std::move(quoted.value), obsolete)) return false;
      at = quoted.end;
      continue;
    }
    if (c == '#') return Fail("a comment must begin its own line", line_);
    if (!IsKeywordCharacter(c)) {
      // A byte from 0x80 up is only part of a character, so it is not named. Without the cast it
      // would be negative where char is signed, and pass as ASCII.
      auto shown = static_cast<unsigned char>(c) < 0x80
                       ? platform::CharacterName(static_cast<unsigned char>(c))
                       : std::string("a character");
      return Fail("unexpected " + shown + " where a keyword or a string belongs", line_);
    }
    std::size_t start = at;
    while (at < text.size() && IsKeywordCharacter(text[at])) ++at;
    std::string_view word = text.substr(start, at - start);
    if (word == "msgctxt") {
      if (!Keyword(Keyword::Context, 0, obsolete)) return false;
    } else if (word == "msgid") {
      if (!Keyword(Keyword::Id, 0, obsolete)) return false;
    } else if (word == "msgid_plural") {
      if (!Keyword(Keyword::IdPlural, 0, obsolete)) return false;
    } else if (word == "msgstr") {
      // A separate index, so that `at` stays just after the word unless a [ follows.
      std::size_t open = at;
      while (open < text.size() && IsBlank(text[open])) ++open;
      if (open < text.size() && text[open] == '[') {
        std::size_t digit = open + 1;
        while (digit < text.size() && IsBlank(text[digit])) ++digit;
        int form = 0;
        std::size_t digits = 0;
        for (; digit < text.size() && text[digit] >= '0' && text[digit] <= '9'; ++digit) {
          // At most six digits keep `form` at 999999 or below, so it cannot overflow an int.
          // Leading zeros count as well: msgstr[0000001] is refused.
          if (++digits > 6) return Fail("msgstr[...] has too large a number", line_);
          form = form * 10 + (text[digit] - '0');
        }
        while (digit < text.size() && IsBlank(text[digit])) ++digit;
        if (digits == 0 || digit >= text.size() || text[digit] != ']') {
          return Fail("msgstr[ without a number and ]", line_);
        }
        at = digit + 1;
        if (!Keyword(Keyword::TranslationForm, form, obsolete)) return false;
      } else if (!Keyword(Keyword::Translation, 0, obsolete)) {
        return false;
      }
    } else {
      return Fail("an unknown keyword \"" + std::string(word) + "\"", line_);
    }
  }
}

bool Reader::KeywordHadString() {
  if (keywordHasString_) return true;
  return Fail(keywordName_ + " without a string", keywordLine_);
}

// Stores the message before it if this keyword starts a new one, checks that the keyword may stand
// here, and opens the string that StringOf fills. The parameter type needs `enum` because this
// method hides the type of the same name; before a :: the lookup ignores functions, so Keyword::Id
// still works.
bool Reader::Keyword(enum Keyword keyword, int form, bool obsolete) {
  if (!KeywordHadString()) return false;
  // msgid starts a message unless a msgctxt has already begun it.
  bool starts = keyword == Keyword::Context || (keyword == Keyword::Id && place_ != Place::Context);
  // Has to run before the obsolete check: storing the old message sets the place to Between, and
  // so an obsolete message may follow a current one.
  if (starts && place_ == Place::Translation && !FinishMessage()) return false;
  if (place_ != Place::Between && obsolete != message_.obsolete) {
    return Fail("a message with both obsolete (#~) and current lines", line_);
  }
  switch (keyword) {
    case Keyword::Context:
      if (place_ != Place::Between) return Fail("msgctxt inside a message", line_);
      keywordName_ = "msgctxt";
      // Present from here on, so msgctxt "" is an empty context and not a missing one; such a
      // message with an empty msgid is no header.
      message_.context.emplace();
      message_.line = line_;
      place_ = Place::Context;
      break;
    case Keyword::Id:
      if (place_ != Place::Between && place_ != Place::Context) {
        return Fail(place_ == Place::IdPlural ? "msgid where msgstr[0] belongs"
                                              : "msgid where msgstr belongs",
                    line_);
      }
      keywordName_ = "msgid";
      if (place_ == Place::Between) message_.line = line_;
      place_ = Place::Id;
      break;
    case Keyword::IdPlural:
      if (place_ != Place::Id) {
        return Fail(
            place_ == Place::IdPlural ? "a second msgid_plural" : "msgid_plural without msgid",
            line_);
      }
      keywordName_ = "msgid_plural";
      message_.idPlural.emplace();
      place_ = Place::IdPlural;
      break;
    case Keyword::Translation:
      if (place_ == Place::Between || place_ == Place::Context) {
        return Fail("msgstr without msgid", line_);
      }
      if (place_ == Place::IdPlural || message_.idPlural) {
        // The count of forms read is the number of the one due next: 0 right after msgid_plural, 1
        // after msgstr[0].
        return Fail(
            "msgstr where msgstr[" + std::to_string(message_.translations.size()) + "] belongs",
            line_);
      }
      if (place_ == Place::Translation) return Fail("a second msgstr", line_);
      keywordName_ = "msgstr";
      message_.translations.emplace_back();
      message_.translationLine = line_;
      place_ = Place::Translation;
      break;
    case Keyword::TranslationForm: {
      if (place_ == Place::Between || place_ == Place::Context) {
        return Fail("msgstr without msgid", line_);
      }
      if (!message_.idPlural)
        return Fail("msgstr[" + std::to_string(form) + "] without msgid_plural", line_);
      // Forms must come in order without gaps or repeats, so that a form's number is its index in
      // translations. With two read, only msgstr[2] passes.
      auto expected = static_cast<int>(message_.translations.size());
      if (form != expected) {
        return Fail("msgstr[" + std::to_string(form) + "] where msgstr[" +
                        std::to_string(expected) + "] belongs",
                    line_);
      }
      keywordName_ = "msgstr[" + std::to_string(form) + "]";
      if (message_.translations.empty()) message_.translationLine = line_;
      message_.translations.emplace_back();
      place_ = Place::Translation;
      break;
    }
  }
  // The keyword's line decides this, and StringOf holds the strings after it to the same kind of
  // line.
  message_.obsolete = obsolete;
  keywordLine_ = line_;
  keywordHasString_ = false;
  return true;
}

// Strings in a row are joined: msgid "ab" with "cd" on the next line gives abcd. An empty string
// also counts as the keyword's string.
bool Reader::StringOf(std::string value, bool obsolete) {
  if (place_ == Place::Between) return Fail("a string outside a message", line_);
  if (obsolete != message_.obsolete) {
    return Fail("a message with both obsolete (#~) and current lines", line_);
  }
  keywordHasString_ = true;
  switch (place_) {
    case Place::Context:
      *message_.context += value;
      break;
    case Place::Id:
      message_.id += value;
      break;
    case Place::IdPlural:
      *message_.idPlural += value;
      break;
    case Place::Translation:
      message_.translations.back() += value;
      break;
    case Place::Between:
      break;
  }
  return true;
}

// Strings are checked here, once joined, because a character may be split between two of them:
// "\303" followed by "\251" is valid, while either alone is not. Only a message that passes is
// stored.
bool Reader::FinishMessage() {
  PoMessage& message = message_;
  // Escapes can make any byte; what they make must still be UTF-8.
  bool utf8 = (!message.context || platform::IsUtf8(*message.context)) &&
              platform::IsUtf8(message.id) &&
              (!message.idPlural || platform::IsUtf8(*message.idPlural));
  if (!utf8) return Fail("a string's escapes make bytes that are not UTF-8", message.line);
  for (const std::string& translation : message.translations) {
    if (!platform::IsUtf8(translation)) {
      return Fail("a string's escapes make bytes that are not UTF-8", message.translationLine);
    }
  }
  // The escape \0 makes such a byte, and so does \400, of which only the low byte is kept.
  auto hasNul = [](const std::string& text) { return text.find('\0') != std::string::npos; };
  if ((message.context && hasNul(*message.context)) || hasNul(message.id) ||
      (message.idPlural && hasNul(*message.idPlural))) {
    return Fail("a string's escape makes a NUL byte", message.line);
  }
  if (std::any_of(message.translations.begin(), message.translations.end(), hasNul)) {
    return Fail("a string's escape makes a NUL byte", message.translationLine);
  }
  // Obsolete messages are not compared, so one may repeat the msgid of a current message or of
  // another obsolete one.
  if (!message.obsolete) {
    // The length keeps context and id apart: context "ab" with id "c" gives c2:abc, context "a"
    // with id "bc" gives c1:abc. Without a context, id "abc" gives n:abc.
    std::string key = message.context
                          ? "c" + std::to_string(message.context->size()) + ":" + *message.context
                          : std::string("n:");
    key += message.id;
    if (!keys_.insert(std::move(key)).second) {
      std::string what = message.id.empty() && !message.context
                             ? std::string("a second header")
                             : "a second message with msgid " + Quoted(message.id);
      if (message.context) what += " and msgctxt " + Quoted(*message.context);
      return Fail(what, message.line);
    }
  }
  catalog_.messages.push_back(std::move(message_));
  // The moved-from message has unspecified contents, so a fresh one replaces it before more
  // comments or keywords are gathered.
  message_ = PoMessage();
  place_ = Place::Between;
  return true;
}

bool Reader::Finish() {
  if (!KeywordHadString()) return false;
  switch (place_) {
    case Place::Between:
      // Comments after the last message belong to none; gettext's tools drop them too.
      break;
    case Place::Context:
      return Fail("msgctxt without msgid", message_.line);
    case Place::Id:
      return Fail("msgid without msgstr", keywordLine_);
    case Place::IdPlural:
      return Fail("msgid_plural without msgstr[0]", keywordLine_);
    case Place::Translation:
      if (!FinishMessage()) return false;
      break;
  }
  // The header leads the catalog, wherever the file had it.
  auto header = std::find_if(catalog_.messages.begin(), catalog_.messages.end(),
                             [](const PoMessage& message) { return message.IsHeader(); });
  if (header != catalog_.messages.end()) {
    // The other messages keep their order: A, B, header, C becomes header, A, B, C. There is at
    // most one header, since FinishMessage refuses a second.
    std::rotate(catalog_.messages.begin(), header, header + 1);
  }
  return CheckCharset();
}

// Needs the whole header with its escapes undone, so it runs last. A catalog that names no charset
// is accepted, as Line has already checked that its bytes are UTF-8.
bool Reader::CheckCharset() {
  const PoMessage* header = catalog_.Header();
  if (!header) return true;
  std::optional<std::string> contentType = catalog_.HeaderField("Content-Type");
  if (!contentType) return true;
  std::optional<std::string> charset = CharsetOf(*contentType);
  if (!charset || ReadsAsUtf8(*charset)) return true;
  return Fail("the catalog's charset is " + Quoted(*charset) + "; only UTF-8 catalogs are read",
              header->translationLine);
}

}  // namespace

PoReading ReadPo(std::string_view bytes) {
  return Reader().Read(bytes);
}

}  // namespace catalog
