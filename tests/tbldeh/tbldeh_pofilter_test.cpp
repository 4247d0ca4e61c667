// tbldeh's catalogs against translate-toolkit's pofilter, the checker translation platforms run
// on a translator's work: its printf, escapes and newlines tests must find nothing in what
// export writes, for a template, a plain edit and translations through a character map.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/po_reader.h"
#include "catalog/po_writer.h"
#include "model/entry_store.h"
#include "program_fixture.h"
#include "storage/exe_writer.h"
#include "support/file_bytes.h"
#include "support/recording_ui.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace deh_test {
namespace {

constexpr const char* kPofilter = "/usr/bin/pofilter";

// A letter of the alphabet a translation is written in, for each ASCII letter, and the other
// characters a translation keeps from its original: those its map gives a byte.
struct Alphabet {
  const char* name;
  const char* small[26];
  const char* capital[26];
  std::string_view kept;
};

// Russian letters, each with a byte of its own under ru-keyboard (no capital that shares its
// byte with a small letter), so that the texts come back out as they went in. ru-keyboard has
// no apostrophe.
constexpr Alphabet kRussian = {
    "ru",
    {"а", "б", "в", "г", "д", "е", "ж", "з", "и", "й", "к", "л", "м",
     "н", "о", "п", "р", "с", "т", "у", "ф", "х", "ц", "ч", "ш", "щ"},
    {"А", "В", "Г", "Д", "Е", "З", "И", "Й", "К", "Л", "М", "Н", "О",
     "П", "Р", "С", "Т", "У", "Ф", "Ц", "Ч", "Ш", "Щ", "Ы", "Я", "Ь"},
    " .,!?-:()\"\\\n0123456789",
};

// German: the vowels with umlauts and s as ß where the map below puts them, the rest as is; the
// map gives the backslash's byte to Ö.
constexpr Alphabet kGerman = {
    "de",
    {"ä", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
     "n", "ö", "p", "q", "r", "ß", "t", "ü", "v", "w", "x", "y", "z"},
    {"Ä", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
     "N", "Ö", "P", "Q", "R", "S", "T", "Ü", "V", "W", "X", "Y", "Z"},
    " .,!?-:()'\"\n0123456789",
};

// Umlauts and ß on the glyphs of brackets, backslash and caret, which no text of the game uses;
// the game upper-cases what it draws, so a small letter shares its capital's byte.
constexpr const char* kGermanMap =
    "# extends cp437\n"
    "0x5B\t0x00C4\n0x5B\t0x00E4\n"
    "0x5C\t0x00D6\n0x5C\t0x00F6\n"
    "0x5D\t0x00DC\n0x5D\t0x00FC\n"
    "0x5E\t0x00DF\n";

// The characters a catalog writes as escapes besides the line break: a translation that cannot
// keep one of them is left out, since pofilter's escapes test would rightly name it.
constexpr std::string_view kEscaped = "\"\\";

// The original in the alphabet's letters, its printf directives (from % to the conversion)
// and line breaks where they were, any other character the alphabet does not keep a blank.
std::string TranslatedLike(std::string_view original, const Alphabet& alphabet) {
  std::string text;
  for (std::size_t i = 0; i < original.size(); ++i) {
    const char c = original[i];
    if (c == '%') {
      const std::size_t end = original.find_first_of("diouxXeEfFgGaAcspn%", i + 1);
      const std::size_t last = end == std::string_view::npos ? original.size() - 1 : end;
      text.append(original.substr(i, last - i + 1));
      i = last;
    } else if (c >= 'a' && c <= 'z') {
      text += alphabet.small[c - 'a'];
    } else if (c >= 'A' && c <= 'Z') {
      text += alphabet.capital[c - 'A'];
    } else {
      text += alphabet.kept.find(c) == std::string_view::npos ? ' ' : c;
    }
  }
  return text;
}

catalog::PoCatalog ReadCatalog(const std::string& path) {
  const catalog::PoReading reading = catalog::ReadPo(support::ReadFileBytes(path));
  EXPECT_TRUE(reading.catalog) << path << ":" << reading.errorLine << ": " << reading.error;
  return reading.catalog.value_or(catalog::PoCatalog());
}

// What pofilter's printf, escapes and newlines tests say of a catalog: its notes, one line
// each ("# (pofilter) printf: ..."), or the reason it did not run.
std::vector<std::string> PofilterNotes(const support::TempDir& dir, const std::string& catalog) {
  const std::string out = dir.File(std::filesystem::path(catalog).stem().string() + ".filtered");
  std::filesystem::remove(out);
  const support::ProgramResult run = support::RunProgram(
      {kPofilter,
       {"--progress=none", "-t", "printf", "-t", "escapes", "-t", "newlines", catalog, out},
       "",
       "",
       120});
  if (run.exitStatus != 0)
    return {"pofilter ended with " + std::to_string(run.exitStatus) + ": " + run.err};
  std::vector<std::string> notes;
  // It writes no file where no message fails.
  if (!std::filesystem::exists(out)) return notes;
  for (const std::string& line : Lines(support::ReadFileBytes(out))) {
    if (line.rfind("# (pofilter)", 0) == 0) notes.push_back(line);
  }
  return notes;
}

struct PofilterFixture : EditedTableFixture {
  void SetUp() override {
    if (!std::filesystem::exists(kPofilter)) {
      GTEST_SKIP() << kPofilter << " is not installed (Debian's package translate-toolkit)";
    }
    // Originals with a quotation mark and a backslash, which the catalogs write as escapes.
    model::StoreEntry(baseTable, EntryNumber("DOOM 1.9", "DOOM exit prompt message 2"),
                      "stay a \"while\", the night\nshift has started!");
    model::StoreEntry(baseTable, EntryNumber("DOOM 1.9", "DOOM exit prompt message 3"),
                      "the lamps \\ still lit --\nwhy leave them?");
    support::RecordingStorageUi ui;
    ASSERT_EQ(storage::SaveToExe(base, baseTable, ui), storage::StorageOutcome::kSaved);
    edited = RotatedTexts(baseTable);
    EditedTableFixture::SetUp();
    setenv("SOURCE_DATE_EPOCH", "1000000000", 1);
  }
  void TearDown() override { unsetenv("SOURCE_DATE_EPOCH"); }

