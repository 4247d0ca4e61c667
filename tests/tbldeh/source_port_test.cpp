#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "model/entry_description.h"
#include "model/entry_store.h"
#include "model/entry_text.h"
#include "patch/port_rules.h"
#include "program_fixture.h"
#include "storage/exe_writer.h"
#include "support/deh_fixture.h"
#include "support/file_bytes.h"
#include "support/recording_ui.h"
#include "support/temp_dir.h"

// Our patches read by real source ports: Debian's Chocolate Doom (and, below, Crispy Doom,
// Woof! and dsda-doom) with the Freedoom IWAD.
namespace deh_test {
namespace {

constexpr const char* kPortPaths[] = {"/usr/games/chocolate-doom", "/usr/bin/chocolate-doom"};
constexpr const char* kIwad = "/usr/share/games/doom/freedoom1.wad";

std::string PortProgram() {
  for (const char* path : kPortPaths) {
    if (support::PathExists(path)) return path;
  }
  return {};
}

struct PortRun {
  std::string output;                   // standard output and standard error
  std::vector<std::string> complaints;  // the lines that name the patch or reject it
};

// Runs the port on the patch with no screen and no sound; a demo that does not exist makes it
// stop by itself right after the patches are read and the game set up.
PortRun RunPort(const support::TempDir& dir, const std::string& patch) {
  const support::ProgramResult run = support::RunProgram(
      {"/usr/bin/env",
       {"HOME=" + dir.path(), "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", PortProgram(),
        "-iwad", kIwad, "-deh", patch, "-nosound", "-nomusic", "-timedemo", "no-such-demo"},
       "",
       dir.path(),
       120});
  EXPECT_FALSE(run.timedOut) << "the port did not stop by itself";
  PortRun result{run.out + run.err, {}};
  for (const std::string& line : Lines(result.output)) {
    if (line.find(patch + ":") != std::string::npos ||
        line.find("Error parsing dehacked file") != std::string::npos) {
      result.complaints.push_back(line);
    }
  }
  EXPECT_NE(result.output.find(" loading " + patch), std::string::npos)
      << "the port did not read the patch:\n"
      << result.output;
  return result;
}

// The complaints, each followed by the line of the patch it names.
std::string Joined(const std::vector<std::string>& complaints, const std::string& patch) {
  const std::vector<std::string> patchLines = Lines(support::ReadFileBytes(patch));
  std::string text;
  for (const std::string& complaint : complaints) {
    text += complaint + "\n";
    const std::size_t at = complaint.find(patch + ":");
    if (at == std::string::npos) continue;
    const std::size_t number = std::strtoul(complaint.c_str() + at + patch.size() + 1, nullptr, 10);
    if (number >= 1 && number <= patchLines.size()) {
      text += "    the line: " + patchLines[number - 1] + "\n";
    }
  }
  return text;
}

class SourcePortTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (PortProgram().empty() || !support::PathExists(kIwad)) {
      GTEST_SKIP() << "chocolate-doom with freedoom is not installed "
                      "(.ci/install-packages port installs them)";
    }
  }
  support::TempDir dir;
};

// The complaint check itself finds what the port says about a patch it does not take.
TEST_F(SourcePortTest, ThePortNamesTheLinesOfAPatchItDoesNotTake) {
  const std::string tooLong = dir.File("too_long.deh");
  support::WriteFileBytes(tooLong, PatchHead(19) + "Text 4 8\nabcd12345678\n\n");
  EXPECT_FALSE(RunPort(dir, tooLong).complaints.empty());

  const std::string unknownCheat = dir.File("unknown_cheat.deh");
  support::WriteFileBytes(unknownCheat, PatchHead(19) + "Cheat 0\nNo Such Cheat = abc\n\n");
  const PortRun run = RunPort(dir, unknownCheat);
  ASSERT_EQ(run.complaints.size(), 1u) << run.output;
  EXPECT_NE(run.complaints[0].find(unknownCheat + ":7:"), std::string::npos) << run.complaints[0];
}

