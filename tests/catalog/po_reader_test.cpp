// The PO reader over small files, one syntax feature or one fault each.
#include "catalog/po_reader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

using catalog::PoCatalog;
using catalog::PoMessage;
using catalog::ReadPo;

// One row of the table. messages stands in the order of the catalog after reading, which differs
// from file order where a header is moved to the front. A field the row leaves unset is still
// compared, so it is expected at its default.
struct ReadCase {
  const char* name;
  // The whole file as the reader gets it; the cases touch no disk.
  std::string bytes;
  std::vector<PoMessage> messages;  // with their lines
};

// GoogleTest finds this overload through the namespace of ReadCase, so the two have to stay
// together. Without it a failing case would be shown as a dump of the struct's bytes instead of
// its name.
void PrintTo(const ReadCase& c, std::ostream* out) {
  *out << c.name;
}

// Both lines count from 1. line is that of the message's first keyword, so msgctxt where there is
// one, and comments above do not move it: twelve comment lines before msgid give 13.
// translationLine is that of the first msgstr, however many plural forms or continued strings
// follow.
PoMessage Message(std::string id, std::vector<std::string> translations, int line,
                  int translationLine) {
  PoMessage message;
  message.id = std::move(id);
  message.translations = std::move(translations);
  message.line = line;
  message.translationLine = translationLine;
  return message;
}

// Takes the message by value and hands it back changed, so a row can set the rarer fields in the
// middle of an initializer list. The auto parameter makes this a template that accepts each
// lambda's own type.
PoMessage With(PoMessage message, auto change) {
  change(message);
  return message;
}