  std::string Export(const std::string& source, const std::vector<std::string>& options,
                     const std::string& name) {
    std::vector<std::string> arguments{"export", source, base, "-o", dir.File(name)};
    arguments.insert(arguments.end(), options.begin(), options.end());
    const support::ProgramResult run = RunTool("tbldeh", arguments);
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    return dir.File(name);
  }

  // Every message of the template translated into the alphabet, imported through the map into a
  // table and exported from it as the catalog a translator gets back.
  std::string TranslatedCatalog(const Alphabet& alphabet, const std::string& map) {
    catalog::PoCatalog po = ReadCatalog(Export(base, {"--pot"}, "doom.pot"));
    for (catalog::PoMessage& message : po.messages) {
      if (message.IsHeader()) continue;
      const bool keepsEscapes = std::all_of(kEscaped.begin(), kEscaped.end(), [&](char c) {
        return message.id.find(c) == std::string::npos ||
               alphabet.kept.find(c) != std::string_view::npos;
      });
      if (keepsEscapes) message.translations = {TranslatedLike(message.id, alphabet)};
    }
    const std::string name = alphabet.name;
    const std::string written = dir.File(name + "-in.po");
    support::WriteFileBytes(written, catalog::WritePo(po));
    const std::string etf = dir.File(name + ".etf");
    const support::ProgramResult imported =
        RunTool("tbldeh", {"import", written, base, "--charmap", map, "-o", etf});
    EXPECT_EQ(imported.exitStatus, 0) << imported.err;
    return Export(etf, {"--po", "--charmap", map}, name + ".po");
  }
};

TEST_F(PofilterFixture, ExportedCatalogsPassItsPrintfEscapesAndNewlinesTests) {
  const std::string germanMap = dir.File("de.map");
  support::WriteFileBytes(germanMap, kGermanMap);
  const std::string catalogs[] = {
      Export(base, {"--pot"}, "template.pot"),
      Export(table, {"--po"}, "rotated.po"),
      TranslatedCatalog(kRussian, "ru-keyboard"),
      TranslatedCatalog(kGerman, germanMap),
  };
  for (const std::string& catalog : catalogs) {
    EXPECT_EQ(PofilterNotes(dir, catalog), std::vector<std::string>{}) << catalog;
  }
  // The translations are there for the tests to read: texts with directives, line breaks, a
  // quotation mark and a backslash.
  int formatted = 0;
  int broken = 0;
  int quoted = 0;
  int backslashed = 0;
  for (const catalog::PoMessage& message : ReadCatalog(catalogs[2]).messages) {
    const std::string& translation = message.translations.front();
    if (message.IsHeader() || translation.empty()) continue;
    if (message.HasFlag("c-format") && translation.find('%') != std::string::npos) ++formatted;
    if (translation.find('\n') != std::string::npos) ++broken;
    if (translation.find('"') != std::string::npos) ++quoted;
    if (translation.find('\\') != std::string::npos) ++backslashed;
  }
  EXPECT_GT(formatted, 0);
  EXPECT_GT(broken, 0);
  EXPECT_GT(quoted, 0);
  EXPECT_GT(backslashed, 0);
}

// The same tests find what a translation can lose: a directive, a line break, a backslash, each
// in a message of its own, so a catalog of ours that lost one would not pass.
TEST_F(PofilterFixture, ItFindsADroppedDirectiveLineBreakAndBackslash) {
  struct Loss {
    std::string_view lost;  // taken out of the translation, its first occurrence
    std::string_view test;  // the pofilter test that names it
  };
  constexpr Loss kLosses[] = {{"%s", "printf"}, {"\n", "newlines"}, {"\\", "escapes"}};
  catalog::PoCatalog po = ReadCatalog(TranslatedCatalog(kRussian, "ru-keyboard"));
  std::vector<std::string> wanted;
  std::vector<const catalog::PoMessage*> changed;
  for (const Loss& loss : kLosses) {
    for (catalog::PoMessage& message : po.messages) {
      std::string& translation = message.translations.front();
      const std::size_t at = translation.find(loss.lost);
      // One loss a message.
      if (message.IsHeader() || at == std::string::npos ||
          std::find(changed.begin(), changed.end(), &message) != changed.end()) {
        continue;
      }
      translation.erase(at, loss.lost.size());
      changed.push_back(&message);
      wanted.push_back(std::string(loss.test));
      break;
    }
  }
  ASSERT_EQ(wanted.size(), std::size(kLosses));
  const std::string broken = dir.File("broken.po");
  support::WriteFileBytes(broken, catalog::WritePo(po));
  std::vector<std::string> named;
  for (const std::string& note : PofilterNotes(dir, broken)) {
    const std::string prefix = "# (pofilter) ";
    EXPECT_EQ(note.rfind(prefix, 0), 0u) << note;
    named.push_back(note.substr(prefix.size(), note.find(':') - prefix.size()));
  }
  std::sort(named.begin(), named.end());
  std::sort(wanted.begin(), wanted.end());
  EXPECT_EQ(named, wanted);
}

}  // namespace
}  // namespace deh_test