TEST_F(SourcePortTest, ExportsOfEveryVersionAreTakenWithoutAComplaint) {
  for (const std::string_view version : kVersionNames) {
    const model::EntryTable base = WriteSyntheticExe(dir.File("base.exe"), version, 11);
    WriteTableFile(dir.File("edited.etf"), base, RotatedTexts(base));
    for (const bool bex : {false, true}) {
      const std::string patch = dir.File(bex ? "out.bex" : "out.deh");
      std::vector<std::string> arguments = {"export", dir.File("edited.etf"), dir.File("base.exe"),
                                            "-o", patch};
      if (bex) arguments.push_back("--bex");
      const support::ProgramResult exported = RunTool("tbldeh", arguments);
      ASSERT_EQ(exported.exitStatus, 0) << version << exported.err;
      ASSERT_NE(support::ReadFileBytes(patch).find("Cheat 0\n"), std::string::npos);
      const PortRun run = RunPort(dir, patch);
      EXPECT_TRUE(run.complaints.empty()) << version << (bex ? " BEX" : "") << ":\n"
                                          << Joined(run.complaints, patch);
    }
  }
}

// A message entry whose slot has room past what a port takes for its original.
int EntryWithRoomPastThePortLimit(const model::EntryTable& base) {
  for (int n = 0; n < base.firstCheatEntry; ++n) {
    const std::string original = Visible(base.texts[n]);
    bool shared = false;
    for (int m = 0; m < base.firstCheatEntry; ++m) {
      shared = shared || (m != n && Visible(base.texts[m]) == original);
    }
    if (!shared && !original.empty() && original.find('%') == std::string::npos &&
        base.texts[n].size() > patch::PortTextLimit(original.size()) + 1) {
      return n;
    }
  }
  return -1;
}

TEST_F(SourcePortTest, ATextAtThePortLimitIsTakenAndOnePastItIsLeftOut) {
  const model::EntryTable base = WriteSyntheticExe(dir.File("base.exe"), "DOOM 1.9", 11);
  const int entry = EntryWithRoomPastThePortLimit(base);
  ASSERT_GE(entry, 0) << "no entry of the synthetic executable has such a slot";
  const std::string original = Visible(base.texts[entry]);
  const std::size_t limit = patch::PortTextLimit(original.size());

  struct Case {
    std::size_t length;
    int status;
  };
  for (const Case c : {Case{limit, 0}, Case{limit + 1, 3}}) {
    std::vector<std::string> edited(base.entryCount);
    edited[entry] = WithVisible(base.texts[entry],
                                Rotated(original) + std::string(c.length - original.size(), 'x'));
    ASSERT_EQ(Visible(edited[entry]).size(), c.length);
    // A cheat shorter than its original too: written with a warning, and the port takes it.
    const int warp = EntryNumber("DOOM 1.9", "CHEAT CODE: change level");
    const std::string warpOriginal = Visible(base.texts[warp]);
    edited[warp] = WithVisible(base.texts[warp], warpOriginal.substr(0, warpOriginal.size() - 1));
    WriteTableFile(dir.File("edited.etf"), base, edited);

    const std::string patch = dir.File("edge.deh");
    const support::ProgramResult exported =
        RunTool("tbldeh", {"export", dir.File("edited.etf"), dir.File("base.exe"), "-o", patch});
    ASSERT_EQ(exported.exitStatus, c.status) << exported.err;
    const std::string bytes = support::ReadFileBytes(patch);
    const std::string header =
        "Text " + std::to_string(original.size()) + " " + std::to_string(c.length) + "\n";
    EXPECT_EQ(bytes.find(header) != std::string::npos, c.status == 0) << bytes;
    EXPECT_NE(exported.err.find("Chocolate Doom turns such a cheat off"), std::string::npos);
    const PortRun run = RunPort(dir, patch);
    EXPECT_TRUE(run.complaints.empty()) << c.length << ":\n" << Joined(run.complaints, patch);
  }
}

// The port prints this line while it starts, through its text replacements.
constexpr std::string_view kPortStartLine = "ST_Init: Init status bar.\n";

// Gives the base at basePath an entry holding the port's start-up line; its number, or -1.
int WithStartLineEntry(const std::string& basePath, model::EntryTable& base) {
  base = WriteSyntheticExe(basePath, "DOOM 1.9", 11);
  int entry = -1;
  for (int n = 0; n < base.firstCheatEntry && entry < 0; ++n) {
    if (base.texts[n].size() > kPortStartLine.size() + 4 &&
        model::SplitEntryText(base.texts[n]).cheatTail.empty()) {
      entry = n;
    }
  }
  if (entry < 0) return entry;
  base.texts[entry] = WithVisible(base.texts[entry], std::string(kPortStartLine));
  support::RecordingStorageUi ui;
  EXPECT_EQ(storage::SaveToExe(basePath, base, ui), storage::StorageOutcome::kSaved);
  return entry;
}