// Raw literals keep their backslashes for the reader to decode, while an ordinary literal next to
// them adds real line breaks. The expected texts are ordinary literals, decoded by the compiler,
// so the two decodings are checked against each other.
std::vector<ReadCase> ReadCases() {
  // Octal stops after three digits: \1010 is \101, an A, followed by the character 0, and \0101 is
  // byte 8 followed by 1. Hex goes on as long as digits come: \x414 is 0x414, of which the low
  // byte 0x14 stays, and \x7fg ends before the g. Bytes D0 and 96 make one letter even when they
  // come from two strings on a line, so UTF-8 can be judged only after the pieces are joined.
  return {
      {"one message, its lines", "\nmsgid \"a\"\nmsgstr \"b\"\n", {Message("a", {"b"}, 2, 3)}},
      {"no newline at the end", "msgid \"a\"\nmsgstr \"b\"", {Message("a", {"b"}, 1, 2)}},
      {"strings continued over lines and on one line",
       "msgid \"\"\n\"ab\"\n  \"cd\" \"ef\"\nmsgstr \"x\"\n\t\"y\"\n",
       {Message("abcdef", {"xy"}, 1, 4)}},
      {"a keyword's string on the next line",
       "msgid\n\"a\"\nmsgstr\n\"b\"\n",
       {Message("a", {"b"}, 1, 3)}},
      {"blank lines inside a message",
       "msgid \"a\"\n\n   \nmsgstr \"b\"\n",
       {Message("a", {"b"}, 1, 4)}},
      {"messages without blank lines between",
       "msgid \"a\"\nmsgstr \"1\"\nmsgid \"b\"\nmsgstr \"2\"\n",
       {Message("a", {"1"}, 1, 2), Message("b", {"2"}, 3, 4)}},
      {"the named escapes",
       R"(msgid "\n\t\"\\\r\a\b\f\v")"
       "\nmsgstr \"\"\n",
       {Message("\n\t\"\\\r\a\b\f\v", {""}, 1, 2)}},
      {"octal escapes take up to three digits",
       R"(msgid "\101\1010\7x\0101")"
       "\nmsgstr \"\"\n",
       {Message("AA0\ax\b1", {""}, 1, 2)}},
      {"hex escapes take every hex digit and keep the low byte",
       R"(msgid "\x41\x4a\x414\x7fg")"
       "\nmsgstr \"\"\n",
       {Message("AJ\x14\x7fg", {""}, 1, 2)}},
      {"escapes that make UTF-8 together",
       R"(msgid "\xd0\x96" "\320" "\226")"
       "\nmsgstr \"\"\n",
       {Message("ЖЖ", {""}, 1, 2)}},
      {"UTF-8 and raw control characters in strings",
       "msgid \"Жук\tä\x01\"\nmsgstr \"€\"\n",
       {Message("Жук\tä\x01", {"€"}, 1, 2)}},
      {"a context, the message's line is its line",
       "msgctxt \"menu\"\nmsgid \"a\"\nmsgstr \"b\"\nmsgctxt \"\"\nmsgid \"a\"\nmsgstr \"c\"\n",
       {With(Message("a", {"b"}, 1, 3), [](PoMessage& m) { m.context = "menu"; }),
        With(Message("a", {"c"}, 4, 6), [](PoMessage& m) { m.context = ""; })}},
      {"plural forms",
       "msgid \"%d imp\"\nmsgid_plural \"%d imps\"\nmsgstr[0] \"a\"\nmsgstr [1] \"b\"\n"
       "msgstr[ 2 ]\"c\"\n",
       {With(Message("%d imp", {"a", "b", "c"}, 1, 3),
             [](PoMessage& m) { m.idPlural = "%d imps"; })}},
      {"every kind of comment",
       "# translator\n#plain\n#\n#  indented\n#. extracted\n#.tight\n#: a.c:1 b.c:2\n#:  c.c:3\n"
       "#, fuzzy, c-format\n#,no-wrap range: 1..2\n#| msgid \"old\"\n#|msgctxt \"c\"\n"
       "msgid \"a\"\nmsgstr \"b\"\n",
       {With(Message("a", {"b"}, 13, 14),
             [](PoMessage& m) {
               // One blank after the mark is dropped and further ones belong to the text, so two
               // blanks before "indented" leave one. A bare # is kept as an empty comment.
               m.translatorComments = {"translator", "plain", "", " indented"};
               m.extractedComments = {"extracted", "tight"};
               // A reference line stays one entry, not split into its single references; its
               // second leading blank survives as in the other comments.
               m.references = {"a.c:1 b.c:2", " c.c:3"};
               // Flags from several lines gather in one list and part at commas and at blanks
               // alike, which is why "range: 1..2" arrives as two flags.
               m.flags = {"fuzzy", "c-format", "no-wrap", "range:", "1..2"};
               // The old message is kept as raw text with its keyword and quotes, not parsed into
               // fields.
               m.previous = {"msgid \"old\"", "msgctxt \"c\""};
             })}},
      {"obsolete messages, kept and marked, a duplicate of a current one allowed",
       "msgid \"a\"\nmsgstr \"b\"\n\n# gone\n#, fuzzy\n#~| msgid \"older\"\n#~ msgid \"a\"\n"
       "#~ msgstr \"\"\n#~ \"c\"\n\n#~ msgid \"p\"\n#~ msgid_plural \"ps\"\n#~ msgstr[0] \"q\"\n",
       {Message("a", {"b"}, 1, 2),
        With(Message("a", {"c"}, 7, 8),
             [](PoMessage& m) {
               // The current message with the same msgid stands before this one, so obsolete
               // messages take no part in the search for duplicates. The #~ mark also has to be
               // repeated on the continued string "c", which joins the empty msgstr before it.
               m.obsolete = true;
               // Comments and flags above an obsolete message carry no ~ of their own, yet they
               // belong to it.
               m.translatorComments = {"gone"};
               m.flags = {"fuzzy"};
               m.previous = {"msgid \"older\""};
             }),
        With(Message("p", {"q"}, 11, 13),
             [](PoMessage& m) {
               // Comments and flags are left unset here, which checks that those of the obsolete
               // message before do not carry over.
               m.obsolete = true;
               m.idPlural = "ps";
             })}},
      {"CRLF lines and a byte order mark",
       "\xEF\xBB\xBFmsgid \"a\"\r\nmsgstr \"b\"\r\n# c\r\n",
       {Message("a", {"b"}, 1, 2)}},
      {"comments after the last message belong to none",
       "msgid \"a\"\nmsgstr \"b\"\n# end\n",
       {Message("a", {"b"}, 1, 2)}},
      {"an empty file", "", {}},
      {"the header goes first wherever it stands",
       "msgid \"a\"\nmsgstr \"b\"\nmsgid \"\"\nmsgstr \"Content-Type: text/plain; "
       "charset=CHARSET\\n\"\n",
       {Message("", {"Content-Type: text/plain; charset=CHARSET\n"}, 3, 4),
        Message("a", {"b"}, 1, 2)}},
      {"an empty id with a context or obsolete is no header",
       "msgctxt \"c\"\nmsgid \"\"\nmsgstr \"x\"\n#~ msgid \"\"\n#~ msgstr \"y\"\n",
       {With(Message("", {"x"}, 1, 3), [](PoMessage& m) { m.context = "c"; }),
        With(Message("", {"y"}, 4, 5), [](PoMessage& m) { m.obsolete = true; })}},
  };
}

class PoReaderReads : public testing::TestWithParam<ReadCase> {};

