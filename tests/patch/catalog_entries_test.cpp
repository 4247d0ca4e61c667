/*
 * Checks both directions between a table of game texts and a PO catalog: MakeEntryCatalog turns an
 * entry table, with edited texts if given, into messages, and ImportCatalog puts translations back
 * into a table. An entry's description serves as the message context, which ties the two
 * directions together; on import the original text is the fallback. The fixture's tests build
 * messages by hand with chosen line numbers, then compare the table and the report. Importing
 * writes to the fixture's table, so originals are read before it and loops rebuild the table for
 * each case. The last test carries a whole catalog from one game version to another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "catalog/catalog_import.h"
#include "catalog/entry_catalog.h"
#include "model/entry_description.h"
#include "model/entry_store.h"
#include "model/game_version.h"
#include "patch/patch_writer.h"
#include "patch/port_rules.h"
#include "support/deh_fixture.h"

namespace deh_test {
namespace {

// These are entry descriptions, used both to find an entry's number and as message contexts, so
// they must match the model's descriptions letter for letter, brackets included.
constexpr std::string_view kQuitPrompt = "verify quit to dos [%s=random exit message]";
constexpr std::string_view kGamma = "gamma level 1";
constexpr std::string_view kFinale = "DOOM episode 1 completion";

// Returns the first message with this context, or null if there is none; messages without a
// context are passed over. The pointer leads into the catalog's own vector, so the catalog must
// outlive it and keep its messages unchanged.
const catalog::PoMessage* MessageOf(const catalog::PoCatalog& po, std::string_view context) {
  for (const catalog::PoMessage& message : po.messages) {
    if (message.context && *message.context == context) return &message;
  }
  return nullptr;
}

// Compares whole comments, not parts of them, so the expected wording must be complete. Tests that
// look for a kind of comment use starts_with instead.
bool HasComment(const catalog::PoMessage& message, const std::string& comment) {
  return std::ranges::find(message.extractedComments, comment) != message.extractedComments.end();
}

// With no translated texts in the request the result is a template. Its header comes first, so
// entry n is message n + 1: entry 0 is at index 1.
TEST(EntryCatalog, ATemplateHasOneUntranslatedMessagePerTextOfEveryVersion) {
  for (const std::string_view versionName : kVersionNames) {
    const model::EntryTable base = SyntheticTable(versionName);
    catalog::EntryCatalogRequest request;
    request.base = &base;
    request.heading = {"2001-09-09 01:46+0000", "tbldeh (QUILLON) 0"};
    const catalog::PoCatalog po = catalog::MakeEntryCatalog(request).catalog;
    ASSERT_TRUE(po.Header());
    EXPECT_EQ(&po.messages.front(), po.Header());
    // A template's header is marked fuzzy; the header of a catalog made with translations is not,
    // as ATranslationHoldsTheChangedTextsThroughTheMap checks.
    EXPECT_TRUE(po.Header()->HasFlag("fuzzy"));
    EXPECT_EQ(po.HeaderField("Content-Type"), "text/plain; charset=UTF-8");
    EXPECT_EQ(po.HeaderField("Project-Id-Version"), std::string(versionName));
    EXPECT_EQ(po.HeaderField("POT-Creation-Date"), "2001-09-09 01:46+0000");
    // One message for the header and one for each entry below firstCheatEntry: cheat codes get
    // none. The size is asserted because the loop below indexes by it.
    ASSERT_EQ(po.messages.size(), static_cast<std::size_t>(base.firstCheatEntry) + 1)
        << versionName;
    // Collects the contexts to prove that none occurs twice: insert reports false in its second
    // member for a duplicate. Import finds an entry by its context, so two entries with one
    // context could not be told apart.
    std::set<std::string> contexts;
    for (int n = 0; n < base.firstCheatEntry; ++n) {
      const catalog::PoMessage& message = po.messages[static_cast<std::size_t>(n) + 1];
      ASSERT_TRUE(message.context);
      EXPECT_EQ(*message.context, model::EntryDescription(model::FindGameVersion(versionName), n));
      EXPECT_TRUE(contexts.insert(*message.context).second) << *message.context;
      // The synthetic texts are ASCII, which code page 437 shows as itself.
      EXPECT_EQ(message.id, Visible(base.texts[n]));
      // Untranslated means one empty string, not an empty list, so front() on the translations
      // works for an untranslated message too.
      EXPECT_EQ(message.translations, std::vector<std::string>{""});
      // Every target's limit in one line, those of one limit together.
      const std::string room =
          "room: " + std::to_string(model::EntryRoom(base, n)) + " bytes in the executable, " +
          std::to_string(patch::PortTextLimit(message.id.size())) +
          " characters in Chocolate Doom's patches, any length in Crispy Doom, Woof! and "
          "dsda-doom";
      // The comment is compared whole. An empty original has just the executable's room in it,
      // with no limits for the ports.
      EXPECT_TRUE(HasComment(message, message.id.empty()
                                          ? "room: " + std::to_string(model::EntryRoom(base, n)) +
                                                " bytes in the executable"
                                          : room))
          << message.extractedComments.back();
    }
  }
}

TEST(EntryCatalog, CommentsNameTheMnemonicAndWidthAndFlagTheFormattedTexts) {
  const model::EntryTable base = SyntheticTable("DOOM 1.9");
  catalog::EntryCatalogRequest request;
  request.base = &base;
  // Widths are indexed by entry number over the full entry count, cheats included. Only the gamma
  // text is given a note, so the other entries must come out without a width comment.
  request.widths.resize(static_cast<std::size_t>(base.entryCount));
  request.widths[EntryNumber("DOOM 1.9", kGamma)] = catalog::WidthNote{320, 97};
  const catalog::PoCatalog po = catalog::MakeEntryCatalog(request).catalog;
  const catalog::PoMessage* gamma = MessageOf(po, kGamma);
  const catalog::PoMessage* quit = MessageOf(po, kQuitPrompt);
  const catalog::PoMessage* finale = MessageOf(po, kFinale);
  // All three are asserted before use, since MessageOf returns null for a context it does not
  // find.
  ASSERT_TRUE(gamma && quit && finale);
  EXPECT_EQ(gamma->extractedComments.front(), kGamma);
  EXPECT_TRUE(HasComment(*gamma, "BEX mnemonic: GAMMALVL1"));
  EXPECT_TRUE(
      HasComment(*gamma, "width: each line at most 320 pixels (the original's widest: 97)"));
  EXPECT_FALSE(gamma->HasFlag("c-format"));
  EXPECT_TRUE(quit->HasFlag("c-format"));
  // The quit prompt was given no width and has no mnemonic comment, and neither line may appear in
  // an empty form: the comment is left out altogether.
  EXPECT_FALSE(std::ranges::any_of(quit->extractedComments, [](const std::string& comment) {
    return comment.starts_with("BEX") || comment.starts_with("width");
  }));
  // The message id holds real line breaks, not a backslash followed by an n.
  EXPECT_NE(finale->id.find('\n'), std::string::npos);
}

constexpr std::string_view kDoomQuit = "DOOM exit prompt message 1";
constexpr std::string_view kDoom2Quit = "DOOM II exit prompt message 1";

// The first quit messages of DOOM and DOOM II share one original: each one's comments name the
// other; a text of its own has no such comment.
TEST(EntryCatalog, CommentsNameTheOtherEntryOfASharedOriginal) {
  const model::EntryTable base = SyntheticTable("DOOM 1.9");
  catalog::EntryCatalogRequest request;
  request.base = &base;
  const catalog::PoCatalog po = catalog::MakeEntryCatalog(request).catalog;
  // Builds the comment expected on one entry from the description of the other, so the same
  // wording is checked in both directions with the numbers swapped.
  const auto shares = [](std::string_view other) {
    return "shares its original text with entry " + std::to_string(EntryNumber("DOOM 1.9", other)) +
           " (" + std::string(other) +
           "): a patch changes it once for both, so translate the two alike";
  };
  ASSERT_TRUE(MessageOf(po, kDoomQuit) && MessageOf(po, kDoom2Quit) && MessageOf(po, kGamma));
  EXPECT_TRUE(HasComment(*MessageOf(po, kDoomQuit), shares(kDoom2Quit)));
  EXPECT_TRUE(HasComment(*MessageOf(po, kDoom2Quit), shares(kDoomQuit)));
  EXPECT_FALSE(std::ranges::any_of(MessageOf(po, kGamma)->extractedComments,
                                   [](const std::string& c) { return c.starts_with("shares"); }));
}

TEST(EntryCatalog, ATranslationHoldsTheChangedTextsThroughTheMap) {
  const model::EntryTable base = SyntheticTable("DOOM 1.9");
  // One slot per entry, cheats included. Those left as empty strings count neither as translated
  // nor as left out, as the totals at the end show.
  std::vector<std::string> edited(static_cast<std::size_t>(base.entryCount));
  const int gamma = EntryNumber("DOOM 1.9", kGamma);
  const int quit = EntryNumber("DOOM 1.9", kQuitPrompt);
  const int finale = EntryNumber("DOOM 1.9", kFinale);
  const int unchanged = EntryNumber("DOOM 1.9", "game saved");
  // WithVisible puts new visible text into the entry's stored form. The bytes are the keys of the
  // Russian letters: "ds" becomes "вы" through the map.
  edited[gamma] = WithVisible(base.texts[gamma], "ds ltqcndbntkmyj");
  edited[quit] = WithVisible(base.texts[quit], "dsqnb %s");
  edited[finale] = WithVisible(base.texts[finale], "\xC8");  // no character in ru-keyboard
  // A text equal to its original is no translation: its message stays empty and it is not reported
  // as left out.
  edited[unchanged] = base.texts[unchanged];
  catalog::EntryCatalogRequest request;
  request.base = &base;
  request.translated = &edited;
  request.map = model::CharacterMap::BuiltIn("ru-keyboard");
  const catalog::EntryCatalog result = catalog::MakeEntryCatalog(request);
  EXPECT_FALSE(result.catalog.Header()->HasFlag("fuzzy"));
  EXPECT_EQ(MessageOf(result.catalog, kGamma)->translations.front(), "вы действительно");
  // The "s" of the directive stays a Latin letter, while the same byte in the gamma text, outside
  // a directive, came out as "ы".
  EXPECT_EQ(MessageOf(result.catalog, kQuitPrompt)->translations.front(), "выйти %s");
  // A text with one byte the map cannot show is left out whole, with an empty translation. The
  // byte 0xC8 is named in decimal, 200, in the reason below.
  EXPECT_EQ(MessageOf(result.catalog, kFinale)->translations.front(), "");
  EXPECT_EQ(MessageOf(result.catalog, "game saved")->translations.front(), "");
  // Two of the four edited texts count: gamma and quit. The finale is left out and "game saved" is
  // unchanged.
  EXPECT_EQ(result.translatedMessages, 2);
  ASSERT_EQ(result.leftOut.size(), 1u);
  EXPECT_EQ(result.leftOut[0].entry, finale);
  EXPECT_EQ(result.leftOut[0].reason, "byte 200 has no character in map ru-keyboard");
}

// Makes a message as if read from a file, with its translation one line below its start. Reports
// use both numbers: a refusal names the translation's line, so 10 gives "ru.po:11", while
// unmatched and fuzzy messages are named by the first line. The context is set even when the
// string is empty; a message without one needs a reset().
catalog::PoMessage Message(std::string_view context, std::string id, std::string translation,
                           int line) {
  catalog::PoMessage message;
  message.context = std::string(context);
  message.id = std::move(id);
  message.translations = {std::move(translation)};
  message.line = line;
  message.translationLine = line + 1;
  return message;
}

// The table is both the source of the originals and the target of each import. GoogleTest makes a
// new fixture for every test, so changes last within one test but not into the next.
struct CatalogImportFixture : ::testing::Test {
  model::EntryTable table = SyntheticTable("DOOM 1.9");
  int gamma = EntryNumber("DOOM 1.9", kGamma);
  int quit = EntryNumber("DOOM 1.9", kQuitPrompt);

  // Reads the table as it is now. Before an import this is the original text; afterwards it is the
  // translation that was taken.
  std::string Original(int n) const { return Visible(table.texts[n]); }
  // Imports into the fixture's table, so a second call sees what the first one wrote. The map name
  // must be one BuiltIn knows, as its result is dereferenced directly.
  catalog::CatalogImport Import(std::vector<catalog::PoMessage> messages,
                                std::string_view mapName = "cp437") {
    catalog::PoCatalog po;
    po.messages = std::move(messages);
    return catalog::ImportCatalog(po, table, *model::CharacterMap::BuiltIn(mapName));
  }
};

// Each case imports one bad translation and expects one refusal with its exact reason, and an
// entry left byte for byte as it was.
TEST_F(CatalogImportFixture, EachRefusalNamesTheLineAndKeepsTheEntry) {
  struct Case {
    std::string name;
    std::string context;
    std::string translation;
    std::string map;
    std::string reason;
  };
  const std::string gammaRoom = std::to_string(model::EntryRoom(table, gamma));
  // Positions count characters from 1, not bytes, and a line break counts as one: in "вЫQйWт\nиE"
  // the Q is 3, the W is 5 and the E, past the break, is 9. The first case is one byte longer than
  // the room, the shortest text that must be refused for length.
  const Case cases[] = {
      {"too long", std::string(kGamma), std::string(model::EntryRoom(table, gamma) + 1, 'x'),
       "cp437",
       "its text has " + std::to_string(model::EntryRoom(table, gamma) + 1) +
           " bytes; the entry has room for " + gammaRoom},
      {"missing character", std::string(kGamma), "ЖX", "ascii",
       "\"Ж\" (U+0416) at character 1 has no byte in map ascii"},
      {"missing in ru-keyboard", std::string(kGamma), "выйти Q", "ru-keyboard",
       "\"Q\" (U+0051) at character 7 has no byte in map ru-keyboard"},
      // Every character the map lacks is named at once, each where it stands, so that one
      // import is enough to mend them all.
      {"three missing", std::string(kGamma), "вЫQйWт\nиE", "ru-keyboard",
       "\"Q\" (U+0051) at character 3, \"W\" (U+0057) at character 5 and \"E\" (U+0045) at "
       "character 9 have no byte in map ru-keyboard"},
      {"byte the entry cannot take", std::string(kGamma), "a\u00A0b", "cp437",
       "\"\u00A0\" (U+00A0) at character 2 goes in as byte 255, which this entry cannot take"},
      {"two bytes and a missing one", std::string(kGamma), "\u00A0aЖ\u00A0", "cp437",
       "\"Ж\" (U+0416) at character 3 has no byte in map cp437; \"\u00A0\" (U+00A0) at character "
       "1 and \"\u00A0\" (U+00A0) at character 4 go in as bytes 255 and 255, which this entry "
       "cannot take"},
      // A printf directive's bytes count as the characters they are.
      {"after a directive", std::string(kQuitPrompt), "%s Ж", "cp437",
       "\"Ж\" (U+0416) at character 4 has no byte in map cp437"},
      {"dropped %s", std::string(kQuitPrompt), "bye?", "cp437",
       "its printf directives differ from the original's: it has no directive, the original %s"},
      {"%s made %d", std::string(kQuitPrompt), "bye %d?", "cp437",
       "its printf directives differ from the original's: it has %d, the original %s"},
      {"100%) reads as a directive", std::string(kQuitPrompt), "%s 100%)", "cp437",
       "the '%' at character 7 starts no printf directive (a per cent sign is written %%)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rebuilt for each case, so that a text wrongly taken in one could not upset the original used
    // in the next.
    table = SyntheticTable("DOOM 1.9");
    const int n = c.context == kGamma ? gamma : quit;
    const std::string before = table.texts[n];
    const catalog::CatalogImport result =
        Import({Message(c.context, Original(n), c.translation, 10)}, c.map);
    EXPECT_EQ(result.textsTaken, 0);
    ASSERT_EQ(result.refused.size(), 1u);
    EXPECT_EQ(
        catalog::CatalogImportReportLines(result, "ru.po").front(),
        "ru.po:11: entry " + std::to_string(n) + " (" + c.context + "): refused: " + c.reason);
    // Compares the stored bytes rather than the visible text, so a change behind the visible part
    // would show too.
    EXPECT_EQ(table.texts[n], before);
    EXPECT_FALSE(catalog::EverythingCarried(result));
  }
}

// "%%" is the per cent sign of a formatted text; in a text the game does not format a '%' is a
// plain character, whatever follows it.
TEST_F(CatalogImportFixture, APerCentSignIsDoubledOnlyWhereTheGameFormats) {
  const catalog::CatalogImport result = Import({Message(kQuitPrompt, Original(quit), "%s 100%%", 2),
                                                Message(kGamma, Original(gamma), "100%) 50%%", 5)});
  EXPECT_TRUE(result.refused.empty());
  EXPECT_EQ(result.textsTaken, 2);
  // The doubled sign is stored as written, both characters, and is not folded into one. In the
  // gamma text "%)" goes in, though the quit prompt refuses it in the test above.
  EXPECT_EQ(Original(quit), "%s 100%%");
  EXPECT_EQ(Original(gamma), "100%) 50%%");
}

TEST_F(CatalogImportFixture, TranslationsGoInThroughTheMapByContextThenByOriginal) {
  const int saved = EntryNumber("DOOM 1.9", "game saved");
  const int grid = EntryNumber("DOOM 1.9", "grid ON");
  // The context names a real entry and the translation is not empty, so the fuzzy flag alone keeps
  // it out.
  catalog::PoMessage fuzzy = Message("grid OFF", "", "changed", 20);
  fuzzy.flags = {"fuzzy"};
  // Without a context the report has to name the message by its original. The second flag checks
  // that fuzzy is found among others.
  catalog::PoMessage fuzzyWithoutContext = Message("", Original(saved), "changed", 23);
  fuzzyWithoutContext.context.reset();
  fuzzyWithoutContext.flags = {"fuzzy", "c-format"};
  // An obsolete message is passed over silently. The summary below accounts for seven of the eight
  // messages: 3 taken, 1 not matched, 2 fuzzy and 1 untranslated; this is the eighth.
  catalog::PoMessage obsolete = Message("messages ON", Original(gamma), "old", 30);
  obsolete.obsolete = true;
  // Copied before the import, which writes to the same table.
  const std::string gridBefore = table.texts[EntryNumber("DOOM 1.9", "grid OFF")];
  const catalog::CatalogImport result = Import(
      {
          // The context finds the entry whatever its original was in the catalog's version.
          Message(kGamma, "another version's text", "вы действительно", 2),
          Message(kQuitPrompt, Original(quit), "выйти %s?", 5),
          // No entry has this context: the original finds it.
          Message("no such entry", Original(saved), "сохранено", 8),
          Message("no such entry either", "no such text", "whatever", 11),
          Message(std::string(model::EntryDescription(model::FindGameVersion("DOOM 1.9"), grid)),
                  Original(grid), "", 14),
          fuzzy,
          fuzzyWithoutContext,
          obsolete,
      },
      "ru-keyboard");
  // Under ru-keyboard each Russian letter is stored as the byte of its key, so "сохранено" becomes
  // "cj[hfytyj", with "х" on the "[" key.
  EXPECT_EQ(Original(gamma), "ds ltqcndbntkmyj");
  EXPECT_EQ(Original(quit), "dsqnb %s?");
  EXPECT_EQ(Original(saved), "cj[hfytyj");
  EXPECT_EQ(table.texts[EntryNumber("DOOM 1.9", "grid OFF")], gridBefore);
  EXPECT_EQ(result.textsTaken, 3);
  EXPECT_EQ(result.fuzzy.size(), 2u);
  EXPECT_EQ(result.untranslated, 1);
  EXPECT_TRUE(result.refused.empty());
  const std::vector<std::string> lines = catalog::CatalogImportReportLines(result, "ru.po");
  // Unmatched messages come before fuzzy ones and the summary is last. An untranslated message has
  // no line of its own and appears just in the count.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "ru.po:11: not matched: the context \"no such entry either\" and the "
                       "original \"no such text\" name no entry of DOOM 1.9",
                       "ru.po:20: fuzzy, left out: the context \"grid OFF\"",
                       "ru.po:23: fuzzy, left out: the original \"" + fuzzyWithoutContext.id + "\"",
                       "3 texts taken, 0 refused, 1 not matched, 2 fuzzy, 1 untranslated"}));
  EXPECT_TRUE(table.changed);
}

// Two entries of one original given different texts (or one given a text, the other none) are
// named together, and the patch made of the catalog carries neither, as the note says.
TEST_F(CatalogImportFixture, ASharedOriginalTranslatedTwoWaysIsNamedAndNoPatchCarriesIt) {
  const int doomQuit = EntryNumber("DOOM 1.9", kDoomQuit);
  const int doom2Quit = EntryNumber("DOOM 1.9", kDoom2Quit);
  // Kept as a copy, because the import at the end of each case overwrites the table. The assertion
  // below is the test's precondition: both entries must start from one text.
  const std::string original = Original(doomQuit);
  ASSERT_EQ(original, Original(doom2Quit));
  const std::string named = [&](int n, std::string_view description, int m,
                                std::string_view otherDescription, const char* what) {
    return "entry " + std::to_string(n) + " (" + std::string(description) +
           ") shares its original text with entry " + std::to_string(m) + " (" +
           std::string(otherDescription) + "), " + what +
           ": a patch replaces that text once for both, so it carries neither; an executable or "
           "entry table takes each";
  }(doom2Quit, kDoom2Quit, doomQuit, kDoomQuit, "which gets another text");
  const struct {
    const char* what;
    std::vector<catalog::PoMessage> messages;
    std::vector<std::string> notes;
  } cases[] = {
      {"the same text for both",
       {Message(kDoomQuit, original, "go", 2), Message(kDoom2Quit, original, "go", 5)},
       {}},
      {"two texts",
       {Message(kDoomQuit, original, "go", 2), Message(kDoom2Quit, original, "stay", 5)},
       {"ru.po:6: " + named}},
      {"one text, the other untranslated",
       {Message(kDoomQuit, original, "go", 2)},
       {"ru.po:3: entry " + std::to_string(doomQuit) + " (" + std::string(kDoomQuit) +
        ") shares its original text with entry " + std::to_string(doom2Quit) + " (" +
        std::string(kDoom2Quit) +
        "), which keeps it: a patch replaces that text once for both, so it carries neither; "
        "an executable or entry table takes each"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    table = SyntheticTable("DOOM 1.9");
    catalog::PoCatalog po;
    po.messages = c.messages;
    // Works out the texts and the report without the import into the table, so the table can still
    // serve as the originals for the export below.
    const catalog::CatalogTexts texts =
        catalog::TranslatedTexts(po, table, model::CharacterMap::Default());
    std::vector<std::string> lines = catalog::CatalogImportReportLines(texts.report, "ru.po");
    lines.pop_back();  // the summary
    EXPECT_EQ(lines, c.notes);
    // Must run before the Import below, which replaces the originals that the export compares the
    // texts with.
    const patch::PatchExport exported =
        patch::ExportPatch(table, texts.texts, patch::PatchStyle::kDehacked);
    // Counted by entry: "go" for both gives 2, although one replacement in the patch serves them
    // both. In the other cases neither entry is written.
    EXPECT_EQ(exported.textsWritten, c.notes.empty() ? 2 : 0);
    // A table takes each text all the same.
    EXPECT_EQ(Import(c.messages).textsTaken, static_cast<int>(c.messages.size()));
  }
}

TEST(CatalogImport, ACatalogOfDoom19GoesIntoUltimateDoomByDescription) {
  const model::EntryTable doom19 = SyntheticTable("DOOM 1.9");
  // Only the entries below firstCheatEntry are filled in, each with its original's letters
  // rotated; cheats stay empty, as a catalog has no messages for them.
  std::vector<std::string> edited(static_cast<std::size_t>(doom19.entryCount));
  for (int n = 0; n < doom19.firstCheatEntry; ++n) {
    edited[n] = WithVisible(doom19.texts[n], Rotated(Visible(doom19.texts[n])));
  }
  catalog::EntryCatalogRequest request;
  request.base = &doom19;
  request.translated = &edited;
  const catalog::PoCatalog po = catalog::MakeEntryCatalog(request).catalog;

  model::EntryTable ultimate = SyntheticTable("ULTIMATE DOOM 1.9", 7);
  const catalog::CatalogImport result =
      catalog::ImportCatalog(po, ultimate, model::CharacterMap::Default());
  int paired = 0;
  // A text the rotation leaves alone (the automap's format of a marked spot has no letter)
  // goes into the catalog untranslated.
  int pairedUnchanged = 0;
  // Pairs the entries of the two versions by description, the way the import finds them by
  // context. Descriptions do not repeat within a version, so each entry pairs at most once.
  for (int n = 0; n < ultimate.firstCheatEntry; ++n) {
    const std::string description =
        model::EntryDescription(model::FindGameVersion("ULTIMATE DOOM 1.9"), n);
    for (int m = 0; m < doom19.firstCheatEntry; ++m) {
      if (model::EntryDescription(model::FindGameVersion("DOOM 1.9"), m) != description) continue;
      ++paired;
      if (Visible(edited[m]) == Visible(doom19.texts[m])) ++pairedUnchanged;
      const std::string wanted = Visible(edited[m]);
      // A text too long for ULTIMATE DOOM's slot is refused, the others taken.
      if (wanted.size() <= model::EntryRoom(ultimate, n)) {
        EXPECT_EQ(Visible(ultimate.texts[n]), wanted) << description;
      }
    }
  }
  // Guards against an empty proof: if hardly any descriptions matched, the sums below could still
  // agree.
  EXPECT_GT(paired, 150);
  // Each message ends in one count. If 160 entries paired and 1 of them was unchanged, taken and
  // refused together would be 159, untranslated 1, and the DOOM 1.9 entries without a partner
  // unmatched. The header is in none of these.
  EXPECT_EQ(result.textsTaken + static_cast<int>(result.refused.size()), paired - pairedUnchanged);
  EXPECT_EQ(result.untranslated, pairedUnchanged);
  EXPECT_EQ(static_cast<int>(result.unmatched.size()), doom19.firstCheatEntry - paired);
}

}  // namespace
}  // namespace deh_test
