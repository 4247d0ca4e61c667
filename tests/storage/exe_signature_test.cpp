// Telling an executable from any other file by its signature alone, without opening it for
// writing, as the tools do that take either an executable or an entry table.
#include <gtest/gtest.h>

#include <string>

#include "exe_fixture.h"
#include "storage/exe_opening.h"
#include "support/etf_image.h"
#include "support/special_files.h"

namespace storage_test {
namespace {

using support::TempDir;

TEST(ExeSignature, OnlyAReadableFileWithAKnownSignatureHoldsOne) {
  TempDir dir;
  for (const std::string_view version :
       {model::kDoom1666Name, model::kDoom19Name, model::kUltimateDoomName}) {
    WriteExe(dir.File("game.exe"), version, 5);
    EXPECT_TRUE(storage::HoldsExeSignature(dir.File("game.exe"))) << version;
  }
  const std::string image = WriteExe(dir.File("ro.exe"), model::kDoom19Name, 5);
  support::MakeReadOnly(dir.File("ro.exe"));
  // Everything of the executable but the last byte of its signature.
  const model::GameVersion version = Version(model::kDoom19Name);
  support::WriteFileBytes(dir.File("cut.exe"), image.substr(0, version.probeOffset + 3));
  support::WriteFileBytes(dir.File("table.etf"), support::EtfImage(model::kDoom19Name, 0, {"A"}));
  support::WriteFileBytes(dir.File("empty.exe"), "");
  support::MakeSpecialFile(support::SpecialKind::kDirectory, dir.File("folder.exe"));
  struct Case {
    const char* file;
    bool holds;
  };
  for (const Case& c :
       {Case{"ro.exe", true}, Case{"cut.exe", false}, Case{"table.etf", false},
        Case{"empty.exe", false}, Case{"folder.exe", false}, Case{"absent.exe", false}}) {
    EXPECT_EQ(storage::HoldsExeSignature(dir.File(c.file)), c.holds) << c.file;
  }
  // The read-only executable is told apart, though opening it for a load fails.
  platform::File file;
  EXPECT_EQ(storage::OpenAndIdentifyExe(dir.File("ro.exe"), file).opening,
            storage::ExeOpening::kFileFailed);
}

}  // namespace
}  // namespace storage_test
