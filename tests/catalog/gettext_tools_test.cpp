// Our PO syntax against gettext's own tools: msgfmt takes what we write, and what msgcat and
// msginit write reads as they mean it.
#include "support/gettext_tools.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/po_reader.h"
#include "catalog/po_writer.h"
#include "model/printf_items.h"
#include "support/file_bytes.h"
#include "support/po_messages.h"
#include "support/printf_cases.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using catalog::PoCatalog;
using catalog::PoMessage;

// Declares the variable in the scope of the test itself, so the macro cannot be wrapped in a block
// of its own. GTEST_SKIP returns from the function it stands in, which is why this has to be used
// directly in a test body and not in a helper that returns a value.
#define REQUIRE_GETTEXT_TOOL(variable, name)                                \
  const std::string variable = support::GettextTool(name);                  \
  if (variable.empty()) {                                                   \
    GTEST_SKIP() << name << " is not installed (Debian's package gettext)"; \
  }

support::ProgramResult RunTool(const std::string& program, std::vector<std::string> arguments,
                               const std::string& workingDirectory = "") {
  support::ProgramRun run;
  run.program = program;
  run.arguments = std::move(arguments);
  run.workingDirectory = workingDirectory;
  return support::RunProgram(run);
}

// Returns a value, so it can use EXPECT but not ASSERT. After a failed read the caller goes on
// with an empty catalog, and an ASSERT on the message count then ends its test.
catalog::PoCatalog Read(const std::string& bytes) {
  catalog::PoReading reading = catalog::ReadPo(bytes);
  EXPECT_TRUE(reading.catalog) << reading.error << " on line " << reading.errorLine << " of\n"
                               << bytes;
  return reading.catalog ? *reading.catalog : PoCatalog();
}

PoMessage Message(std::string id, std::vector<std::string> translations) {
  PoMessage message;
  message.id = std::move(id);
  message.translations = std::move(translations);
  return message;
}

// A catalog with every part of the syntax, as an export would make one.
PoCatalog EveryPart() {
  PoCatalog catalog;
  // The message with the empty id is the catalog's header, and its translation holds the fields,
  // one per line. The plural rule gives form 0 for 1 and 21, form 1 for 3 and 22, and form 2 for
  // 5, 11 and 12; its nplurals=3 has to agree with the number of translations in the plural
  // message below.
  PoMessage header = Message(
      "", {"Project-Id-Version: doom 1.9\n"
           "Report-Msgid-Bugs-To: \n"
           "PO-Revision-Date: 2024-01-01 00:00+0000\n"
           "Last-Translator: Nobody <nobody@example.org>\n"
           "Language-Team: Russian <ru@example.org>\n"
           "Language: ru\n"
           "MIME-Version: 1.0\n"
           "Content-Type: text/plain; charset=UTF-8\n"
           "Content-Transfer-Encoding: 8bit\n"
           "Plural-Forms: nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && "
           "(n%100<10 || n%100>=20) ? 1 : 2);\n"});
  header.translatorComments = {"The game's texts in Russian."};
  catalog.messages.push_back(header);

  // Original and translation both end in a newline; msgfmt --check reports an error when just one
  // of them does.
  PoMessage finale = Message("Once you beat the big badasses and\nclean out the moon base\n",
                             {"Когда вы победите больших злодеев\nи очистите лунную базу\n"});
  finale.extractedComments = {"E1 finale text"};
  finale.references = {"DOOM.EXE:94208"};
  finale.context = "entry 42";
  catalog.messages.push_back(finale);

  // Quotes, a backslash and a tab each have to be escaped when written and restored when read.
  PoMessage quoted =
      Message("press \"y\" or \"n\". \\o/\ttab", {"нажмите \"y\" или \"n\". \\o/\tтаб"});
  quoted.flags = {"fuzzy"};
  // A previous line holds PO syntax, keyword and quotes included, not the bare old text.
  quoted.previous = {"msgid \"press y or n.\""};
  catalog.messages.push_back(quoted);

  // Three translations for nplurals=3, each with the %d of the original, since c-format makes
  // msgfmt --check compare the directives.
  PoMessage plural = Message("%d imp", {"%d имп", "%d импа", "%d импов"});
  plural.idPlural = "%d imps";
  plural.flags = {"c-format"};
  catalog.messages.push_back(plural);

  // 12 times 44 characters gives 528, far beyond msgcat's default line width, so its wrapped
  // output is sure to differ from ours.
  std::string longText;
  for (int i = 0; i < 12; ++i) longText += "a long line that gettext wraps at its width ";
  catalog.messages.push_back(Message(longText, {longText}));

  // Obsolete messages stand last because gettext's tools write them after the live ones, and a
  // test below compares the two files byte for byte.
  PoMessage gone = Message("an old text\nof two lines", {"старый текст\nв две строки"});
  gone.obsolete = true;
  gone.translatorComments = {"no longer in the game"};
  catalog.messages.push_back(gone);
  return catalog;
}

