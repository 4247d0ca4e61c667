// tbldeh's catalogs against gettext's own programs, the clients translators use.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "catalog/po_reader.h"
#include "catalog/po_writer.h"
#include "model/entry_description.h"
#include "model/entry_store.h"
#include "program_fixture.h"
#include "storage/exe_loader.h"
#include "storage/exe_writer.h"
#include "support/deh_fixture.h"
#include "support/file_bytes.h"
#include "support/gettext_tools.h"
#include "support/recording_ui.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace deh_test {
namespace {

// A macro and not a function, because GTEST_SKIP returns from the function it stands in, which has
// to be the test itself. It declares the variable and then tests it, so it must stand as a
// statement of its own in the test's body.
#define REQUIRE_GETTEXT_TOOL(variable, name)                                \
  const std::string variable = support::GettextTool(name);                  \
  if (variable.empty()) {                                                   \
    GTEST_SKIP() << name << " is not installed (Debian's package gettext)"; \
  }

// Returns the same ProgramResult as RunTool, so the tests check status and standard error alike
// for both kinds of program.
support::ProgramResult RunGettext(const std::string& program,
                                  const std::vector<std::string>& arguments) {
  return support::RunProgram({program, arguments, "", "", 60});
}

// Records a parse failure without ending the test and returns an empty catalog then.
catalog::PoCatalog ReadCatalog(const std::string& path) {
  const catalog::PoReading reading = catalog::ReadPo(support::ReadFileBytes(path));
  EXPECT_TRUE(reading.catalog) << path << ":" << reading.errorLine << ": " << reading.error;
  return reading.catalog.value_or(catalog::PoCatalog());
}

// The reference leads into po.messages, so it holds only while that vector is left as it is. An
// unknown context is recorded as a failure and gives the first message, which must exist.
catalog::PoMessage& MessageOf(catalog::PoCatalog& po, std::string_view context) {
  for (catalog::PoMessage& message : po.messages) {
    if (message.context && *message.context == context) return message;
  }
  ADD_FAILURE() << "no message " << context;
  return po.messages.front();
}

// Fixes the time catalogs are stamped with, so that two exports of the same table can be compared
// byte by byte.
struct GettextFixture : EditedTableFixture {
  void SetUp() override {
    EditedTableFixture::SetUp();
    // 1000000000 seconds after the epoch is 2001-09-09 01:46:40 UTC, which the headers show to the
    // minute as 01:46+0000.
    setenv("SOURCE_DATE_EPOCH", "1000000000", 1);
  }
  // The variable belongs to the whole test process, so it is removed before other tests run in it.
  void TearDown() override { unsetenv("SOURCE_DATE_EPOCH"); }

