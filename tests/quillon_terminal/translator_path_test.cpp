// A translator's whole path, in a terminal as the README's "Translating" section walks it: the
// template of an executable's texts, a catalog made of it with gettext's msginit, two texts
// translated (one in Russian, through the map the Russian translations draw their font by),
// the catalog checked by msgfmt and imported into a table, the texts seen in QUILLON through
// the map, and written into a copy of the executable with F4.
#include <gtest/gtest.h>

#include <string>

#include "support/file_bytes.h"
#include "support/gettext_tools.h"
#include "support/quillon_tmux.h"

namespace quillon_terminal {
namespace {

using TranslatorPath = support::QuillonTmux;

constexpr int kQuitMessage = 5;       // "DOOM exit prompt message 1" of DOOM 1.9
constexpr int kQuicksavePrompt = 33;  // "verify quicksave overwrite [%s=...]", a c-format text

// The catalog with the msgstr of the message of context replaced by translation, as a
// translator's editor leaves it.
std::string Translated(std::string catalog, const std::string& context,
                       const std::string& translation) {
  const std::size_t at = catalog.find("msgctxt \"" + context + "\"\n");
  EXPECT_NE(at, std::string::npos) << context;
  if (at == std::string::npos) return catalog;
  const std::string empty = "msgstr \"\"\n";
  const std::size_t translationAt = catalog.find(empty, at);
  EXPECT_NE(translationAt, std::string::npos) << context;
  return catalog.replace(translationAt, empty.size(), "msgstr \"" + translation + "\"\n");
}

TEST_F(TranslatorPath, TemplateCatalogImportQuillonAndTheExecutable) {
  if (support::GettextTool("msginit").empty() || support::GettextTool("msgfmt").empty()) {
    GTEST_SKIP() << "msginit and msgfmt are not installed (Debian's package gettext)";
  }
  const std::string bin = std::string(QUILL_BIN_DIR) + "/";
  const auto run = [&](const std::string& command, const std::string& step) {
    tmux_->SendText("cd " + tmux_->dir().path() + " && " + command + "; echo \"" + step + "=$?\"");
    tmux_->SendKeys({"Enter"});
    return Expect(step + "=0");
  };
  ASSERT_TRUE(run(bin + "mkdoomexe 1.9 DOOM.EXE >/dev/null", "MADE"));
  const std::string original = support::ReadFileBytes(File("DOOM.EXE"));
  ASSERT_TRUE(run(bin + "tbldeh export DOOM.EXE DOOM.EXE --pot -o doom.pot", "TEMPLATE"));
  ASSERT_TRUE(run("msginit --no-translator --locale=ru --input=doom.pot --output=ru.po 2>/dev/null",
                  "CATALOG"));

  std::string catalog = support::ReadFileBytes(File("ru.po"));
  catalog = Translated(catalog, "DOOM exit prompt message 1",
                       "вы действительно хотите выйти\\nиз этой замечательной игры?");
  catalog = Translated(catalog, "verify quicksave overwrite [%s=name of save game to overwrite]",
                       "перезаписать игру %s?");
  support::WriteFileBytes(File("ru.po"), catalog);
  ASSERT_TRUE(run("msgfmt --check -o /dev/null ru.po", "CHECKED"));
  ASSERT_TRUE(run(bin + "tbldeh import ru.po DOOM.EXE --charmap ru-keyboard -o RU.ETF 2>/dev/null",
                  "IMPORTED"));
  ASSERT_TRUE(run("cp DOOM.EXE RU.EXE", "COPIED"));

  StartQuillon("--charmap ru-keyboard RU.ETF");
  ASSERT_TRUE(Expect("ENTRY VIEW"));
  EXPECT_TRUE(Expect("MAP: ru-keyboard"));
  // The entry view of each translated entry shows the translation.
  for (const auto& [number, translation] :
       {std::pair{kQuitMessage, "вы действительно хотите выйти"},
        std::pair{kQuicksavePrompt, "перезаписать игру %s?"}}) {
    Keys({"g"});
    ASSERT_TRUE(Expect("GOTO ENTRY #"));
    Keys({"C-u"});
    Type(std::to_string(number));
    Keys({"Enter"});
    EXPECT_TRUE(Expect(translation));
  }
  // Found by a word of the translation, typed in Russian.
  Keys({"Home", "f"});
  ASSERT_TRUE(Expect("FIND TEXT"));
  Keys({"C-u"});
  Type("ЗАМЕЧАТЕЛЬНОЙ");
  Keys({"Enter"});
  EXPECT_TRUE(Expect("ENTRY: " + std::to_string(kQuitMessage) + "\u2500"));

  Keys({"F4"});
  ASSERT_TRUE(Expect("SAVE TO EXE"));
  ASSERT_TRUE(Expect("RU.EXE"));
  Keys({"End"});  // DOOM.EXE, then RU.EXE
  ASSERT_TRUE(AnswerWhenShown("RU.EXE", "Enter"));
  ASSERT_TRUE(ExpectGone("SAVE TO EXE"));
  ExitQuillon();
  ExpectUserScreenBack();

  const model::EntryTable written = ReadExe(File("RU.EXE"));
  EXPECT_EQ(written.texts[kQuitMessage].substr(0, 57),
            "ds ltqcndbntkmyj [jnbnt dsqnb\nbp 'njq pfvtxfntkmyjq buhs?");
  EXPECT_EQ(written.texts[kQuitMessage][57], '\0');
  EXPECT_EQ(written.texts[kQuicksavePrompt].substr(0, 22),
            std::string("gthtpfgbcfnm buhe %s?\0", 22));
  EXPECT_EQ(support::ReadFileBytes(File("DOOM.EXE")), original) << "the base is never written";
}

}  // namespace
}  // namespace quillon_terminal
