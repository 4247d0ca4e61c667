// tbldeh's catalogs against translate-toolkit's pofilter, the checker translation platforms run
// on a translator's work: its printf, escapes and newlines tests must find nothing in what
// export writes, for a template, a plain edit and translations through a character map.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/po_reader.h"
#include "catalog/po_writer.h"
#include "program_fixture.h"
#include "support/file_bytes.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace deh_test {
namespace {

constexpr const char* kPofilter = "/usr/bin/pofilter";

// A letter of the alphabet a translation is written in, for each ASCII letter.
struct Alphabet {
  const char* name;
  const char* small[26];
  const char* capital[26];
};

// Russian letters, each with a byte of its own under ru-keyboard (no capital that shares its
// byte with a small letter), so that the texts come back out as they went in.
constexpr Alphabet kRussian = {
    "ru",
    {"а", "б", "в", "г", "д", "е", "ж", "з", "и", "й", "к", "л", "м",
     "н", "о", "п", "р", "с", "т", "у", "ф", "х", "ц", "ч", "ш", "щ"},
    {"А", "В", "Г", "Д", "Е", "З", "И", "Й", "К", "Л", "М", "Н", "О",
     "П", "Р", "С", "Т", "У", "Ф", "Ц", "Ч", "Ш", "Щ", "Ы", "Я", "Ь"},
};

// German: the vowels with umlauts and s as ß where the map below puts them, the rest as is.
constexpr Alphabet kGerman = {
    "de",
    {"ä", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
     "n", "ö", "p", "q", "r", "ß", "t", "ü", "v", "w", "x", "y", "z"},
    {"Ä", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
     "N", "Ö", "P", "Q", "R", "S", "T", "Ü", "V", "W", "X", "Y", "Z"},
};

// Umlauts and ß on the glyphs of brackets and the caret, which no text of the game uses; the
// game upper-cases what it draws, so a small letter shares its capital's byte.
constexpr const char* kGermanMap =
    "# extends cp437\n"
    "0x5B\t0x00C4\n0x5B\t0x00E4\n"
    "0x5C\t0x00D6\n0x5C\t0x00F6\n"
    "0x5D\t0x00DC\n0x5D\t0x00FC\n"
    "0x5E\t0x00DF\n";

// The characters a translation keeps from its original besides the letters: those both maps
// give a byte (ru-keyboard has no apostrophe or quote, for one). Any other becomes a blank.
constexpr std::string_view kKeptPunctuation = " .,!?-:()\n0123456789";

// The original in the alphabet's letters, its printf directives (from % to the conversion)
// and line breaks where they were.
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
      text += kKeptPunctuation.find(c) == std::string_view::npos ? ' ' : c;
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
      if (!message.IsHeader()) message.translations = {TranslatedLike(message.id, alphabet)};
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
  // The translations are there for the tests to read: texts with directives and line breaks.
  int formatted = 0;
  int broken = 0;
  for (const catalog::PoMessage& message : ReadCatalog(catalogs[2]).messages) {
    if (message.IsHeader() || message.translations.front().empty()) continue;
    if (message.HasFlag("c-format") && message.id.find('%') != std::string::npos) ++formatted;
    if (message.id.find('\n') != std::string::npos) ++broken;
  }
  EXPECT_GT(formatted, 0);
  EXPECT_GT(broken, 0);
}

// The same tests find a dropped directive and a dropped line break in such a catalog, so a
// catalog of ours that lost either would not pass.
TEST_F(PofilterFixture, ItFindsADroppedDirectiveAndADroppedLineBreak) {
  const std::string path = TranslatedCatalog(kRussian, "ru-keyboard");
  catalog::PoCatalog po = ReadCatalog(path);
  bool directiveDropped = false;
  bool breakDropped = false;
  for (catalog::PoMessage& message : po.messages) {
    std::string& translation = message.translations.front();
    if (message.IsHeader() || translation.empty()) continue;
    if (!directiveDropped && message.HasFlag("c-format") &&
        message.id.find("%s") != std::string::npos && translation.find("%s") != std::string::npos) {
      translation.erase(translation.find("%s"), 2);
      directiveDropped = true;
    } else if (!breakDropped && translation.find('\n') != std::string::npos &&
               translation.find('%') == std::string::npos) {
      translation.erase(translation.find('\n'), 1);
      breakDropped = true;
    }
  }
  ASSERT_TRUE(directiveDropped && breakDropped);
  const std::string broken = dir.File("broken.po");
  support::WriteFileBytes(broken, catalog::WritePo(po));
  const std::vector<std::string> notes = PofilterNotes(dir, broken);
  ASSERT_EQ(notes.size(), 2u) << ::testing::PrintToString(notes);
  EXPECT_EQ(notes[0].rfind("# (pofilter) printf:", 0) == 0 ||
                notes[1].rfind("# (pofilter) printf:", 0) == 0,
            true)
      << ::testing::PrintToString(notes);
  EXPECT_EQ(notes[0].rfind("# (pofilter) newlines:", 0) == 0 ||
                notes[1].rfind("# (pofilter) newlines:", 0) == 0,
            true)
      << ::testing::PrintToString(notes);
}

}  // namespace
}  // namespace deh_test