TEST(GettextTools, MsgfmtChecksOurCatalogWithoutAWord) {
  REQUIRE_GETTEXT_TOOL(msgfmt, "msgfmt");
  support::TempDir dir;
  support::WriteFileBytes(dir.File("ru.po"), catalog::WritePo(EveryPart()));
  support::ProgramResult result =
      RunTool(msgfmt, {"--check", "-o", "/dev/null", dir.File("ru.po")});
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  // Warnings leave the exit status at 0, so the error output has to be empty as well.
  EXPECT_EQ(result.err, "");
}

// msgcat rewrites our file in its own layout (lines wrapped, messages laid out anew): what it
// wrote reads as the same messages, and what it wrote with its lines not wrapped is our file.
TEST(GettextTools, MsgcatOfOurCatalogReadsAsTheSameMessages) {
  REQUIRE_GETTEXT_TOOL(msgcat, "msgcat");
  support::TempDir dir;
  const PoCatalog catalog = EveryPart();
  const std::string written = catalog::WritePo(catalog);
  support::WriteFileBytes(dir.File("ru.po"), written);

  support::ProgramResult wrapped = RunTool(msgcat, {dir.File("ru.po")});
  ASSERT_EQ(wrapped.exitStatus, 0) << wrapped.err;
  // Guards the next check: if nothing had been wrapped, reading the output back would say nothing
  // about continued lines.
  EXPECT_NE(wrapped.out, written) << "msgcat was to wrap the long lines";
  EXPECT_EQ(support::PoMessagesDiffer(catalog, Read(wrapped.out)), "") << wrapped.out;

  support::ProgramResult unwrapped = RunTool(msgcat, {"--no-wrap", dir.File("ru.po")});
  ASSERT_EQ(unwrapped.exitStatus, 0) << unwrapped.err;
  // Stricter than the comparison above: without wrapping, the order, escapes and blank lines must
  // match to the byte.
  EXPECT_EQ(unwrapped.out, written);
}

// A file in gettext's layout with what our writer never makes: long lines wrapped inside
// words' gaps, escapes, and previous lines of an obsolete message.
TEST(GettextTools, MsgcatsOwnLayoutReadsAsMsgcatMeansIt) {
  REQUIRE_GETTEXT_TOOL(msgcat, "msgcat");
  support::TempDir dir;
  // The doubled backslashes put the escapes themselves into the file, for the PO reader to decode
  // rather than the C++ compiler. The plural rule n != 1 gives form 0 for one file and form 1 for
  // any other number, which fits the two German translations.
  support::WriteFileBytes(
      dir.File("in.po"),
      "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\nPlural-Forms: nplurals=2; "
      "plural=n != 1;\\n\"\n\n"
      "#, fuzzy\n#| msgid \"old\"\nmsgctxt \"c\"\nmsgid \"one two three four five six seven eight "
      "nine ten eleven twelve thirteen fourteen fifteen sixteen\"\nmsgstr \"\\x41\\102\\a\"\n\n"
      "msgid \"%d file\"\nmsgid_plural \"%d files\"\nmsgstr[0] \"%d Datei\"\nmsgstr[1] \"%d "
      "Dateien\"\n\n"
      "#~| msgid \"older\"\n#~ msgid \"gone\"\n#~ msgstr \"weg\"\n");
  // A width of 30 forces the long id onto several lines.
  support::ProgramResult result = RunTool(msgcat, {"-w", "30", dir.File("in.po")});
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  // A wrapped id starts with an empty string on the keyword's line and continues below it. Without
  // this the test could pass on text that was never wrapped.
  ASSERT_NE(result.out.find("msgid \"\"\n\"one two"), std::string::npos) << "not wrapped:\n"
                                                                         << result.out;

  const PoCatalog read = Read(result.out);
  // Header, wrapped message, plural message and obsolete message, in this order; the indexes below
  // depend on it, hence ASSERT.
  ASSERT_EQ(read.messages.size(), 4u) << result.out;
  const PoMessage& wrapped = read.messages[1];
  EXPECT_EQ(wrapped.context, "c");
  EXPECT_EQ(wrapped.id,
            "one two three four five six seven eight nine ten eleven twelve thirteen fourteen "
            "fifteen sixteen");
  // Hexadecimal 41 is 65, the letter A, and octal 102 is 66, the letter B; the bell character
  // follows.
  EXPECT_EQ(wrapped.translations, std::vector<std::string>{"AB\a"});
  EXPECT_TRUE(wrapped.HasFlag("fuzzy"));
  EXPECT_EQ(wrapped.previous, std::vector<std::string>{"msgid \"old\""});
  EXPECT_EQ(read.messages[2].idPlural, "%d files");
  EXPECT_EQ(read.messages[2].translations, (std::vector<std::string>{"%d Datei", "%d Dateien"}));
  const PoMessage& gone = read.messages[3];
  EXPECT_TRUE(gone.obsolete);
  EXPECT_EQ(gone.id, "gone");
  EXPECT_EQ(gone.translations, std::vector<std::string>{"weg"});
  // The obsolete marker and the previous-line marker are both stripped, leaving the same form as
  // for a live message.
  EXPECT_EQ(gone.previous, std::vector<std::string>{"msgid \"older\""});
  EXPECT_EQ(read.HeaderField("Plural-Forms"), "nplurals=2; plural=n != 1;");
}

