// The DEHACKED lumps a target loads, taken from the WADs' bytes as they are read.
#include "tools/tblview/dehacked_lumps.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gameview_files/wad_files.h"
#include "model/game_targets.h"
#include "support/wad_builder.h"

namespace tools::tblview {
namespace {

// A WAD file's bytes of which one range could no longer be read (the file was cut short).
class FailingAt final : public gameview::WadBytes {
 public:
  FailingAt(std::string bytes, std::int64_t failing)
      : bytes_(std::move(bytes)), failing_(failing) {}
  std::optional<std::string_view> Read(std::int64_t offset, std::int64_t size) const override {
    if (offset == failing_) return std::nullopt;
    return std::string_view(bytes_).substr(static_cast<std::size_t>(offset),
                                           static_cast<std::size_t>(size));
  }

 private:
  std::string bytes_;
  std::int64_t failing_;
};

TEST(DehackedLumps, ALumpThatCannotBeReadIsNamedAndLeftOut) {
  const std::string bytes =
      support::WadBuilder(false).Lump("DEHACKED", "Patch File for DeHackEd v3.0\n").Bytes();
  gameview::WadError error;
  std::optional<gameview::Wad> wad = gameview::ReadWad(bytes, error);
  ASSERT_TRUE(wad) << error.text;
  wad->bytes = std::make_shared<const FailingAt>(bytes, 12);  // the lump's bytes
  gameview::WadStack wads;
  wads.Add(std::move(*wad));
  model::EntryTable source;
  source.texts[0] = "unchanged";
  std::vector<std::string> notes;
  const TargetTexts texts =
      ApplyDehackedLumps(*model::FindGameTarget("dsda"), wads, {"mod.wad"}, source, {}, notes);
  EXPECT_EQ(notes, std::vector<std::string>{"dsda: mod.wad: lump DEHACKED: " +
                                            std::string(gameview_files::kWadReadFailedText) +
                                            "; the view goes on without it"});
  EXPECT_EQ(texts.table.texts[0], "unchanged");
  EXPECT_TRUE(texts.flats.empty());
}

}  // namespace
}  // namespace tools::tblview
