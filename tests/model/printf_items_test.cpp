#include "model/printf_items.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/printf_cases.h"

namespace model {
namespace {

TEST(PrintfItems, AreTheDirectivesMsgfmtReadsAndMarkOnlyPlainFormats) {
  struct Case {
    std::string text;
    std::vector<std::string> items;
    bool cFormat;
  };
  const Case cases[] = {
      {"quit to %s? (Y/N)", {"%s"}, true},
      {"%s %d", {"%s", "%d"}, true},
      {"mark %d of 100%%", {"%d", "%%"}, true},
      {"%ld and %hhx and %.*s and %-3d", {"%ld", "%hhx", "%.*s", "%-3d"}, false},
      {"100% sure", {"% s"}, false},      // a directive to msgfmt, no format of the game
      {"save %s at 50%", {"%s"}, false},  // a '%' that starts no directive
      {"%1$s", {}, false},                // argument numbers are no sprintf of the game's
      {"%y", {}, false},
      {"plain", {}, false},
      {"%", {}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PrintfItems(c.text), c.items) << c.text;
    EXPECT_EQ(IsCFormat(c.text), c.cFormat) << c.text;
  }
}

// A letter typed after the start of a directive goes on with it; anywhere else it does not.
TEST(PrintfItems, ATypedCharacterContinuesADirectiveBegunBeforeIt) {
  const struct {
    const char* before;
    char typed;
    bool continues;
  } cases[] = {
      {"save %", 's', true}, {"save %-3", 'd', true}, {"%l", 'd', true},    {"%.*", 's', true},
      {"%", '5', true},      {"%", '%', true},        {"save", 's', false}, {"%s", 's', false},
      {"%%", 's', false},    {"%5", 'y', false},      {"", 's', false},     {"50%% ", 'd', false},
      {"%%%", 'd', true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ContinuesPrintfItem(c.before, c.typed), c.continues)
        << '"' << c.before << "\" then " << c.typed;
  }
}

// One rule for every formatted text: msgfmt's, and for a patch Chocolate Doom's comparison.
TEST(PrintfItems, ATranslationKeepsTheOriginalsDirectivesAsMsgfmtAndThePortCheckThem) {
  for (const support::PrintfCase& c : support::PrintfCases()) {
    EXPECT_EQ(PrintfFault(c.original, c.translation, FormatComparison::kMsgfmt).empty(),
              c.msgfmtTakes)
        << c.original << " as " << c.translation;
    EXPECT_EQ(PrintfFault(c.original, c.translation, FormatComparison::kChocolateDoom).empty(),
              c.chocolateDoomTakes)
        << c.original << " as " << c.translation;
  }
}

TEST(PrintfItems, AFaultNamesTheStrayPerCentOrBothListsOfDirectives) {
  const struct {
    const char* original;
    const char* text;
    const char* fault;
  } cases[] = {
      {"%s done", "%s 100%)",
       "the '%' at character 7 starts no printf directive (a per cent sign is written %%)"},
      {"%s at %d", "%d at %s",
       "its printf directives differ from the original's: it has %d %s, the original %s %d"},
      {"%s", "100%% gone",
       "its printf directives differ from the original's: it has no directive, the original %s"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PrintfFault(c.original, c.text, FormatComparison::kMsgfmt), c.fault) << c.text;
  }
}

}  // namespace
}  // namespace model