// A template as xgettext leaves it (charset CHARSET) and the catalog msginit makes of it for
// Russian, with its three plural forms.
TEST(GettextTools, ATemplateAndMsginitsCatalogOfItRead) {
  REQUIRE_GETTEXT_TOOL(msginit, "msginit");
  support::TempDir dir;
  // The header still has its placeholders, so the reader must accept a charset that names no
  // encoding and a plural rule that is not a number or an expression.
  const std::string pot =
      "# SOME DESCRIPTIVE TITLE.\n#, fuzzy\nmsgid \"\"\nmsgstr \"\"\n"
      "\"Project-Id-Version: PACKAGE VERSION\\n\"\n"
      "\"Language: \\n\"\n\"MIME-Version: 1.0\\n\"\n"
      "\"Content-Type: text/plain; charset=CHARSET\\n\"\n"
      "\"Content-Transfer-Encoding: 8bit\\n\"\n"
      "\"Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\\n\"\n\n"
      "#: DOOM.EXE:1\nmsgid \"hello\"\nmsgstr \"\"\n\n"
      "msgid \"%d imp\"\nmsgid_plural \"%d imps\"\nmsgstr[0] \"\"\nmsgstr[1] \"\"\n";
  support::WriteFileBytes(dir.File("doom.pot"), pot);
  const PoCatalog templ = Read(pot);
  EXPECT_EQ(templ.messages.size(), 3u);
  EXPECT_TRUE(templ.messages[0].HasFlag("fuzzy"));

  // --no-translator keeps msginit from asking for the translator's details, which would stall an
  // unattended run.
  support::ProgramResult result = RunTool(
      msginit, {"--no-translator", "-l", "ru", "-i", dir.File("doom.pot"), "-o", dir.File("ru.po")},
      dir.path());
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  const PoCatalog ru = Read(support::ReadFileBytes(dir.File("ru.po")));
  ASSERT_EQ(ru.messages.size(), 3u);
  EXPECT_EQ(ru.HeaderField("Language"), "ru");
  // HeaderField gives an optional; with value_or a missing field fails the check instead of being
  // dereferenced.
  EXPECT_NE(ru.HeaderField("Plural-Forms").value_or("").find("nplurals=3"), std::string::npos);
  EXPECT_EQ(ru.messages[1].references, std::vector<std::string>{"DOOM.EXE:1"});
  // The template has two empty forms; msginit makes three of them to suit the Russian plural rule.
  EXPECT_EQ(ru.messages[2].translations, (std::vector<std::string>{"", "", ""}));
}

// The printf rule's table through msgfmt --check-format itself: each case a catalog of its own,
// so that msgfmt's verdict is that case's.
TEST(GettextTools, MsgfmtChecksTheDirectivesAsOurRuleDoes) {
  REQUIRE_GETTEXT_TOOL(msgfmt, "msgfmt");
  support::TempDir dir;
  for (const support::PrintfCase& c : support::PrintfCases()) {
    PoCatalog catalog;
    // Without a charset in the header msgfmt could not tell how to read text beyond ASCII.
    catalog.messages.push_back(Message("", {"Content-Type: text/plain; charset=UTF-8\n"}));
    PoMessage message = Message(c.original, {c.translation});
    // --check-format looks at messages flagged as format strings, so without this flag a faulty
    // translation would pass.
    message.flags = {"c-format"};
    catalog.messages.push_back(message);
    support::WriteFileBytes(dir.File("case.po"), catalog::WritePo(catalog));
    const support::ProgramResult checked =
        RunTool(msgfmt, {"--check-format", "-o", "/dev/null", dir.File("case.po")});
    const bool ours =
        model::PrintfFault(c.original, c.translation, model::FormatComparison::kMsgfmt).empty();
    // The table's expectation is held against msgfmt here and against our rule below, so a failure
    // shows which of the two departs from it. EXPECT lets the remaining cases run.
    EXPECT_EQ(checked.exitStatus == 0, c.msgfmtTakes)
        << c.original << " as " << c.translation << ": " << checked.err;
    EXPECT_EQ(ours, c.msgfmtTakes) << c.original << " as " << c.translation;
  }
}

}  // namespace