// A base whose entry holds the port's start-up line: the port shows the text our patch gives.
TEST_F(SourcePortTest, ThePortShowsTheTextOurPatchGives) {
  const std::string basePath = dir.File("base.exe");
  model::EntryTable base;
  const int entry = WithStartLineEntry(basePath, base);
  ASSERT_GE(entry, 0);

  const std::string replacement = "ST_Init: tbldeh's patch.\n";
  ASSERT_LE(replacement.size(), patch::PortTextLimit(kPortStartLine.size()));
  std::vector<std::string> edited(base.entryCount);
  edited[entry] = WithVisible(base.texts[entry], replacement);
  // A cheat with cursor keys in it: key codes above 127.
  const int chainsaw = EntryNumber("DOOM 1.9", "CHEAT CODE: get chainsaw");
  edited[chainsaw] = WithVisible(base.texts[chainsaw], "ID\xC7\xCF\xCA\xCC");
  WriteTableFile(dir.File("edited.etf"), base, edited);
  const std::string patch = dir.File("start.deh");
  const support::ProgramResult exported =
      RunTool("tbldeh", {"export", dir.File("edited.etf"), basePath, "-o", patch});
  ASSERT_EQ(exported.exitStatus, 0) << exported.err;
  ASSERT_NE(support::ReadFileBytes(patch).find("Chainsaw = id\xAD\xAF\xAC\xAE\n"),
            std::string::npos);

  const PortRun run = RunPort(dir, patch);
  EXPECT_TRUE(run.complaints.empty()) << Joined(run.complaints, patch);
  EXPECT_NE(run.output.find(replacement), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find(kPortStartLine), std::string::npos) << run.output;
}

// Hand-written patches that the port and import read alike: a line of code 0 bytes ends a
// section and code 0 before a section word is dropped; a Text header in lower case is skipped.
TEST_F(SourcePortTest, ThePortAndImportReadCodeZeroAndHeaderCaseAlike) {
  const std::string basePath = dir.File("base.exe");
  model::EntryTable base;
  const int entry = WithStartLineEntry(basePath, base);
  ASSERT_GE(entry, 0);
  const std::string replacement = "ST_Init: tbldeh's patch.\n";
  const std::string block = std::to_string(kPortStartLine.size()) + " " +
                            std::to_string(replacement.size()) + "\n" +
                            std::string(kPortStartLine) + replacement + "\n";
  using namespace std::string_literals;
  struct Case {
    const char* name;
    std::string body;
    bool replaced;
  };
  const Case cases[] = {
      {"code 0", "Cheat 0\nChainsaw = abc\n\0\n\0Text "s + block, true},
      {"lower case", "text " + block, false},
  };
  for (const Case& c : cases) {
    const std::string patch = dir.File("hand.deh");
    support::WriteFileBytes(patch, PatchHead(19) + c.body);
    const PortRun run = RunPort(dir, patch);
    EXPECT_EQ(run.output.find(replacement) != std::string::npos, c.replaced) << c.name << ":\n"
                                                                             << run.output;
    const std::string table = dir.File("hand.etf");
    const support::ProgramResult imported =
        RunTool("tbldeh", {"import", patch, basePath, "-o", table});
    EXPECT_EQ(imported.exitStatus, c.replaced ? 0 : 3) << c.name << imported.err;
    EXPECT_EQ(Visible(LoadTableFile(table).texts[entry]),
              c.replaced ? replacement : std::string(kPortStartLine))
        << c.name;
    if (!c.replaced) {
      EXPECT_NE(imported.err.find(patch + ":6: refused: the Text block is skipped"),
                std::string::npos)
          << imported.err;
    }
  }
}

}  // namespace
}  // namespace deh_test