// Runs once for each row. The fields are checked with EXPECT, so one run reports all that differ
// in a message.
TEST_P(PoReaderReads, EveryFieldAndLine) {
  const ReadCase& c = GetParam();
  catalog::PoReading reading = ReadPo(c.bytes);
  // Has to stop the test, since the catalog is dereferenced below and a refused file has none.
  ASSERT_TRUE(reading.catalog) << reading.error << " on line " << reading.errorLine;
  const std::vector<PoMessage>& messages = reading.catalog->messages;
  // Guards the loop, which uses one index for both vectors.
  ASSERT_EQ(messages.size(), c.messages.size());
  for (std::size_t i = 0; i < messages.size(); ++i) {
    const PoMessage& expected = c.messages[i];
    const PoMessage& actual = messages[i];
    SCOPED_TRACE("message " + std::to_string(i));
    EXPECT_EQ(actual.translatorComments, expected.translatorComments);
    EXPECT_EQ(actual.extractedComments, expected.extractedComments);
    EXPECT_EQ(actual.references, expected.references);
    EXPECT_EQ(actual.flags, expected.flags);
    EXPECT_EQ(actual.previous, expected.previous);
    EXPECT_EQ(actual.context, expected.context);
    EXPECT_EQ(actual.id, expected.id);
    EXPECT_EQ(actual.idPlural, expected.idPlural);
    EXPECT_EQ(actual.translations, expected.translations);
    EXPECT_EQ(actual.obsolete, expected.obsolete);
    EXPECT_EQ(actual.line, expected.line);
    EXPECT_EQ(actual.translationLine, expected.translationLine);
  }
}

// By default the test names end in the row's index, so a row put in the middle renumbers those
// after it.
INSTANTIATE_TEST_SUITE_P(Features, PoReaderReads, testing::ValuesIn(ReadCases()));

// One file that must be refused, with the place and the reason the reader has to give.
struct FaultCase {
  const char* name;
  // A std::string because one case holds a NUL byte. That case needs its s suffix too, as a plain
  // literal would be cut at the NUL and lose its fault.
  std::string bytes;
  int line;
  std::string error;  // a part of the error
};

void PrintTo(const FaultCase& c, std::ostream* out) {
  *out << c.name;
}