  // Exports source against base and returns the path of the catalog. A failed export is recorded
  // here and the path returned all the same.
  std::string Export(const std::vector<std::string>& options, const std::string& name,
                     const std::string& source) {
    std::vector<std::string> arguments{"export", source, base, "-o", dir.File(name)};
    arguments.insert(arguments.end(), options.begin(), options.end());
    const support::ProgramResult run = RunTool("tbldeh", arguments);
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    return dir.File(name);
  }
};

TEST_F(GettextFixture, EveryExportedCatalogPassesMsgfmtAndItsDatesAreFixed) {
  REQUIRE_GETTEXT_TOOL(msgfmt, "msgfmt");
  // A template, a plain edit and the same edit read through a character map, which turns its
  // letters into Russian ones.
  const std::string files[] = {
      Export({"--pot"}, "doom.pot", base),
      Export({"--po"}, "rot.po", table),
      Export({"--po", "--charmap", "ru-keyboard"}, "ru.po", table),
  };
  for (const std::string& file : files) {
    // The check is all that is wanted, so the compiled catalog is thrown away.
    const support::ProgramResult check = RunGettext(msgfmt, {"--check", "-o", "/dev/null", file});
    EXPECT_EQ(check.exitStatus, 0) << file << "\n" << check.err;
    EXPECT_EQ(check.err.find("error"), std::string::npos) << check.err;
  }
  EXPECT_EQ(ReadCatalog(files[0]).HeaderField("POT-Creation-Date"), "2001-09-09 01:46+0000");
  EXPECT_EQ(ReadCatalog(files[1]).HeaderField("PO-Revision-Date"), "2001-09-09 01:46+0000");
  // A second run over the same table must give the same bytes, dates included.
  EXPECT_EQ(support::ReadFileBytes(Export({"--po"}, "again.po", table)),
            support::ReadFileBytes(files[1]));
}

TEST_F(GettextFixture, MsgfmtCheckFormatCatchesADroppedDirective) {
  REQUIRE_GETTEXT_TOOL(msgfmt, "msgfmt");
  const std::string marked = "display marked spot [%s=message (marked spot)] [%d=spot number]";
  // The game's own format for it, which the synthetic executable leaves out.
  model::StoreEntry(baseTable, EntryNumber("DOOM 1.9", marked), "%s %d");
  support::RecordingStorageUi ui;
  ASSERT_EQ(storage::SaveToExe(base, baseTable, ui), storage::StorageOutcome::kSaved);
  catalog::PoCatalog po = ReadCatalog(Export({"--pot"}, "doom.pot", base));
  catalog::PoMessage& message = MessageOf(po, marked);
  // msgfmt compares directives only in messages with this flag, so without it the second case
  // below would pass unnoticed.
  ASSERT_TRUE(message.HasFlag("c-format"));
  struct Case {
    std::string translation;
    int status;
  };
  // The original is "%s %d". The first translation keeps both directives and passes, the second
  // has lost %d and must end with status 1.
  for (const Case& c : {Case{"%s no %d", 0}, Case{"%s no", 1}}) {
    // Both cases reuse one message and one file, each replacing what the case before left.
    message.translations = {c.translation};
    const std::string path = dir.File("format.po");
    support::WriteFileBytes(path, catalog::WritePo(po));
    const support::ProgramResult check =
        RunGettext(msgfmt, {"--check-format", "-o", "/dev/null", path});
    EXPECT_EQ(check.exitStatus, c.status) << c.translation << "\n" << check.err;
  }
}

TEST_F(GettextFixture, CatalogsEditedByMsgcatAndMsginitImport) {
  REQUIRE_GETTEXT_TOOL(msgcat, "msgcat");
  REQUIRE_GETTEXT_TOOL(msginit, "msginit");
  const std::string po = Export({"--po", "--charmap", "ru-keyboard"}, "ru.po", table);
  const std::string catted = dir.File("catted.po");
  // msgcat reads the catalog and writes it anew in its own layout, which must not change what is
  // imported.
  ASSERT_EQ(RunGettext(msgcat, {po, "-o", catted}).exitStatus, 0);
  const std::string direct = dir.File("direct.etf");
  const std::string viaMsgcat = dir.File("msgcat.etf");
  for (const auto& [catalog, etf] : {std::pair{po, direct}, std::pair{catted, viaMsgcat}}) {
    const support::ProgramResult run =
        RunTool("tbldeh", {"import", catalog, base, "--charmap", "ru-keyboard", "-o", etf});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
  }
  // Equal tables alone would also come from two imports that took nothing, so the next line checks
  // that an edited text did arrive.
  EXPECT_EQ(support::ReadFileBytes(viaMsgcat), support::ReadFileBytes(direct));
  EXPECT_EQ(Visible(LoadTableFile(direct).texts[3]), Visible(edited[3]));

  const std::string pot = Export({"--pot"}, "doom.pot", base);
  const std::string started = dir.File("started.po");
  const support::ProgramResult init =
      RunGettext(msginit, {"--no-translator", "-l", "ru_RU.UTF-8", "-i", pot, "-o", started});
  ASSERT_EQ(init.exitStatus, 0) << init.err;
  catalog::PoCatalog translated = ReadCatalog(started);
  // The only message translated, which is why the summary below expects one text taken and all
  // others untranslated.
  MessageOf(translated, "game saved").translations = {"сохранено"};
  support::WriteFileBytes(started, catalog::WritePo(translated));
  const support::ProgramResult run = RunTool(
      "tbldeh", {"import", started, base, "--charmap", "ru-keyboard", "-o", dir.File("s.etf")});
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  EXPECT_EQ(Lines(run.err).back(), "tbldeh: 1 text taken, 0 refused, 0 not matched, 0 fuzzy, " +
                                       std::to_string(baseTable.firstCheatEntry - 1) +
                                       " untranslated");
  // The keys of "сохранено" one by one: с is c, о is j, х is [, р is h, а is f, н is y and е is t.
  EXPECT_EQ(Visible(LoadTableFile(dir.File("s.etf")).texts[EntryNumber("DOOM 1.9", "game saved")]),
            "cj[hfytyj");
}

// A translation made on DOOM 1.9, merged by msgmerge with a template of ULTIMATE DOOM whose
// shared texts are those of DOOM 1.9, imports into ULTIMATE DOOM.
TEST_F(GettextFixture, ATemplateOfAnotherVersionMergedWithMsgmergeImports) {
  REQUIRE_GETTEXT_TOOL(msgmerge, "msgmerge");
  const std::string old = Export({"--po"}, "old.po", table);
  const std::string ultimate = dir.File("ultimate.exe");
  model::EntryTable ultimateTable = WriteSyntheticExe(ultimate, "ULTIMATE DOOM 1.9", 5);
  std::vector<int> shared;  // entries of ULTIMATE DOOM given DOOM 1.9's original
  // Entries are paired by description, not by number, since the two versions need not number the
  // same text alike.
  for (int n = 0; n < ultimateTable.firstCheatEntry; ++n) {
    const std::string description =
        model::EntryDescription(model::FindGameVersion("ULTIMATE DOOM 1.9"), n);
    for (int m = 0; m < baseTable.firstCheatEntry; ++m) {
      const std::string original = Visible(baseTable.texts[m]);
      // An original too long for the ULTIMATE DOOM entry is passed over, and the entry stays out
      // of shared.
      if (model::EntryDescription(model::FindGameVersion("DOOM 1.9"), m) == description &&
          original.size() <= model::EntryRoom(ultimateTable, n)) {
        model::StoreEntry(ultimateTable, n, original);
        shared.push_back(n);
      }
    }
  }
  support::RecordingStorageUi ui;
  // The template exported next reads the executable, so the shared originals have to be saved
  // first.
  ASSERT_EQ(storage::SaveToExe(ultimate, ultimateTable, ui), storage::StorageOutcome::kSaved);
  // The final loop checks only shared entries, so a list that came out nearly empty would let the
  // test pass without proving much.
  ASSERT_GT(shared.size(), 150u);
  const std::string pot = dir.File("ultimate.pot");
  ASSERT_EQ(RunTool("tbldeh", {"export", ultimate, ultimate, "--pot", "-o", pot}).exitStatus, 0);
  const std::string merged = dir.File("merged.po");
  // The old catalog gives the translations and the new template the messages. Where context and
  // original agree, msgmerge carries the translation over without marking it fuzzy, so import can
  // take it.
  const support::ProgramResult merge = RunGettext(msgmerge, {"--quiet", old, pot, "-o", merged});
  ASSERT_EQ(merge.exitStatus, 0) << merge.err;
  const std::string etf = dir.File("ultimate.etf");
  const support::ProgramResult run = RunTool("tbldeh", {"import", merged, ultimate, "-o", etf});
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  const model::EntryTable result = LoadTableFile(etf);
  for (const int n : shared) {
    // The shared originals are those of DOOM 1.9, so their translations are the same rotated
    // texts. Entries that are not shared have no such match and are not checked.
    EXPECT_EQ(Visible(result.texts[n]), Rotated(Visible(ultimateTable.texts[n]))) << n;
  }
}

}  // namespace
}  // namespace deh_test