namespace deh_test {
namespace {

// Debian's ports, each where it is installed, given a catalog's translation longer than the
// executable's slot in tbldeh's patch for that port: the port reads the whole text.
struct PortCase {
  const char* name;                           // for --port
  std::vector<const char*> paths;             // where Debian installs the program
  bool bex;                                   // the text goes under its BEX mnemonic
  std::vector<std::string> options;           // tbldeh's, after --port
  std::vector<std::string> stopAfterPatches;  // the port's words that end it once it is set up
};

void PrintTo(const PortCase& port, std::ostream* out) {
  *out << port.name;
}

std::string ProgramOf(const PortCase& port) {
  for (const char* path : port.paths) {
    if (support::PathExists(path)) return path;
  }
  return {};
}

const PortCase kLongTextPorts[] = {
    // Chocolate Doom takes a text past the original's length after *allow-long-strings*.
    {"chocolate",
     {"/usr/games/chocolate-doom", "/usr/bin/chocolate-doom"},
     false,
     {"--long"},
     {"-timedemo", "no-such-demo"}},
    {"crispy",
     {"/usr/games/crispy-doom", "/usr/bin/crispy-doom"},
     false,
     {},
     {"-timedemo", "no-such-demo"}},
    {"woof", {"/usr/games/woof", "/usr/bin/woof"}, true, {"--bex"}, {"-timedemo", "no-such-demo"}},
    // dsda-doom looks for a demo's file before it reads patches, so it runs until it is ended.
    {"dsda", {"/usr/games/dsda-doom", "/usr/bin/dsda-doom"}, true, {"--bex"}, {}},
};

class LongTextPortTest : public ::testing::TestWithParam<PortCase> {
 protected:
  void SetUp() override {
    if (ProgramOf(GetParam()).empty() || !support::PathExists(kIwad)) {
      GTEST_SKIP() << GetParam().name
                   << " with freedoom is not installed (.ci/install-packages port installs them)";
    }
  }
  support::TempDir dir;
};

// The Chocolate Doom family prints its start-up line through its text replacements (a Text
// block); the Boom family logs each [STRINGS] value it assigns with -dehout.
TEST_P(LongTextPortTest, ThePortReadsATranslationLongerThanTheSlot) {
  const PortCase& port = GetParam();
  const std::string basePath = dir.File("base.exe");
  model::EntryTable base;
  int entry = -1;
  std::string context;
  if (port.bex) {
    base = WriteSyntheticExe(basePath, "DOOM 1.9", 11);
    context = "gamma level 2";  // GAMMALVL2
    entry = EntryNumber("DOOM 1.9", context);
  } else {
    entry = WithStartLineEntry(basePath, base);
    ASSERT_GE(entry, 0);
    context = model::EntryDescription(base.version.KnownRow(), entry);
  }
  const std::size_t room = model::EntryRoom(base, entry);
  std::string replacement =
      port.bex ? "Brightness two of tbldeh's patch" : "ST_Init: tbldeh's patch";
  while (replacement.size() < room + 12) replacement += " and more";
  if (!port.bex) replacement += "\n";
  const std::string po = dir.File("long.po");
  WriteTranslatedCatalog(po, basePath, {{context, replacement}});

  const std::string patch = dir.File(port.bex ? "long.bex" : "long.deh");
  std::vector<std::string> arguments = {"export", po, basePath, "--port", port.name, "-o", patch};
  arguments.insert(arguments.end(), port.options.begin(), port.options.end());
  const support::ProgramResult exported = RunTool("tbldeh", arguments);
  ASSERT_EQ(exported.exitStatus, 0) << exported.err;
  ASSERT_NE(support::ReadFileBytes(patch).find(replacement), std::string::npos);

  const std::string log = dir.File("deh.log");
  std::vector<std::string> words = {"HOME=" + dir.path(),
                                    "SDL_VIDEODRIVER=dummy",
                                    "SDL_AUDIODRIVER=dummy",
                                    ProgramOf(port),
                                    "-iwad",
                                    kIwad,
                                    "-deh",
                                    patch,
                                    "-nosound",
                                    "-nomusic"};
  if (port.bex) words.insert(words.end(), {"-dehout", log});
  words.insert(words.end(), port.stopAfterPatches.begin(), port.stopAfterPatches.end());
  const support::ProgramResult run = support::RunProgram(
      {"/usr/bin/env", words, "", dir.path(), port.stopAfterPatches.empty() ? 8.0 : 120.0});
  const std::string output = run.out + run.err;
  if (port.bex) {
    ASSERT_TRUE(support::PathExists(log)) << output;
    EXPECT_NE(support::ReadFileBytes(log).find("Assigned key GAMMALVL2 => '" + replacement + "'"),
              std::string::npos)
        << support::ReadFileBytes(log);
  } else {
    EXPECT_FALSE(run.timedOut) << output;
    EXPECT_NE(output.find(replacement), std::string::npos) << output;
    EXPECT_EQ(output.find("Error parsing dehacked file"), std::string::npos) << output;
  }
}

INSTANTIATE_TEST_SUITE_P(Ports, LongTextPortTest, ::testing::ValuesIn(kLongTextPorts),
                         [](const ::testing::TestParamInfo<PortCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace deh_test