std::vector<FaultCase> FaultCases() {
  const std::string header = "msgid \"\"\nmsgstr \"\"\n";
  // UTF-8 is tested on raw bytes, comments included, and again on decoded strings: "\\xff" is
  // plain ASCII in the file and becomes a bad byte only through its escape. C0 AF is the two-byte
  // spelling of 0x2F, a slash, which UTF-8 forbids because one byte is enough.
  return {
      {"a keyword without a string", "msgid \"a\"\nmsgstr\nmsgid \"b\"\nmsgstr \"\"\n", 2,
       "msgstr without a string"},
      {"a keyword without a string at the end", "msgid \"a\"\nmsgstr", 2,
       "msgstr without a string"},
      {"msgid without a string before a comment", "msgid\n# c\nmsgstr \"\"\n", 1,
       "msgid without a string"},
      {"an unterminated string", "msgid \"a\"\nmsgstr \"b\n", 2, "not closed on its line"},
      {"a string broken over two lines", "msgid \"a\nb\"\nmsgstr \"\"\n", 1,
       "not closed on its line"},
      {"a backslash at the end of a line", "msgid \"a\\\"\nmsgstr \"\"\n", 1,
       "not closed on its line"},
      {"an unknown keyword", "msgid \"a\"\nmsgstr \"b\"\nmsgfoo \"c\"\n", 3,
       "unknown keyword \"msgfoo\""},
      {"an unknown escape", "msgid \"a\"\nmsgstr \"\\q\"\n", 2, "unknown escape \\q"},
      {"a hex escape without digits", "msgid \"\\xg\"\nmsgstr \"\"\n", 1, "unknown escape \\x"},
      {"msgstr without msgid", "# c\nmsgstr \"b\"\n", 2, "msgstr without msgid"},
      {"msgstr after a context without msgid", "msgctxt \"c\"\nmsgstr \"b\"\n", 2,
       "msgstr without msgid"},
      {"msgid without msgstr", "msgid \"a\"\nmsgid \"b\"\nmsgstr \"\"\n", 2,
       "msgid where msgstr belongs"},
      {"msgid without msgstr at the end", "msgid \"a\"\nmsgstr \"\"\nmsgid \"b\"\n", 3,
       "msgid without msgstr"},
      {"msgctxt without msgid at the end", "msgctxt \"a\"\n", 1, "msgctxt without msgid"},
      {"a second msgstr", "msgid \"a\"\nmsgstr \"\"\nmsgstr \"\"\n", 3, "a second msgstr"},
      {"msgstr[0] without msgid_plural", "msgid \"a\"\nmsgstr[0] \"\"\n", 2,
       "without msgid_plural"},
      {"msgstr after msgid_plural", "msgid \"a\"\nmsgid_plural \"b\"\nmsgstr \"\"\n", 3,
       "msgstr where msgstr[0] belongs"},
      {"a plural form skipped", "msgid \"a\"\nmsgid_plural \"b\"\nmsgstr[0] \"\"\nmsgstr[2] \"\"\n",
       4, "msgstr[2] where msgstr[1] belongs"},
      {"msgstr[ without its number", "msgid \"a\"\nmsgid_plural \"b\"\nmsgstr[] \"\"\n", 3,
       "msgstr["},
      {"a duplicate message",
       "msgid \"a\"\nmsgstr \"\"\n\nmsgid \"b\"\nmsgstr \"\"\nmsgid \"a\"\n"
       "msgstr \"x\"\n",
       6, "a second message with msgid \"a\""},
      {"a duplicate message in a context",
       "msgctxt \"c\"\nmsgid \"a\"\nmsgstr \"\"\nmsgctxt \"c\"\nmsgid \"a\"\nmsgstr \"\"\n", 4,
       "msgctxt \"c\""},
      {"a second header", header + "\n" + header, 4, "a second header"},
      {"bytes that are not UTF-8", "msgid \"a\"\nmsgstr \"\"\n# caf\xe9\n", 3, "not UTF-8"},
      {"an overlong UTF-8 form", "msgid \"\xc0\xaf\"\nmsgstr \"\"\n", 1, "not UTF-8"},
      {"escapes that make bytes that are not UTF-8", "msgid \"a\"\nmsgstr \"\\xff\"\n", 2,
       "not UTF-8"},
      {"an escape that makes a NUL byte", "msgid \"a\\0\"\nmsgstr \"\"\n", 1, "NUL"},
      {"a raw NUL byte", "msgid \"a\"\nmsgstr \"\"\n#\0\n"s, 3, "NUL"},
      {"a charset other than UTF-8",
       "msgid \"\"\nmsgstr \"\"\n\"Project-Id-Version: x\\n\"\n"
       "\"Content-Type: text/plain; charset=ISO-8859-1\\n\"\n",
       2, "\"ISO-8859-1\""},
      {"obsolete and current lines in one message", "#~ msgid \"a\"\nmsgstr \"b\"\n", 2,
       "obsolete"},
      {"a comment between msgid and msgstr", "msgid \"a\"\n# c\nmsgstr \"b\"\n", 2,
       "comment inside a message"},
      {"a string outside a message", "\"a\"\nmsgid \"a\"\nmsgstr \"b\"\n", 1,
       "string outside a message"},
      {"a comment after a string on its line", "msgid \"a\" # c\nmsgstr \"b\"\n", 1,
       "comment must begin its own line"},
      {"a stray character", "msgid \"a\"\nmsgstr 'b'\n", 2, "unexpected"},
  };
}

class PoReaderRefuses : public testing::TestWithParam<FaultCase> {};

TEST_P(PoReaderRefuses, TheFaultWithItsLine) {
  const FaultCase& c = GetParam();
  catalog::PoReading reading = ReadPo(c.bytes);
  // EXPECT is enough here, since the error and its line can be read whether or not there is a
  // catalog.
  EXPECT_FALSE(reading.catalog);
  // Looks for a part of the text, so the wording around it may change without touching the table.
  EXPECT_NE(reading.error.find(c.error), std::string::npos) << reading.error;
  EXPECT_EQ(reading.errorLine, c.line) << reading.error;
}

INSTANTIATE_TEST_SUITE_P(Faults, PoReaderRefuses, testing::ValuesIn(FaultCases()));

TEST(PoReader, TakesTheCharsetsThatReadAsUtf8) {
  // CHARSET is the placeholder gettext leaves in a fresh template, and ASCII text is valid UTF-8
  // as it stands. Case does not matter in the charset's name, unlike in the names of header
  // fields.
  for (const char* charset : {"UTF-8", "utf-8", "CHARSET", "ASCII", "us-ascii"}) {
    // The doubled backslash puts the two characters \n in the file, and the reader turns them into
    // the line break that ends the field.
    std::string bytes =
        "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=" + std::string(charset) +
        "\\n\"\n";
    EXPECT_TRUE(ReadPo(bytes).catalog) << charset;
  }
}

