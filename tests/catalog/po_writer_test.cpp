// The PO writer: gettext's layout, and what it writes reads back as the same messages.
#include "catalog/po_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/po_reader.h"
#include "support/po_messages.h"

namespace {

using catalog::PoCatalog;
using catalog::PoMessage;

// Sets neither line, as the writer's output does not depend on where a message once stood.
PoMessage Message(std::string id, std::string translation) {
  PoMessage message;
  message.id = std::move(id);
  message.translations = {std::move(translation)};
  return message;
}

// The layout msgcat writes (its lines wrapped at no width), for every part of a message.
TEST(PoWriter, WritesGettextsLayout) {
  PoMessage full = Message("a %d", "");
  // The empty comment must come out as a bare #, with no blank after it.
  full.translatorComments = {"translator", ""};
  full.extractedComments = {"extracted"};
  full.references = {"b.c:2 d.c:4"};
  full.flags = {"fuzzy", "c-format"};
  full.previous = {"msgctxt \"oc\"", "msgid \"old %d\""};
  full.context = "ctx";
  full.idPlural = "as %d";
  full.translations = {"x %d", "xs %d"};

  // Two line breaks make the writer open with an empty string and give each line of text its own
  // string below.
  PoMessage header =
      Message("", "Project-Id-Version: x\nContent-Type: text/plain; charset=UTF-8\n");
  header.translatorComments = {"Translator header comment"};

  // The last piece has no line break of its own and still gets its own line. In an obsolete
  // message #~ goes before the keywords and also before such continued strings, while its comments
  // and flags keep their plain marks.
  PoMessage obsolete = Message("obs", "o\nmore");
  obsolete.obsolete = true;
  obsolete.translatorComments = {"obs comment"};
  obsolete.flags = {"fuzzy"};
  obsolete.previous = {"msgid \"older\""};

  PoCatalog catalog;
  // The header stands third here and must be written first, with the rest in their given order.
  // "end\n" has its one line break at the very end, so it stays on the keyword's line.
  catalog.messages = {full,
                      Message("line1\nline2\n", "l1\nl2\n"),
                      header,
                      Message("end\n", "e\n"),
                      Message("\"q\" \\ \t\x01\x7f", ""),
                      obsolete};
  // Bytes 0x01 and 0x7F become \001 and \177. Three octal digits are the most an escape takes, so
  // a digit following in the text cannot be read as part of it. One blank line parts two messages
  // and none follows the last.
  EXPECT_EQ(catalog::WritePo(catalog),
            "# Translator header comment\n"
            "msgid \"\"\n"
            "msgstr \"\"\n"
            "\"Project-Id-Version: x\\n\"\n"
            "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
            "\n"
            "# translator\n"
            "#\n"
            "#. extracted\n"
            "#: b.c:2 d.c:4\n"
            "#, fuzzy, c-format\n"
            "#| msgctxt \"oc\"\n"
            "#| msgid \"old %d\"\n"
            "msgctxt \"ctx\"\n"
            "msgid \"a %d\"\n"
            "msgid_plural \"as %d\"\n"
            "msgstr[0] \"x %d\"\n"
            "msgstr[1] \"xs %d\"\n"
            "\n"
            "msgid \"\"\n"
            "\"line1\\n\"\n"
            "\"line2\\n\"\n"
            "msgstr \"\"\n"
            "\"l1\\n\"\n"
            "\"l2\\n\"\n"
            "\n"
            "msgid \"end\\n\"\n"
            "msgstr \"e\\n\"\n"
            "\n"
            "msgid \"\\\"q\\\" \\\\ \\t\\001\\177\"\n"
            "msgstr \"\"\n"
            "\n"
            "# obs comment\n"
            "#, fuzzy\n"
            "#~| msgid \"older\"\n"
            "#~ msgid \"obs\"\n"
            "#~ msgstr \"\"\n"
            "#~ \"o\\n\"\n"
            "#~ \"more\"\n");
}

// The writer adds no header of its own, not even to a catalog that has none.
TEST(PoWriter, AnEmptyCatalogIsAnEmptyFile) {
  EXPECT_EQ(catalog::WritePo(PoCatalog()), "");
}

// What the writer is given beyond what a file can say still makes a file gettext reads: a
// comment's line breaks start new comment lines, a message without translations gets an
// empty one.
TEST(PoWriter, KeepsTheFileReadableForAnyMessage) {
  PoMessage untranslated;
  untranslated.id = "a";
  untranslated.translatorComments = {"one\ntwo"};
  // Copied after the comment is set, so both messages carry the broken comment and differ in the
  // keyword of their empty translation: msgstr for the first, msgstr[0] for the plural.
  PoMessage plural = untranslated;
  plural.id = "b";
  plural.idPlural = "bs";
  PoCatalog catalog;
  catalog.messages = {untranslated, plural};
  EXPECT_EQ(catalog::WritePo(catalog),
            "# one\n# two\nmsgid \"a\"\nmsgstr \"\"\n\n"
            "# one\n# two\nmsgid \"b\"\nmsgid_plural \"bs\"\nmsgstr[0] \"\"\n");
}

// The rows have to be files the reader accepts, in the order it returns them: a header first, and
// no two current messages with the same context and id.
struct RoundTrip {
  const char* name;
  std::vector<PoMessage> messages;
};

void PrintTo(const RoundTrip& c, std::ostream* out) {
  *out << c.name;
}

std::vector<RoundTrip> RoundTrips() {
  auto with = [](PoMessage message, auto change) {
    change(message);
    return message;
  };
  // The message "a" occurs three times in the last row, which is allowed because two differ in
  // context and the third is obsolete.
  return {
      {"texts at and around line breaks",
       {Message("\n", "\n\n"), Message("a\n\nb", "\na"), Message("a\nb\n", "trailing\n ")}},
      {"every escape and raw byte",
       {Message("\"\\\a\b\f\n\r\t\v", "\x01\x1b\x1f\x7f"), Message("Жук ä €", "\r\n\r")}},
      {"comments with marks, blanks and nothing in them",
       {with(Message("a", "b"),
             [](PoMessage& m) {
               // These texts begin with the characters that mark other kinds of comment. The blank
               // after # keeps them apart: "#.dot" would read back as the extracted comment "dot".
               m.translatorComments = {"", " lead", ".dot", ":colon", "~tilde", "|bar", ",comma"};
               // " x" is written with two blanks after the mark, of which the reader drops one.
               m.extractedComments = {"", " x"};
               m.references = {"", "a.c:1", "  b.c:2"};
               // "range:" and "0..9" are separate entries because the reader would split them at
               // the blank anyway.
               m.flags = {"fuzzy", "range:", "0..9"};
               m.previous = {"msgid \"a\"", ""};
             })}},
      {"contexts, plurals and obsolete messages",
       {with(Message("", "Content-Type: text/plain; charset=UTF-8\n"),
             [](PoMessage& m) { m.flags = {"fuzzy"}; }),
        with(Message("a", "b"), [](PoMessage& m) { m.context = ""; }),
        with(Message("a", "c"), [](PoMessage& m) { m.context = "x\ny"; }),
        with(Message("%d", "0"),
             [](PoMessage& m) {
               m.idPlural = "%d\n%d";
               // Replaces the single translation given above, so the three forms are numbered 0 to
               // 2 and the middle one ends in a line break.
               m.translations = {"0", "1\n", "2"};
             }),
        with(Message("a", "old\nlines"),
             [](PoMessage& m) {
               m.obsolete = true;
               m.previous = {"msgid \"b\""};
               m.idPlural = "as";
               m.translations = {"x", "y"};
             })}},
  };
}

class PoWriterRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(PoWriterRoundTrip, ReadsBackAsTheSameMessages) {
  PoCatalog catalog;
  catalog.messages = GetParam().messages;
  std::string written = catalog::WritePo(catalog);
  catalog::PoReading reading = catalog::ReadPo(written);
  // Shows the written file on failure, since the reported line means nothing without it.
  ASSERT_TRUE(reading.catalog) << reading.error << " on line " << reading.errorLine << " of\n"
                               << written;
  // An empty answer means no difference. The messages built here have no lines set while those
  // read back do, so lines must not count as one.
  EXPECT_EQ(support::PoMessagesDiffer(catalog, *reading.catalog), "") << written;
  // Writing what was read must give the same bytes again, which also catches a change the
  // comparison of messages would miss.
  EXPECT_EQ(catalog::WritePo(*reading.catalog), written);
}

INSTANTIATE_TEST_SUITE_P(Catalogs, PoWriterRoundTrip, testing::ValuesIn(RoundTrips()));

}  // namespace
