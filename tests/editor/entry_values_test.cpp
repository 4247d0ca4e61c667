/*
 * Checks how SplitEntry divides a raw entry value into the text a player sees and the cheat tail
 * behind it. Each case is stored as one entry of a freshly built table, split, and compared with
 * both expected parts, and the stored value must come out of the call unchanged.
 */
#include "editor/entry_values.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace editor {
namespace {

using namespace std::string_literals;

// A DOOM 1.9 shaped table: entries 0 to 167 are messages, 168 to 184 cheats, 185 the paste
// buffer.
model::EntryTable Doom19Table() {
  model::EntryTable table;
  table.version = model::TableVersion("DOOM 1.9");
  table.entryCount = 185;
  table.firstCheatEntry = 168;
  return table;
}

struct SplitCase {
  const char* label;
  std::string value;
  std::string visible;
  std::string tail;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the label when a case
// fails, instead of a dump of the struct's bytes.
void PrintTo(const SplitCase& c, std::ostream* out) {
  *out << c.label;
}

class SplitEntryCases : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitEntryCases, TakesVisibleTextAndTail) {
  model::EntryTable table = Doom19Table();
  table.texts[170] = GetParam().value;
  const model::EntryParts parts = SplitEntry(table, 170);
  EXPECT_EQ(parts.visibleText, GetParam().visible);
  EXPECT_EQ(parts.cheatTail, GetParam().tail);
  EXPECT_EQ(table.texts[170], GetParam().value) << "SplitEntry changed the entry";
}

// The s suffix keeps embedded zeros; a plain literal would be cut at the first one. A zero ends
// the text and leaves no tail, while \x01 or \xFF starts a tail that runs through the first \xFF,
// so "AB\xFFXY" gives "AB" and "\xFF".
INSTANTIATE_TEST_SUITE_P(
    Values, SplitEntryCases,
    ::testing::Values(SplitCase{"empty", "", "", ""},
                      SplitCase{"no_stop_byte", "IDDQD", "IDDQD", ""},
                      SplitCase{"zero_fill", "Hello\0\0\0"s, "Hello", ""},
                      SplitCase{"text_after_zero_is_neither", "AB\0CD\0"s, "AB", ""},
                      SplitCase{"terminator_only", "IDKFA\xFF\0\0"s, "IDKFA", "\xFF"},
                      SplitCase{"parameter_tail", "IDCLEV\x01\0\0\xFF\0"s, "IDCLEV",
                                "\x01\0\0\xFF"s},
                      SplitCase{"tail_without_terminator", "IDMUS\x01\0\0"s, "IDMUS", "\x01\0\0"s},
                      SplitCase{"bytes_after_tail_dropped", "AB\xFFXY"s, "AB", "\xFF"},
                      SplitCase{"tail_at_start", "\x01Z\xFF"s, "", "\x01Z\xFF"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace editor