TEST(PoReader, HeaderFieldsByName) {
  catalog::PoReading reading = ReadPo(
      "msgid \"\"\nmsgstr \"\"\n\"Project-Id-Version: doom 1.9\\n\"\n"
      "\"Content-Type: text/plain; charset=UTF-8\\n\"\n\"Plural-Forms: nplurals=3;\"\n"
      "\" plural=n%10==1 ? 0 : 1;\\n\"\n\nmsgid \"a\"\nmsgstr \"Content-Type: none\"\n");
  ASSERT_TRUE(reading.catalog) << reading.error;
  const PoCatalog& catalog = *reading.catalog;
  ASSERT_NE(catalog.Header(), nullptr);
  // Header() points into messages rather than at a copy, so changing the vector can leave the
  // pointer dangling.
  EXPECT_EQ(catalog.Header(), &catalog.messages.front());
  EXPECT_EQ(catalog.HeaderField("Content-Type"), "text/plain; charset=UTF-8");
  // The file splits this field over two strings, but no \n stands between them, so it is one
  // field. The blank after the colon and the closing line break are not part of the value.
  EXPECT_EQ(catalog.HeaderField("Plural-Forms"), "nplurals=3; plural=n%10==1 ? 0 : 1;");
  EXPECT_EQ(catalog.HeaderField("Project-Id-Version"), "doom 1.9");
  // Field names are matched by exact case, and a field that is not there gives nullopt rather than
  // an empty text.
  EXPECT_EQ(catalog.HeaderField("content-type"), std::nullopt);
  EXPECT_EQ(catalog.HeaderField("Language"), std::nullopt);
  // This message's translation looks like a header field, but its id is not empty, and the id
  // decides.
  EXPECT_FALSE(catalog.messages[1].IsHeader());

  // Taken by value, because the reading it comes from is gone at the end of the statement.
  PoCatalog noHeader = *ReadPo("msgid \"a\"\nmsgstr \"Content-Type: x\\n\"\n").catalog;
  EXPECT_EQ(noHeader.Header(), nullptr);
  EXPECT_EQ(noHeader.HeaderField("Content-Type"), std::nullopt);
}

TEST(PoReader, FlagsAsked) {
  PoCatalog catalog = *ReadPo("#, fuzzy, c-format\nmsgid \"a\"\nmsgstr \"b\"\n").catalog;
  EXPECT_TRUE(catalog.messages[0].HasFlag("fuzzy"));
  EXPECT_TRUE(catalog.messages[0].HasFlag("c-format"));
  // A flag has to match whole; being the beginning of one is not enough.
  EXPECT_FALSE(catalog.messages[0].HasFlag("fuzz"));
}

// Outside input: sizes that would show a reader whose time grows faster than its input.
TEST(PoReader, LargeInputsInLinearTime) {
  // The ids all differ, so the search for duplicates has to deal with 100000 entries and finds
  // none.
  std::string manyMessages;
  for (int i = 0; i < 100000; ++i) {
    manyMessages += "msgid \"m" + std::to_string(i) + "\"\nmsgstr \"t\"\n\n";
  }
  std::string longString = "msgid \"a\"\nmsgstr \"\"\n";
  for (int i = 0; i < 100000; ++i) longString += "\"piece of a long text \"\n";
  // 4 << 20 is 4194304 characters in a single string on one line.
  std::string longLine = "msgid \"a\"\nmsgstr \"" + std::string(4 << 20, 'x') + "\"\n";
  // Every second byte becomes a line break, which makes 1048576 lines of a lone # and no message
  // for them to belong to.
  std::string manyComments(2 << 20, '#');
  for (std::size_t i = 1; i < manyComments.size(); i += 2) manyComments[i] = '\n';

  // Started after the inputs are built, so the reading is timed and not the string building. The
  // four readings share one limit.
  auto start = std::chrono::steady_clock::now();
  catalog::PoReading many = ReadPo(manyMessages);
  ASSERT_TRUE(many.catalog) << many.error;
  EXPECT_EQ(many.catalog->messages.size(), 100000u);
  catalog::PoReading pieces = ReadPo(longString);
  ASSERT_TRUE(pieces.catalog) << pieces.error;
  // Each piece is 21 characters with its last blank, so the joined text has 2100000.
  EXPECT_EQ(pieces.catalog->messages[0].translations[0].size(), 100000u * 21);
  EXPECT_TRUE(ReadPo(longLine).catalog);
  EXPECT_TRUE(ReadPo(manyComments).catalog);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

}  // namespace
