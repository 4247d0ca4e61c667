/*
 * Runs the tbldeh program on a synthetic DOOM 1.9 executable and checks its exit status, its
 * messages and the bytes of the patches it writes. A shared fixture builds the executable and
 * works out two limits from one text, the slot's room and Chocolate Doom's own limit, and the
 * tests pick text lengths on either side of them. Exports start from a catalog written on the
 * spot, imports mostly from a patch put together by hand. Expected messages are built from the
 * same entry numbers and limits, so they follow the synthetic data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/entry_store.h"
#include "model/game_targets.h"
#include "patch/port_rules.h"
#include "program_fixture.h"
#include "support/deh_fixture.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

// tbldeh's patches for one target (--port): each text within that target's limit, a
// catalog's translations past the executable's slots where the target takes them.
namespace deh_test {
namespace {

// Serves as the key to look up the entry number, as the catalog's key and as the name in expected
// messages, so all three must agree to the letter.
constexpr std::string_view kGamma = "gamma level 2";  // GAMMALVL2, which every port reads
// The patch's mnemonic for this entry is QUITMSG1: the description counts from one higher than the
// mnemonic does.
constexpr std::string_view kQuitMessage = "DOOM exit prompt message 2";

// Compares whole lines, so a message with anything added before or after it does not count as
// found.
bool HasLine(const std::string& err, const std::string& wanted) {
  for (const std::string& line : Lines(err)) {
    if (line == wanted) return true;
  }
  return false;
}

// GoogleTest builds a new fixture for each test, so each has a directory and an executable of its
// own. The members are initialized in the order they are declared and each builds on earlier ones:
// the table needs the path, the original needs the table and the entry number, the limit needs the
// original. Moving one up would read a member not yet set.
struct PortFixture : ::testing::Test {
  support::TempDir dir;
  std::string base = dir.File("base.exe");
  // Writes the executable to disk and keeps its table, so the expected values come from the same
  // data the program reads.
  model::EntryTable baseTable = WriteSyntheticExe(base, "DOOM 1.9");
  int gamma = EntryNumber("DOOM 1.9", kGamma);
  std::string original = Visible(baseTable.texts[gamma]);
  // The slot's limit in bytes, which holds for vanilla exports and for import and apply.
  std::size_t room = model::EntryRoom(baseTable, gamma);
  // Depends on the length of the original text alone, not on the slot.
  std::size_t chocolateLimit = patch::PortTextLimit(original.size());

  // A translation of the gamma message of that many characters, in a catalog.
  std::string Catalog(std::size_t length) {
    // The start is 15 characters long, and the letter added follows from the length so far:
    // Catalog(17) adds 'p' at 15 and 'q' at 16, giving "Brightness two pq".
    std::string text = "Brightness two ";
    while (text.size() < length) text += static_cast<char>('a' + text.size() % 26);
    // Cuts the text when fewer than 15 characters are asked for: Catalog(5) gives "Brigh".
    text.resize(length);
    // The name is fixed, so each call replaces the catalog before it and the tests can name the
    // file themselves.
    const std::string po = dir.File("long.po");
    WriteTranslatedCatalog(po, base, {{std::string(kGamma), text}});
    return text;
  }
};

// The synthetic slot has room past Chocolate Doom's limit, so every limit is seen apart.
TEST_F(PortFixture, EachTargetTakesATranslationWithinItsOwnLimit) {
  // With the room above the limit, a text of chocolateLimit + 1 still fits the slot, so its
  // refusal can come only from Chocolate Doom's limit.
  ASSERT_GT(room, chocolateLimit);
  const std::string gammaName = "entry " + std::to_string(gamma) + " (" + std::string(kGamma) + ")";
  struct Case {
    std::vector<std::string> options;
    std::size_t length;
    bool written;      // else left out, named with its length and the limit
    std::string form;  // how the written text stands in the patch: "bex" or "text"
    std::string leftOutReason;
  };
  // Being past the room, it is past Chocolate Doom's limit as well, so one length tests the ports
  // without a limit, both refusals to come and what --long lifts.
  const std::size_t past = room + 20;
  const std::vector<Case> cases = {
      {{"--port", "woof", "--bex"}, past, true, "bex", ""},
      {{"--port", "dsda", "--bex"}, past, true, "bex", ""},
      {{"--port", "crispy"}, past, true, "text", ""},
      {{"--port", "woof"}, past, true, "text", ""},
      {{"--port", "vanilla"},
       past,
       false,
       "",
       "its text has " + std::to_string(past) + " bytes; the executable's slot has room for " +
           std::to_string(room)},
      {{"--port", "vanilla"}, room, true, "text", ""},
      {{"--port", "chocolate"}, chocolateLimit, true, "text", ""},
      {{"--port", "chocolate"},
       chocolateLimit + 1,
       false,
       "",
       "its text has " + std::to_string(chocolateLimit + 1) +
           " characters; for this original Chocolate Doom takes at most " +
           std::to_string(chocolateLimit) + " (any length with --long)"},
      {{"--port", "chocolate", "--long"}, past, true, "text", ""},
      {{"--port", "chocolate", "--long", "--bex"}, past, true, "bex", ""},
  };
  // The limits are met exactly and then passed: vanilla takes room, chocolate takes chocolateLimit
  // but not one character more.
  for (const Case& c : cases) {
    const std::string text = Catalog(c.length);
    std::string words;
    for (const std::string& word : c.options) words += word + " ";
    SCOPED_TRACE(words + std::to_string(c.length));
    // The cases share this file. The first vanilla case follows one that wrote the same text, so
    // it passes only if the program writes the patch anew even when its one translation is left
    // out.
    const std::string patch = dir.File("out.deh");
    std::vector<std::string> arguments = {"export", dir.File("long.po"), base, "-o", patch};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const support::ProgramResult run = RunTool("tbldeh", arguments);
    // A text left out gives status 3 and not a failure to write, so the patch is read and checked
    // in that case too.
    ASSERT_EQ(run.exitStatus, c.written ? 0 : 3) << run.err;
    const std::string bytes = support::ReadFileBytes(patch);
    const std::string asBex = "[STRINGS]\nGAMMALVL2 = " + text + "\n";
    // The header gives both lengths, and the old and new text follow with nothing between them:
    // "Text 3 3" before "abcdef" turns abc into def.
    const std::string asText = "Text " + std::to_string(original.size()) + " " +
                               std::to_string(c.length) + "\n" + original + text + "\n";
    // Each form must be found exactly when the case names it. An empty form therefore demands that
    // neither is there, and "bex" also rules out a Text block for the same text.
    EXPECT_EQ(bytes.find(asBex) != std::string::npos, c.form == "bex") << bytes;
    EXPECT_EQ(bytes.find(asText) != std::string::npos, c.form == "text") << bytes;
    // The comment must appear with --long and only then, whether the text is written as a Text
    // block or under [STRINGS].
    const bool longComment =
        std::find(c.options.begin(), c.options.end(), "--long") != c.options.end();
    EXPECT_EQ(bytes.find("\n# *allow-long-strings*\n") != std::string::npos, longComment) << bytes;
    if (!c.written) {
      EXPECT_TRUE(HasLine(run.err, "tbldeh: " + gammaName + " left out: " + c.leftOutReason))
          << run.err;
    }
  }
}

// What the slot cannot hold stays refused where the texts go into the executable's slots.
TEST_F(PortFixture, ImportAndApplyStillRefuseWhatTheSlotCannotHold) {
  // One byte past the room is the smallest text that must be refused.
  Catalog(room + 1);
  // Only import is given -o, since apply writes into the executable and takes no output name.
  for (const std::string command : {"import", "apply"}) {
    std::vector<std::string> arguments = {command, dir.File("long.po"), base};
    if (command == "import") arguments.insert(arguments.end(), {"-o", dir.File("t.etf")});
    const support::ProgramResult run = RunTool("tbldeh", arguments);
    EXPECT_EQ(run.exitStatus, 3) << command << run.err;
    EXPECT_NE(run.err.find("entry " + std::to_string(gamma) + " (" + std::string(kGamma) +
                           "): refused: its text has " + std::to_string(room + 1) +
                           " bytes; the entry has room for " + std::to_string(room)),
              std::string::npos)
        << run.err;
  }
}

// A quit message in Woof! and dsda-doom: written, and named as never shown.
TEST_F(PortFixture, AnExportNamesTheTextsTheTargetNeverShows) {
  // The catalog translates this entry and the gamma message, so the notice must single out the one
  // a port never shows.
  const int quit = EntryNumber("DOOM 1.9", kQuitMessage);
  WriteTranslatedCatalog(dir.File("quit.po"), base,
                         {{std::string(kQuitMessage), "bye"}, {std::string(kGamma), "brighter"}});
  const std::string named = "tbldeh: entry " + std::to_string(quit) + " (" +
                            std::string(kQuitMessage) + ") written, but ";
  struct Case {
    std::string port;
    std::string title;  // of a target that never shows it, else empty
  };
  // Status 0 is wanted for the ports with a title too: the notice is information, and the text is
  // still written.
  for (const Case& c : {Case{"woof", "Woof!"}, Case{"dsda", "dsda-doom"}, Case{"crispy", ""},
                        Case{"chocolate", ""}, Case{"vanilla", ""}}) {
    const support::ProgramResult run = RunTool(
        "tbldeh",
        {"export", dir.File("quit.po"), base, "--port", c.port, "-o", dir.File("quit.deh")});
    EXPECT_EQ(run.exitStatus, 0) << c.port << run.err;
    EXPECT_NE(support::ReadFileBytes(dir.File("quit.deh")).find("bye\n"), std::string::npos);
    EXPECT_EQ(
        HasLine(run.err, named + c.title + " never shows it: it shows a quit message of its own"),
        !c.title.empty())
        << c.port << run.err;
    // One line is the summary, the second the notice. For a port without a title the line searched
    // for has a gap where the name would be, so it is this count that shows no notice was printed.
    EXPECT_EQ(Lines(run.err).size(), c.title.empty() ? 1u : 2u) << c.port << run.err;
  }
}

// Import names, for every target --port names, the entries it took that the target does not
// read or never shows, with the patch's line; without --port it names none.
TEST_F(PortFixture, ImportNamesWhatTheNamedTargetsDoNotRead) {
  const int quit = EntryNumber("DOOM 1.9", kQuitMessage);
  // Pads the original to one character past Chocolate Doom's limit: with an original of 20 and a
  // limit of 23, four x are added. The original must not be longer than limit + 1, or the unsigned
  // subtraction wraps round.
  const std::string longer = original + std::string(chocolateLimit + 1 - original.size(), 'x');
  // The import must take the text for the notices to appear, so it has to fit the slot.
  ASSERT_LE(longer.size(), room);
  const std::string patch = dir.File("ports.bex");
  // Without comments the lines after the head are a blank one, [STRINGS], QUITMSG1 at head + 3, a
  // blank one and the Text block at head + 5. Two comment lines move QUITMSG1 down to head + 5.
  const auto write = [&](const std::string& comments) {
    support::WriteFileBytes(patch, PatchHead(19) + comments + "\n[STRINGS]\nQUITMSG1 = bye\n\n" +
                                       "Text " + std::to_string(original.size()) + " " +
                                       std::to_string(longer.size()) + "\n" + original + longer +
                                       "\n\n");
  };
  const auto line = [&](int entry, std::string_view description, int at, const std::string& text) {
    return "tbldeh: " + patch + ":" + std::to_string(at) + ": entry " + std::to_string(entry) +
           " (" + std::string(description) + "): taken, but " + text;
  };
  const int head = static_cast<int>(Lines(PatchHead(19)).size());
  struct Case {
    std::string comments;
    std::vector<std::string> ports;
    std::vector<std::string> wanted;  // the lines before the summary
  };
  // The notices are grouped by entry, not by port or by place in the patch: gamma's comes before
  // the quit message's though its block stands later. Within an entry, named ports keep the order
  // of the command line, as chocolate before vanilla shows. With both comments present gamma is
  // not named at all, since its length is then allowed and fits the slot.
  const std::vector<Case> cases = {
      {"", {}, {}},
      {"",
       {"--port", "chocolate"},
       {line(gamma, kGamma, head + 5,
             "Chocolate Doom does not read it: the text has " + std::to_string(longer.size()) +
                 " characters, and it takes at most " + std::to_string(chocolateLimit) +
                 " for this original without *allow-long-strings*, refusing the whole patch"),
        line(quit, kQuitMessage, head + 3,
             "Chocolate Doom does not read it: it reads [STRINGS] only after the comment "
             "*allow-extended-strings*")}},
      {"# *allow-extended-strings*\n# *allow-long-strings*\n",
       {"--port", "chocolate", "--port", "vanilla"},
       {line(quit, kQuitMessage, head + 5,
             "Chocolate Doom does not read it: it has no mnemonic QUITMSG1"),
        line(quit, kQuitMessage, head + 5,
             "the DOS executable does not read it: it reads no [STRINGS] section")}},
      {"",
       {"--port", "all"},
       {line(gamma, kGamma, head + 5,
             "Chocolate Doom does not read it: the text has " + std::to_string(longer.size()) +
                 " characters, and it takes at most " + std::to_string(chocolateLimit) +
                 " for this original without *allow-long-strings*, refusing the whole patch"),
        line(quit, kQuitMessage, head + 3,
             "the DOS executable does not read it: it reads no [STRINGS] section"),
        line(quit, kQuitMessage, head + 3,
             "Chocolate Doom does not read it: it reads [STRINGS] only after the comment "
             "*allow-extended-strings*"),
        line(quit, kQuitMessage, head + 3,
             "Crispy Doom does not read it: it has no mnemonic QUITMSG1"),
        line(quit, kQuitMessage, head + 3, "Woof! does not read it: it has no mnemonic QUITMSG1"),
        line(quit, kQuitMessage, head + 3,
             "dsda-doom does not read it: it has no mnemonic QUITMSG1")}},
  };
  for (const Case& c : cases) {
    write(c.comments);
    std::vector<std::string> arguments = {"import", patch, base, "-o", dir.File("p.etf")};
    arguments.insert(arguments.end(), c.ports.begin(), c.ports.end());
    const support::ProgramResult run = RunTool("tbldeh", arguments);
    SCOPED_TRACE(c.comments + (c.ports.empty() ? "" : c.ports.back()));
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    std::vector<std::string> lines = Lines(run.err);
    // Stops before pop_back, which is undefined on an empty vector.
    ASSERT_FALSE(lines.empty());
    // Drops the summary, so the rest must equal the wanted notices in number and order.
    lines.pop_back();
    EXPECT_EQ(lines, c.wanted);
  }
}

// A quit message a Text block gives: read by every port, shown by those that show their own.
TEST_F(PortFixture, ImportNamesAQuitMessageTheTargetNeverShows) {
  const int quit = EntryNumber("DOOM 1.9", kQuitMessage);
  const std::string quitOriginal = Visible(baseTable.texts[quit]);
  const std::string patch = dir.File("quit.deh");
  // The block follows the head directly, so its header is the line the notices must name, head +
  // 1.
  support::WriteFileBytes(patch, PatchHead(19) + "Text " + std::to_string(quitOriginal.size()) +
                                     " 3\n" + quitOriginal + "bye\n\n");
  const support::ProgramResult run =
      RunTool("tbldeh", {"import", patch, base, "-o", dir.File("q.etf"), "--port", "crispy",
                         "--port", "dsda", "--port", "woof"});
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  const std::string start =
      "tbldeh: " + patch + ":" + std::to_string(Lines(PatchHead(19)).size() + 1) + ": entry " +
      std::to_string(quit) + " (" + std::string(kQuitMessage) + "): taken, but ";
  // Comparing the whole output shows that crispy gets no notice and that dsda comes before woof,
  // as on the command line; --port all lists those two the other way round.
  const std::vector<std::string> wanted = {
      start + "dsda-doom never shows it: it shows a quit message of its own",
      start + "Woof! never shows it: it shows a quit message of its own",
      "tbldeh: 1 text and 0 cheats taken, 0 refused, 0 not matched, 0 other sections skipped"};
  EXPECT_EQ(Lines(run.err), wanted) << run.err;
}

TEST_F(PortFixture, UsageErrorsOfPort) {
  // A short text, so that no length limit can be what stops a command.
  Catalog(5);
  const std::string po = dir.File("long.po");
  // Taken from the model, so the expected messages keep up with its list of targets.
  const std::string names = std::string(model::GameTargetNames());
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  // Port names are matched by case, so Woof is unknown. For export, all counts as more than one
  // target and gets the same message as two --port options. The last three cases depend on what
  // kind of file is given, and an executable or a catalog is named where a patch or a catalog
  // would be needed.
  const std::vector<Case> cases = {
      {{"export", po, base, "--port", "boom"},
       "tbldeh: unknown port boom: the targets are " + names + ", or all for every one"},
      {{"import", po, base, "--port", "Woof"},
       "tbldeh: unknown port Woof: the targets are " + names + ", or all for every one"},
      {{"export", po, base, "--port"}, "tbldeh: --port needs a target: " + names + " or all"},
      {{"export", po, base, "--port", "woof", "--port", "dsda"},
       "tbldeh: export writes the patch of one target: give --port once"},
      {{"export", po, base, "--port", "all"},
       "tbldeh: export writes the patch of one target: give --port once"},
      {{"export", po, base, "--port", "crispy", "--long"},
       "tbldeh: --long is for export --port chocolate"},
      {{"import", po, base, "--long"}, "tbldeh: --long is for export --port chocolate"},
      {{"export", po, base, "--port", "vanilla", "--bex"},
       "tbldeh: --bex: the DOS executable reads no [STRINGS] section"},
      {{"export", base, base, "--pot", "--port", "woof"},
       "tbldeh: --port is for patches: a catalog's comments give every target's room"},
      {{"export", base, base, "--port", "woof", "--charmap", "ascii"},
       "tbldeh: " + base + ": --charmap is for a catalog's characters; a table's are bytes"},
      {{"import", po, base, "--port", "woof"},
       "tbldeh: " + po + ": --port is for patches: a catalog goes into the slots alone"},
  };
  for (const Case& c : cases) {
    const support::ProgramResult run = RunTool("tbldeh", c.arguments);
    EXPECT_EQ(run.exitStatus, 2) << c.message << run.err;
    const std::vector<std::string> lines = Lines(run.err);
    // Exactly two lines, the reason and then the usage; the check also guards the two index
    // accesses below.
    ASSERT_EQ(lines.size(), 2u) << run.err;
    EXPECT_EQ(lines[0], c.message);
    EXPECT_TRUE(lines[1].starts_with("tbldeh: usage: ")) << lines[1];
  }
}

}  // namespace
}  // namespace deh_test
