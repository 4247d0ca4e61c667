/*
 * Runs the tbldeh program on catalogs end to end: export writes a table's differences from a base
 * executable as a gettext catalog, and import or apply carries a catalog back into a table file or
 * an executable. The tests edit catalogs in between with ReadPo and WritePo, then check the texts
 * that arrive, the exit status and the lines on standard error. Character maps are tested in both
 * directions, as built-in names and as mapping files. The helpers and the fixture build catalogs
 * with a chosen message translated, so the counts in the summary lines can be worked out from
 * firstCheatEntry.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "catalog/po_reader.h"
#include "catalog/po_writer.h"
#include "model/entry_description.h"
#include "model/entry_store.h"
#include "program_fixture.h"
#include "storage/exe_loader.h"
#include "support/deh_fixture.h"
#include "support/file_bytes.h"
#include "support/recording_ui.h"
#include "support/temp_dir.h"

namespace deh_test {
namespace {

// Serves both as the description EntryNumber looks up and as the context of the entry's message in
// a catalog, so the two must stay the same text.
constexpr std::string_view kExitMessage = "DOOM exit prompt message 2";

// A catalog that does not parse is recorded with its line and reason, but does not end the test:
// the ASSERT_ macros need a function returning void. The caller then gets an empty catalog.
catalog::PoCatalog ReadCatalog(const std::string& path) {
  const catalog::PoReading reading = catalog::ReadPo(support::ReadFileBytes(path));
  EXPECT_TRUE(reading.catalog) << path << ":" << reading.errorLine << ": " << reading.error;
  return reading.catalog.value_or(catalog::PoCatalog());
}

// Finds the message by its exact context. The pointer leads into po.messages, so it holds only
// while po lives and no message is added or removed. Where nothing matches, the failure is
// recorded and the first message returned, which needs po to have at least one.
catalog::PoMessage* MessageOf(catalog::PoCatalog& po, std::string_view context) {
  for (catalog::PoMessage& message : po.messages) {
    if (message.context && *message.context == context) return &message;
  }
  ADD_FAILURE() << "no message " << context;
  return &po.messages.front();
}

// Prepares input with exactly one translated message, so an import of it should count
// firstCheatEntry - 1 messages as untranslated.
struct CatalogProgramFixture : EditedTableFixture {
  // The template of base with the message of that description translated.
  std::string TranslatedTemplate(std::string_view context, const std::string& translation,
                                 const std::string& name = "ru.po") {
    // Each call writes the template again under this one name. Only the result's name varies, so a
    // test that needs two catalogs at once must pass different names.
    const std::string pot = dir.File("doom.pot");
    EXPECT_EQ(RunTool("tbldeh", {"export", base, base, "--pot", "-o", pot}).exitStatus, 0);
    catalog::PoCatalog po = ReadCatalog(pot);
    // The assignment replaces the whole list by one string, as these messages have a single form.
    // Every other message keeps the empty translation of the template.
    MessageOf(po, context)->translations = {translation};
    const std::string path = dir.File(name);
    support::WriteFileBytes(path, catalog::WritePo(po));
    return path;
  }
};

TEST_F(CatalogProgramFixture, ATranslationExportedAndImportedGivesTheEditedTexts) {
  const std::string po = dir.File("edited.po");
  // The edited table comes first and the base second: the base gives the originals, the table the
  // translations.
  const support::ProgramResult exported =
      RunTool("tbldeh", {"export", table, base, "--po", "-o", po});
  ASSERT_EQ(exported.exitStatus, 0) << exported.err;
  // A text the rotation leaves alone (the automap's format of a marked spot has no letter)
  // goes into the catalog untranslated.
  int unchanged = 0;
  // Only entries below firstCheatEntry are counted, because catalogs hold those alone. The summary
  // below expects exactly firstCheatEntry messages.
  for (int n = 0; n < baseTable.firstCheatEntry; ++n) {
    if (Visible(edited[n]) == Visible(baseTable.texts[n])) ++unchanged;
  }
  const int translated = baseTable.firstCheatEntry - unchanged;
  // A text equal to its original is not part of "left untranslated", which stays 0 here. That
  // count is for texts the character map cannot show.
  EXPECT_EQ(Lines(exported.err).back(), "tbldeh: " + std::to_string(baseTable.firstCheatEntry) +
                                            " messages written, " + std::to_string(translated) +
                                            " translated, 0 left untranslated");
  const std::string etf = dir.File("imported.etf");
  const support::ProgramResult imported = RunTool("tbldeh", {"import", po, base, "-o", etf});
  ASSERT_EQ(imported.exitStatus, 0) << imported.err;
  // The same unchanged texts return as the untranslated count, since their messages carry no
  // translation. Taken and untranslated together make up firstCheatEntry.
  EXPECT_EQ(Lines(imported.err).back(), "tbldeh: " + std::to_string(translated) +
                                            " texts taken, 0 refused, 0 not matched, 0 fuzzy, " +
                                            std::to_string(unchanged) + " untranslated");
  const model::EntryTable result = LoadTableFile(etf);
  for (int n = 0; n < baseTable.entryCount; ++n) {
    // Cheat entries never went through the catalog, so the imported table must have them as the
    // base does, whatever the edited table held.
    const std::string wanted = n < baseTable.firstCheatEntry ? edited[n] : baseTable.texts[n];
    EXPECT_EQ(Visible(result.texts[n]), Visible(wanted)) << n;
  }
  // Standard output without -o, the same bytes.
  const support::ProgramResult toOutput = RunTool("tbldeh", {"export", table, base, "--po"});
  EXPECT_EQ(toOutput.exitStatus, 0);
  // Both outputs are parsed and compared by their number of messages, the header included.
  EXPECT_EQ(ReadCatalog(po).messages.size(),
            catalog::ReadPo(toOutput.out).catalog.value_or(catalog::PoCatalog()).messages.size());
}

TEST_F(CatalogProgramFixture, RussianGoesInThroughRuKeyboardAsRussianDoomWritesIt) {
  const int n = EntryNumber("DOOM 1.9", kExitMessage);
  const std::string po = TranslatedTemplate(kExitMessage, "вы действительно хотите выйти");
  const std::string doom = dir.File("doom.exe");
  // apply writes into the executable it is given, so it gets a copy. The base must keep its
  // original texts for the import and export below.
  support::WriteFileBytes(doom, support::ReadFileBytes(base));
  const support::ProgramResult applied =
      RunTool("tbldeh", {"apply", po, doom, "--charmap", "ru-keyboard"});
  ASSERT_EQ(applied.exitStatus, 0) << applied.err;
  const std::string etf = dir.File("back.etf");
  // The same catalog goes into a table file as well, so that import and apply are held to the same
  // result.
  const support::ProgramResult imported =
      RunTool("tbldeh", {"import", po, base, "--charmap", "ru-keyboard", "-o", etf});
  ASSERT_EQ(imported.exitStatus, 0) << imported.err;
  // Each Russian letter becomes the character on its key: в is d, ы is s and х is [, so "вы" is
  // stored as "ds".
  EXPECT_EQ(Visible(LoadTableFile(etf).texts[n]), "ds ltqcndbntkmyj [jnbnt dsqnb");
  model::EntryTable appliedTable;
  support::RecordingStorageUi ui;
  // The applied text is read from the executable itself, not from what the program reported.
  ASSERT_EQ(storage::LoadFromExe(doom, appliedTable, ui), storage::StorageOutcome::kLoaded);
  EXPECT_EQ(Visible(appliedTable.texts[n]), "ds ltqcndbntkmyj [jnbnt dsqnb");
  // And back out: the translation through the same map is the Russian text.
  WriteTableFile(table, baseTable, [&] {
    // Only the first entryCount elements are this version's entries.
    std::vector<std::string> texts(baseTable.texts.begin(),
                                   baseTable.texts.begin() + baseTable.entryCount);
    texts[n] = WithVisible(texts[n], "ds ltqcndbntkmyj [jnbnt dsqnb");
    return texts;
  }());
  const support::ProgramResult russian =
      RunTool("tbldeh", {"export", table, base, "--po", "--charmap", "ru-keyboard"});
  ASSERT_EQ(russian.exitStatus, 0) << russian.err;
  // No -o was given, so the catalog is on standard output and is parsed from there.
  catalog::PoCatalog read = catalog::ReadPo(russian.out).catalog.value_or(catalog::PoCatalog());
  EXPECT_EQ(MessageOf(read, kExitMessage)->translations.front(), "вы действительно хотите выйти");
}

// One import names every fault it can: each character of a translation the map lacks, where it
// stands, and each fuzzy message it left out.
TEST_F(CatalogProgramFixture, AnImportNamesEveryBadCharacterAndEveryFuzzyMessage) {
  const std::string gamma = "gamma level 1";
  const int gammaEntry = EntryNumber("DOOM 1.9", gamma);
  const std::string pot = dir.File("doom.pot");
  ASSERT_EQ(RunTool("tbldeh", {"export", base, base, "--pot", "-o", pot}).exitStatus, 0);
  catalog::PoCatalog po = ReadCatalog(pot);
  // Positions count characters from 1, not UTF-8 bytes, and the blank counts too: г is 1, Q 2, м
  // 3, W 4, а 5, the blank 6 and E 7.
  MessageOf(po, gamma)->translations = {"гQмWа Eя"};
  // The first element is spelled as a string_view because both must have one type for the braced
  // list to be deduced.
  for (const std::string_view context : {std::string_view("grid ON"), kExitMessage}) {
    catalog::PoMessage* fuzzy = MessageOf(po, context);
    // The map has a byte for every letter of this word, so the flag is the only reason for leaving
    // the message out.
    fuzzy->translations = {"выйти"};
    fuzzy->flags.insert(fuzzy->flags.begin(), "fuzzy");
  }
  const std::string path = dir.File("ru.po");
  support::WriteFileBytes(path, catalog::WritePo(po));
  // Read again because the expected lines quote line numbers, which are those of the file as
  // written, not of the template it was made from.
  po = ReadCatalog(path);
  const support::ProgramResult run = RunTool(
      "tbldeh", {"import", path, base, "--charmap", "ru-keyboard", "-o", dir.File("t.etf")});
  // Status 3 means the run went through but a text was refused. The other texts do not change
  // that.
  EXPECT_EQ(run.exitStatus, 3) << run.err;
  std::vector<std::string> wanted = {
      "tbldeh: " + path + ":" + std::to_string(MessageOf(po, gamma)->translationLine) + ": entry " +
      std::to_string(gammaEntry) +
      " (gamma level 1): refused: \"Q\" (U+0051) at character 2, \"W\" (U+0057) at character "
      "4 and \"E\" (U+0045) at character 7 have no byte in map ru-keyboard"};
  // In the catalog's order.
  for (const catalog::PoMessage& message : po.messages) {
    // The header has no entry behind it, so it is not expected among the messages left out,
    // whatever its flags.
    if (message.IsHeader() || !message.HasFlag("fuzzy")) continue;
    wanted.push_back("tbldeh: " + path + ":" + std::to_string(message.line) +
                     ": fuzzy, left out: the context \"" + message.context.value_or("") + "\"");
  }
  // One refusal and two fuzzy messages. Without this check a flag lost in writing would shorten
  // the expected list unnoticed.
  ASSERT_EQ(wanted.size(), 3u);
  // The three messages touched above are counted as refused or fuzzy, so they are taken off the
  // untranslated ones.
  wanted.push_back("tbldeh: 0 texts taken, 1 refused, 0 not matched, 2 fuzzy, " +
                   std::to_string(baseTable.firstCheatEntry - 3) + " untranslated");
  // The whole of standard error is compared, so order matters too: the refusal, then the fuzzy
  // messages, then the summary.
  EXPECT_EQ(Lines(run.err), wanted);
}

TEST_F(CatalogProgramFixture, ABuiltInMapPrintedAsAFileGoesInAsTheBuiltInMap) {
  const int n = EntryNumber("DOOM 1.9", kExitMessage);
  const std::string po = TranslatedTemplate(kExitMessage, "вы действительно хотите выйти");
  const support::ProgramResult printed = RunTool("tbldeh", {"charmap", "ru-keyboard"});
  ASSERT_EQ(printed.exitStatus, 0) << printed.err;
  EXPECT_EQ(printed.out.substr(0, printed.out.find('\n')), "# extends ru-keyboard");
  // The listing alone, without the line that extends, is the whole map too.
  const std::string whole = dir.File("whole.map");
  const std::string extending = dir.File("ru.map");
  support::WriteFileBytes(extending, printed.out);
  // Everything after the first line break, which drops only the "# extends" line.
  support::WriteFileBytes(whole, printed.out.substr(printed.out.find('\n') + 1));
  std::vector<std::string> tables;
  // The built-in name comes first, so tables[0] is the result the two files are measured against.
  // The growing size of tables numbers the outputs through-0, through-1 and through-2.
  for (const std::string& map : {std::string("ru-keyboard"), extending, whole}) {
    const std::string etf = dir.File("through-" + std::to_string(tables.size()) + ".etf");
    const support::ProgramResult imported =
        RunTool("tbldeh", {"import", po, base, "--charmap", map, "-o", etf});
    ASSERT_EQ(imported.exitStatus, 0) << map << ": " << imported.err;
    tables.push_back(support::ReadFileBytes(etf));
  }
  EXPECT_EQ(Visible(LoadTableFile(dir.File("through-0.etf")).texts[n]),
            "ds ltqcndbntkmyj [jnbnt dsqnb");
  EXPECT_EQ(tables[1], tables[0]);
  EXPECT_EQ(tables[2], tables[0]);

  // A map that extends cp437 by its changes alone: ü on {'s glyph, and every ASCII letter kept.
  const std::string german = dir.File("de.map");
  // Byte 0x7B is { in ASCII and U+00FC is ü, so "drück" is stored as "dr{ck" while the bytes not
  // listed keep their cp437 characters.
  support::WriteFileBytes(german, "# extends cp437\n0x7B\t0x00FC\n");
  const std::string dePo = TranslatedTemplate(kExitMessage, "Spiel beenden? Dann drück Y", "de.po");
  const std::string deEtf = dir.File("de.etf");
  const support::ProgramResult imported =
      RunTool("tbldeh", {"import", dePo, base, "--charmap", german, "-o", deEtf});
  ASSERT_EQ(imported.exitStatus, 0) << imported.err;
  EXPECT_EQ(Visible(LoadTableFile(deEtf).texts[n]), "Spiel beenden? Dann dr{ck Y");

  // A wrong name or a word too many is a usage error; -o writes the same bytes as standard output.
  for (const std::vector<std::string>& words : {std::vector<std::string>{"charmap", "cp850"},
                                                {"charmap"},
                                                {"charmap", "cp437", "ascii"},
                                                {"charmap", "cp437", "--po"}}) {
    const support::ProgramResult refused = RunTool("tbldeh", words);
    EXPECT_EQ(refused.exitStatus, 2) << words.size();
    EXPECT_TRUE(refused.out.empty());
  }
  // The reason is the first line of standard error, and it lists the names that would have worked.
  EXPECT_EQ(Lines(RunTool("tbldeh", {"charmap", "cp850"}).err).front(),
            "tbldeh: no built-in map cp850: the built-in maps are cp437, ascii, ru-keyboard");
  const std::string written = dir.File("cp437.map");
  ASSERT_EQ(RunTool("tbldeh", {"charmap", "cp437", "-o", written}).exitStatus, 0);
  EXPECT_EQ(support::ReadFileBytes(written), RunTool("tbldeh", {"charmap", "cp437"}).out);
}

TEST_F(CatalogProgramFixture, ExitStatusesAndMessagesOfCatalogs) {
  const std::string gamma = "gamma level 1";
  const int gammaEntry = EntryNumber("DOOM 1.9", gamma);
  // One byte more than the entry has room for, the shortest text that must be refused. Each x is
  // one byte.
  const std::string tooLong = TranslatedTemplate(
      gamma, std::string(model::EntryRoom(baseTable, gammaEntry) + 1, 'x'), "long.po");
  // The header is message 0, so entry n is message n + 1.
  const int tooLongLine = ReadCatalog(tooLong).messages[gammaEntry + 1].translationLine;
  const std::string good = TranslatedTemplate(gamma, "gamma 1", "good.po");
  // The same bytes under a name that does not end in .po: the import below must accept them, so
  // the extension cannot be what decides.
  const std::string named = dir.File("catalog.txt");
  support::WriteFileBytes(named, support::ReadFileBytes(good));
  support::WriteFileBytes(dir.File("broken.po"), "msgid \"a\"\nmsgstr \"b\n");
  // A DeHackEd text block gives the old and new lengths and then both texts run together: "abc" is
  // replaced by "def".
  support::WriteFileBytes(dir.File("good.deh"), PatchHead(19) + "Text 3 3\nabcdef\n");
  {
    // Larger than the limit: refused before it is read.
    std::ofstream big(dir.File("big.po"), std::ios::binary);
    // Seeking to 16 MiB, 16777216 bytes, and writing one byte makes a file one byte over the limit
    // without writing the rest. The stream closes with its block, before the program runs.
    big.seekp((int64_t{16} << 20));
    big.put('\n');
  }
  const std::string etf = dir.File("t.etf");
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string message;  // a line of standard error
  };
  // Status 0 is a full success, 1 an input that cannot be used, 2 a wrong command line and 3 a
  // text refused. An unknown map name is status 1 after --charmap but status 2 for the charmap
  // command.
  const Case cases[] = {
      {{"import", good, base, "-o", etf},
       0,
       "tbldeh: 1 text taken, 0 refused, 0 not matched, 0 fuzzy, " +
           std::to_string(baseTable.firstCheatEntry - 1) + " untranslated"},
      {{"import", named, base, "-o", etf},
       0,
       "tbldeh: 1 text taken, 0 refused, 0 not matched, 0 fuzzy, " +
           std::to_string(baseTable.firstCheatEntry - 1) + " untranslated"},
      {{"import", tooLong, base, "-o", etf},
       3,
       "tbldeh: " + tooLong + ":" + std::to_string(tooLongLine) + ": entry " +
           std::to_string(gammaEntry) + " (gamma level 1): refused: its text has " +
           std::to_string(model::EntryRoom(baseTable, gammaEntry) + 1) +
           " bytes; the entry has room for " +
           std::to_string(model::EntryRoom(baseTable, gammaEntry))},
      {{"import", dir.File("broken.po"), base, "-o", etf},
       1,
       "tbldeh: " + dir.File("broken.po") + ":2: not a gettext catalog: "},
      {{"import", dir.File("big.po"), base, "-o", etf},
       1,
       "tbldeh: " + dir.File("big.po") +
           ": LOAD ERROR: the file is larger than 16 MiB, too large for a catalog"},
      {{"import", good, base, "--charmap", "klingon", "-o", etf},
       1,
       "tbldeh: no character map klingon"},
      {{"import", dir.File("good.deh"), base, "--charmap", "ru-keyboard", "-o", etf},
       2,
       "tbldeh: " + dir.File("good.deh") +
           ": --charmap is for catalogs: a DeHackEd patch's texts are bytes"},
      {{"import", good, base, "--pot"}, 2, "tbldeh: --pot and --po are for export only"},
      {{"export", table, base, "--pot", "--po"}, 2, "tbldeh: --pot and --po cannot go together"},
      {{"export", table, base, "--pot", "--bex"}, 2, "tbldeh: --bex is for patches, not catalogs"},
      {{"export", table, base, "--charmap", "ascii"},
       2,
       "tbldeh: --charmap is for export --po, export --port of a catalog, import and apply"},
      {{"export", table, base, "--pot", "--charmap", "ascii"},
       2,
       "tbldeh: --charmap is for export --po, export --port of a catalog, import and apply"},
      {{"export", table, base, "--po", "--charmap"},
       2,
       "tbldeh: --charmap needs a map's name or a mapping file"},
  };
  for (const Case& c : cases) {
    std::string words;
    for (const std::string& word : c.arguments) words += word + " ";
    // The cases share one loop, so the trace puts the command line into a failure's report.
    SCOPED_TRACE(words);
    const support::ProgramResult run = RunTool("tbldeh", c.arguments);
    EXPECT_EQ(run.exitStatus, c.status) << run.err;
    bool found = false;
    // Only the start of a line is compared, so a case may leave out its end, as the one for
    // broken.po does with the parser's reason.
    for (const std::string& line : Lines(run.err)) found = found || line.starts_with(c.message);
    EXPECT_TRUE(found) << run.err;
  }
}

TEST_F(CatalogProgramFixture, ATextTheMapCannotShowIsLeftUntranslated) {
  const int n = EntryNumber("DOOM 1.9", kExitMessage);
  std::vector<std::string> texts(baseTable.texts.begin(),
                                 baseTable.texts.begin() + baseTable.entryCount);
  // 0x82 is 130, the byte number the message below names.
  texts[n] = WithVisible(texts[n], "caf\x82");  // é in code page 437, nothing in ASCII
  WriteTableFile(table, baseTable, texts);
  const support::ProgramResult run =
      RunTool("tbldeh", {"export", table, base, "--po", "--charmap", "ascii"});
  // The catalog is still written, but one text could not go into it, so the status is 3 as for a
  // refused import.
  EXPECT_EQ(run.exitStatus, 3);
  EXPECT_EQ(Lines(run.err).front(), "tbldeh: entry " + std::to_string(n) + " (" +
                                        std::string(kExitMessage) +
                                        ") left untranslated: byte 130 has no character in map "
                                        "ascii");
  // Without --charmap the export reads bytes as code page 437, where the same byte has a
  // character.
  const support::ProgramResult cp437 = RunTool("tbldeh", {"export", table, base, "--po"});
  EXPECT_EQ(cp437.exitStatus, 0);
  catalog::PoCatalog po = catalog::ReadPo(cp437.out).catalog.value_or(catalog::PoCatalog());
  EXPECT_EQ(MessageOf(po, kExitMessage)->translations.front(), "café");
}

}  // namespace
}  // namespace deh_test
