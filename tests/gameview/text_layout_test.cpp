/*
 * Checks where each line of a text lands on the 320 by 200 screen, how much of it the game draws
 * and what ends it. A made-up font with few widths lets the expected numbers be worked out by
 * hand. LayOutText turns a text into lines, and the first tables compare those for each kind of
 * text by the DOS game's rules, which hold when no target is named. Later tables name a target and
 * show where the ports differ. The last tests pass the laid-out text to DrawText and read pixels
 * and marks back from a Canvas.
 */
#include "gameview/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/entry_kinds.h"
#include "model/game_version.h"

namespace gameview {
namespace {

using model::TextKind;

// '!' has this height as well, so it is the font's height, and menu lines stand 7 px apart.
constexpr int kHeight = 7;

// A glyph of the width, every pixel in the colour the character's own code, except a
// transparent first row so that a test sees the picture is placed, not filled.
Picture Glyph(unsigned char c, int width, int leftOffset = 0, int topOffset = 0) {
  Picture picture{width, kHeight, leftOffset, topOffset, {}};
  // The character's code as its colour lets a drawing test tell from one pixel which glyph lies
  // there.
  picture.pixels.assign(static_cast<std::size_t>(width * kHeight), c);
  // Pixels are stored row by row, so the first `width` of them are the top row.
  for (int x = 0; x < width; ++x)
    picture.pixels[static_cast<std::size_t>(x)] = Picture::kTransparent;
  return picture;
}

// Every glyph 8 px wide, except 'I' (3) and '!' (5); '#' is not in the WADs; 'Q' stands two
// rows up and one column left of its place.
GameFont TestFont() {
  // Slots start empty, and one left empty is a character the font lacks.
  std::array<std::optional<Picture>, GameFont::kCount> glyphs;
  for (int c = GameFont::kFirst; c <= GameFont::kLast; ++c) {
    const auto byte = static_cast<unsigned char>(c);
    int width = 8;
    if (c == 'I') width = 3;
    if (c == '!') width = 5;
    if (c == '#') continue;
    // The slot is the character's distance from '!': 'Q' goes to 81 - 33 = 48. Its offsets are
    // subtracted from its place, so 1 and 2 move it left and up.
    glyphs[static_cast<std::size_t>(c - GameFont::kFirst)] =
        c == 'Q' ? Glyph(byte, width, 1, 2) : Glyph(byte, width);
  }
  return GameFont(std::move(glyphs));
}

std::string Repeat(char c, int count) {
  return std::string(static_cast<std::size_t>(count), c);
}

// What one line of a laid-out text should be. A text of several lines takes a case for each line
// looked at.
struct LineCase {
  std::string name;
  TextKind kind;
  std::string text;
  int line;  // from 1
  // The number of lines in the whole text, not the place of this one.
  int lines;
  int x;
  int y;
  int widthPx;
  // The room from the line's start to the screen's right edge: 320 px, or 310 for a finale, which
  // starts at x 10.
  int limitPx;
  std::string shown;  // the line's text as laid out
  // Counts characters and not glyphs, so a space or a gap the game got past is included.
  std::size_t drawn;
  bool cut;
  // The characters drawn as gaps for want of a glyph, in the order of the text. A space is not one
  // of them.
  std::vector<unsigned char> missing;
  // Set only where a glyph outside the screen stops the game, so the other cases can leave it out.
  bool offScreen = false;
};

// Lays the text out without a target and compares one line of it. The trace puts the case's name
// into each failure.
void ExpectLine(const LineCase& c, const GameFont& font) {
  SCOPED_TRACE(c.name);
  const LaidOutText text = LayOutText(c.kind, c.text, font);
  EXPECT_EQ(text.kind, c.kind);
  // Fatal, because the line is then picked by its number and would lie outside a shorter list.
  ASSERT_EQ(static_cast<int>(text.lines.size()), c.lines);
  const LaidOutLine& line = text.lines[static_cast<std::size_t>(c.line - 1)];
  EXPECT_EQ(line.number, c.line);
  EXPECT_EQ(line.x, c.x);
  EXPECT_EQ(line.y, c.y);
  EXPECT_EQ(line.widthPx, c.widthPx);
  EXPECT_EQ(line.limitPx, c.limitPx);
  EXPECT_EQ(line.text, c.shown);
  EXPECT_EQ(line.drawnCharacters, c.drawn);
  EXPECT_EQ(line.cut, c.cut);
  EXPECT_EQ(line.missing, c.missing);
  EXPECT_EQ(line.offScreen, c.offScreen);
}

// These texts are one line from the left edge, a HUD message at y 0 and a level name at y 160.
// Both are drawn in capitals, and a glyph that would pass x 320 is left out with all that follows.
TEST(TextLayout, HudMessagesAndLevelNames) {
  const GameFont font = TestFont();
  const TextKind hud = TextKind::kHudMessage;
  const TextKind title = TextKind::kLevelName;
  const std::string full = Repeat('A', 40);  // 320 px
  // A space is 4 px and stops a HUD line once it reaches the edge. After 39 glyphs, at x 312, the
  // first space ends at 316 and the second at 320: the line stops with 41 characters counted, cut
  // if a glyph is still to come. A character without a glyph is a 4 px gap too, so "A{B#", byte
  // 0x82 and a space make 8 + 4 + 8 + 4 + 4 + 4 = 32 px. 85 'I' would fit in 255 px, yet only 80
  // characters are taken.
  const std::vector<LineCase> cases = {
      {"fits", hud, "AB!", 1, 1, 0, 0, 21, 320, "AB!", 3, false, {}},
      {"fills the screen exactly", hud, full, 1, 1, 0, 0, 320, 320, full, 40, false, {}},
      {"cut by one glyph", hud, full + "I", 1, 1, 0, 0, 323, 320, full + "I", 40, true, {}},
      {"lower case is drawn upper case", hud, "ab", 1, 1, 0, 0, 16, 320, "AB", 2, false, {}},
      {"a space short of the edge goes on",
       hud,
       Repeat('A', 39) + " A",
       1,
       1,
       0,
       0,
       324,
       320,
       Repeat('A', 39) + " A",
       40,
       true,
       {}},
      {"a space that reaches the edge stops the line",
       hud,
       Repeat('A', 39) + "   I",
       1,
       1,
       0,
       0,
       327,
       320,
       Repeat('A', 39) + "   I",
       41,
       true,
       {}},
      {"a space that reaches the edge at the end",
       hud,
       Repeat('A', 39) + "  ",
       1,
       1,
       0,
       0,
       320,
       320,
       Repeat('A', 39) + "  ",
       41,
       false,
       {}},
      {"characters the font lacks are 4 px gaps",
       hud,
       "A{B#\x82 ",
       1,
       1,
       0,
       0,
       32,
       320,
       "A{B#\x82 ",
       6,
       false,
       {'{', '#', 0x82}},
      {"a line break is a gap, not a new line",
       hud,
       "A\nB",
       1,
       1,
       0,
       0,
       20,
       320,
       "A\nB",
       3,
       false,
       {'\n'}},
      {"the text line takes 80 characters",
       hud,
       Repeat('I', 85),
       1,
       1,
       0,
       0,
       255,
       320,
       Repeat('I', 85),
       80,
       true,
       {}},
      {"a glyph above the screen by its offset stops the game",
       hud,
       "AQB",
       1,
       1,
       0,
       0,
       24,
       320,
       "AQB",
       1,
       true,
       {},
       true},
      {"level name on the title line",
       title,
       "e1m1: hangar",
       1,
       1,
       0,
       160,
       92,
       320,
       "E1M1: HANGAR",
       12,
       false,
       {}},
      {"level name cut by one glyph",
       title,
       full + "A",
       1,
       1,
       0,
       160,
       328,
       320,
       full + "A",
       40,
       true,
       {}},
  };
  for (const LineCase& c : cases) ExpectLine(c, font);
}

// The message is centred about x 160 and y 100, with halves rounded down. "AI" is 11 px wide and
// starts at 160 - 5 = 155. The height is 7 px for each line break and 7 more: one line starts at
// 100 - 3 = 97, two at 100 - 7 = 93.
TEST(TextLayout, MenuMessages) {
  const GameFont font = TestFont();
  const TextKind menu = TextKind::kMenuMessage;
  const std::string longLine = Repeat('I', 85);  // 255 px, of which 79 characters are copied
  // A line ended by a break loses what follows its 79th character, but the end of the text goes on
  // in a new line. The long line is centred by the 237 px of the characters kept, so x is 160 -
  // 118 = 42, although its full width is given as 255. Without a break in the text the height is
  // that of one line, so both pieces start from y 97. 41 'A' are 328 px and start at -4, where the
  // first glyph already stops the game.
  const std::vector<LineCase> cases = {
      {"even width centred", menu, "AB", 1, 1, 152, 97, 16, 320, "AB", 2, false, {}},
      {"odd width centred", menu, "AI", 1, 1, 155, 97, 11, 320, "AI", 2, false, {}},
      {"each line by its own width", menu, "AB\nAI", 2, 2, 155, 100, 11, 320, "AI", 2, false, {}},
      {"the first of two lines", menu, "AB\nAI", 1, 2, 152, 93, 16, 320, "AB", 2, false, {}},
      {"an empty line keeps its place", menu, "A\n\nB", 3, 3, 156, 104, 8, 320, "B", 1, false, {}},
      {"a trailing line break counts in the height",
       menu,
       "AB\n",
       1,
       1,
       152,
       93,
       16,
       320,
       "AB",
       2,
       false,
       {}},
      {"lower case", menu, "ab", 1, 1, 152, 97, 16, 320, "AB", 2, false, {}},
      {"a missing glyph is 4 px", menu, "A{B", 1, 1, 150, 97, 20, 320, "A{B", 3, false, {'{'}},
      {"fills the screen",
       menu,
       Repeat('A', 40),
       1,
       1,
       0,
       97,
       320,
       320,
       Repeat('A', 40),
       40,
       false,
       {}},
      {"one px too wide: the last glyph is cut",
       menu,
       Repeat('A', 39) + "III",
       1,
       1,
       0,
       97,
       321,
       320,
       Repeat('A', 39) + "III",
       41,
       true,
       {}},
      {"wider still: the first glyph is off the screen",
       menu,
       Repeat('A', 41),
       1,
       1,
       -4,
       97,
       328,
       320,
       Repeat('A', 41),
       0,
       true,
       {},
       true},
      {"a long line ended by a line break keeps 79 characters",
       menu,
       longLine + "\nA",
       1,
       2,
       42,
       93,
       255,
       320,
       longLine,
       79,
       true,
       {}},
      {"a long last line is drawn 79 characters at a time",
       menu,
       longLine,
       1,
       2,
       42,
       97,
       237,
       320,
       Repeat('I', 79),
       79,
       false,
       {}},
      {"and the rest under it",
       menu,
       longLine,
       2,
       2,
       151,
       104,
       18,
       320,
       Repeat('I', 6),
       6,
       false,
       {}},
  };
  for (const LineCase& c : cases) ExpectLine(c, font);
}

// Once a glyph has stopped the game nothing after it is drawn: the second line would fit, but
// counts no characters and is cut. One such line makes the whole text off the screen.
TEST(TextLayout, MenuLinesAfterTheGameStoppedAreCut) {
  const LaidOutText text = LayOutText(TextKind::kMenuMessage, Repeat('A', 41) + "\nB", TestFont());
  ASSERT_EQ(text.lines.size(), 2u);
  EXPECT_TRUE(text.lines[0].offScreen);
  EXPECT_EQ(text.lines[1].drawnCharacters, 0u);
  EXPECT_TRUE(text.lines[1].cut);
  EXPECT_TRUE(text.OffScreen());
}

// A finale starts at x 10, y 10 and moves down 11 px a line. Only a glyph can end it: 38 'A' reach
// 10 + 304 = 314, and a 39th would reach 322.
TEST(TextLayout, FinaleTexts) {
  const GameFont font = TestFont();
  const TextKind finale = TextKind::kFinaleText;
  const std::string stops = Repeat('A', 39) + "\nB";  // 10 + 312 passes 320
  std::string deep;
  // A glyph at y 197 would fill rows 197 to 203, and the screen ends at row 199. A space there
  // draws nothing and so does no harm.
  for (int i = 0; i < 17; ++i) deep += "A\n";  // the 18th line stands at y 197
  // Three spaces after 38 'A' reach x 326, past the edge, yet the line is not cut and the next one
  // is drawn. A glyph past the edge cuts its line and leaves the later lines with no character
  // drawn.
  const std::vector<LineCase> cases = {
      {"fits", finale, "AB\nI", 1, 2, 10, 10, 16, 310, "AB", 2, false, {}},
      {"the next line 11 px down", finale, "AB\nI", 2, 2, 10, 21, 3, 310, "I", 1, false, {}},
      {"lower case", finale, "ab", 1, 1, 10, 10, 16, 310, "AB", 2, false, {}},
      {"a missing glyph is 4 px", finale, "{A", 1, 1, 10, 10, 12, 310, "{A", 2, false, {'{'}},
      {"a gap past the edge does not stop",
       finale,
       Repeat('A', 38) + "   \nB",
       1,
       2,
       10,
       10,
       316,
       310,
       Repeat('A', 38) + "   ",
       41,
       false,
       {}},
      {"so the next line is drawn",
       finale,
       Repeat('A', 38) + "   \nB",
       2,
       2,
       10,
       21,
       8,
       310,
       "B",
       1,
       false,
       {}},
      {"a glyph past the edge cuts its line",
       finale,
       stops,
       1,
       2,
       10,
       10,
       312,
       310,
       Repeat('A', 39),
       38,
       true,
       {}},
      {"and ends the whole text", finale, stops, 2, 2, 10, 21, 8, 310, "B", 0, true, {}},
      {"gaps below the screen draw nothing",
       finale,
       deep + " \nA",
       18,
       19,
       10,
       197,
       4,
       310,
       " ",
       1,
       false,
       {}},
      {"a glyph below the screen stops the game",
       finale,
       deep + "A",
       18,
       18,
       10,
       197,
       8,
       310,
       "A",
       0,
       true,
       {},
       true},
  };
  for (const LineCase& c : cases) ExpectLine(c, font);
}

// The quit message is entry 6, and entry 44 is the format it is put into. Composed, they read as
// three lines with an empty one between, so centring the message by itself would give the wrong
// rows.
TEST(TextLayout, TheQuitPromptIsDrawnWithItsQuitMessage) {
  const model::GameVersion& version = *model::FindGameVersion(model::kDoom19Name);
  model::EntryTable table;
  table.version = model::TableVersion(version.name);
  table.entryCount = version.EntryCount();
  table.firstCheatEntry = version.firstCheatEntry;
  table.texts[6] = "leave?";
  table.texts[44] = "%s\n\n(press y.)";
  const auto kind = model::KindOfText(version, 6);
  // Fatal, because the kind is an optional that is dereferenced next.
  ASSERT_EQ(kind, TextKind::kMenuMessage);
  const LaidOutText text = LayOutText(*kind, model::ComposedText(table, 6), TestFont());
  ASSERT_EQ(text.lines.size(), 3u);
  EXPECT_EQ(text.lines[0].text, "LEAVE?");
  EXPECT_EQ(text.lines[0].y, 90);  // three lines of 7 px about row 100
  EXPECT_EQ(text.lines[1].text, "");
  EXPECT_EQ(text.lines[2].text, "(PRESS Y.)");
  EXPECT_EQ(text.lines[2].y, 104);
  EXPECT_EQ(text.lines[2].x, 160 - (9 * 8 + 4) / 2);  // nine glyphs and a space
}

// The start is an index into the text as it was passed in, so a line can be traced back to its
// characters.
TEST(TextLayout, EachLineSaysWhereItStartsInTheText) {
  const GameFont font = TestFont();
  struct StartCase {
    TextKind kind;
    std::string text;
    std::vector<std::size_t> starts;
  };
  // In the second text 85 'I' begin at 3 and their rest at 3 + 79 = 82. In the third a break ends
  // the long line, so the 6 characters past the 79th get no line and the next starts after the
  // break, at 86. An empty finale line starts at its own line break.
  const std::vector<StartCase> cases = {
      {TextKind::kHudMessage, "AB\nCD", {0}},
      {TextKind::kMenuMessage, "AB\n" + Repeat('I', 85), {0, 3, 3 + 79}},
      {TextKind::kMenuMessage, Repeat('I', 85) + "\nAB", {0, 86}},
      {TextKind::kFinaleText, "A\n\nBC", {0, 2, 3}},
  };
  for (const StartCase& c : cases) {
    std::vector<std::size_t> starts;
    for (const LaidOutLine& line : LayOutText(c.kind, c.text, font).lines) {
      starts.push_back(line.start);
    }
    EXPECT_EQ(starts, c.starts) << c.text;
  }
}

// One line is enough to make either answer true for the text. 39 glyphs from x 10 pass the edge,
// and '{' has no glyph, while a space does not count as missing.
TEST(TextLayout, CutAndMissingOfTheWholeText) {
  const GameFont font = TestFont();
  EXPECT_FALSE(LayOutText(TextKind::kFinaleText, "AB\nCD", font).Cut());
  EXPECT_TRUE(LayOutText(TextKind::kFinaleText, "AB\n" + Repeat('A', 39), font).Cut());
  EXPECT_FALSE(LayOutText(TextKind::kMenuMessage, "A B\nC", font).Missing());
  EXPECT_TRUE(LayOutText(TextKind::kMenuMessage, "AB\nC{", font).Missing());
}

const model::GameTarget& Target(std::string_view name) {
  const model::GameTarget* target = model::FindGameTarget(name);
  // ASSERT needs a function that returns void, so this reports the failure and the vanilla target
  // stands in, which keeps a null pointer from being followed.
  EXPECT_NE(target, nullptr) << name;
  return target ? *target : model::VanillaTarget();
}

// A laid-out text in short: each line's text, its first drawn character's count and verdict.
struct ShownLine {
  std::string text;
  std::size_t drawn;
  Verdict verdict;
  int x;
  int y;
  // Comparing whole vectors of lines needs this, and a line too many or too few then fails as
  // well.
  bool operator==(const ShownLine&) const = default;
};

// Keeps only what the targets are compared by, so that a table row stays short.
std::vector<ShownLine> Shown(const LaidOutText& text) {
  std::vector<ShownLine> shown;
  for (const LaidOutLine& line : text.lines) {
    shown.push_back({line.text, line.drawnCharacters, line.verdict, line.x, line.y});
  }
  return shown;
}

// Writes a line in words when the vectors differ, where GoogleTest would otherwise print raw
// bytes.
void PrintTo(const ShownLine& line, std::ostream* out) {
  *out << '"' << line.text << "\" drawn " << line.drawn << ' ' << VerdictWord(line.verdict)
       << " at (" << line.x << ", " << line.y << ')';
}

// One text as one target lays it out. Unlike a LineCase it lists all the lines.
struct TargetCase {
  std::string name;
  std::string_view target;
  TextKind kind;
  std::string text;
  std::vector<ShownLine> lines;
};

// The four cases of the ports' frames, for each target, in the test font (8 px glyphs, 'I'
// 3 px): a prompt line too wide, a finale line too wide before more lines, a HUD message with
// a line break, a finale with a backquote.
TEST(TextLayout, EachTargetLaysOutByItsOwnRules) {
  const GameFont font = TestFont();
  // Centred, it starts at 160 - 188 = -28. Where the ports go on from there, 43 glyphs end by x
  // 316 and the 44th would reach 324. Started at x 0 instead, 40 fit.
  const std::string wide = Repeat('A', 47);  // 376 px: 28 px past each edge when centred
  // 10 + 160 + 4 + 18 * 8 leaves no room for the 19th glyph after the space, where the
  // ports that wrap break the line.
  const std::string finale = Repeat('A', 20) + " " + Repeat('A', 20) + "\nB\nC";
  // The character limits differ as well. With a limit of 80 for the whole message, 60 characters
  // and the line break use up 61, which leaves 19 for the second line. Counted by the line, both
  // lines of 60 are whole. A HUD line in a port stands 8 px below the last, and a finale line that
  // is wrapped pushes the later ones down by 11 px.
  const std::vector<TargetCase> cases = {
      {"vanilla stops on a prompt line off the screen",
       "vanilla",
       TextKind::kMenuMessage,
       wide,
       {{wide, 0, Verdict::kStops, -28, 97}}},
      {"so does Chocolate Doom",
       "chocolate",
       TextKind::kMenuMessage,
       wide,
       {{wide, 0, Verdict::kStops, -28, 97}}},
      {"Crispy Doom starts it at the left edge and cuts it at the right",
       "crispy",
       TextKind::kMenuMessage,
       wide,
       {{wide, 40, Verdict::kCut, 0, 97}}},
      {"Woof! draws what is on the screen of it",
       "woof",
       TextKind::kMenuMessage,
       wide,
       {{wide, 43, Verdict::kCut, -28, 97}}},
      {"Woof! keeps a prompt line of more than 79 characters",
       "woof",
       TextKind::kMenuMessage,
       Repeat('I', 90),
       {{Repeat('I', 90), 90, Verdict::kOk, 25, 97}}},
      {"Crispy Doom draws 79 of them and the rest on the next line",
       "crispy",
       TextKind::kMenuMessage,
       Repeat('I', 90),
       {{Repeat('I', 79), 79, Verdict::kOk, 42, 97},
        {Repeat('I', 11), 11, Verdict::kOk, 144, 104}}},
      {"vanilla ends a finale at a line too wide",
       "vanilla",
       TextKind::kFinaleText,
       finale,
       {{Repeat('A', 20) + " " + Repeat('A', 20), 39, Verdict::kCut, 10, 10},
        {"B", 0, Verdict::kCut, 10, 21},
        {"C", 0, Verdict::kCut, 10, 32}}},
      {"dsda-doom too",
       "dsda",
       TextKind::kFinaleText,
       finale,
       {{Repeat('A', 20) + " " + Repeat('A', 20), 39, Verdict::kCut, 10, 10},
        {"B", 0, Verdict::kCut, 10, 21},
        {"C", 0, Verdict::kCut, 10, 32}}},
      {"Crispy Doom wraps it at its last space",
       "crispy",
       TextKind::kFinaleText,
       finale,
       {{Repeat('A', 20), 20, Verdict::kOk, 10, 10},
        {Repeat('A', 20), 20, Verdict::kOk, 10, 21},
        {"B", 1, Verdict::kOk, 10, 32},
        {"C", 1, Verdict::kOk, 10, 43}}},
      {"and a line without a space still ends the text",
       "woof",
       TextKind::kFinaleText,
       Repeat('A', 40) + "\nB",
       {{Repeat('A', 40), 38, Verdict::kCut, 10, 10}, {"B", 0, Verdict::kCut, 10, 21}}},
      {"vanilla draws a HUD line break as a gap",
       "vanilla",
       TextKind::kHudMessage,
       "AB\nCD",
       {{"AB\nCD", 5, Verdict::kOk, 0, 0}}},
      {"the ports start a new line below",
       "crispy",
       TextKind::kHudMessage,
       "AB\nCD",
       {{"AB", 2, Verdict::kOk, 0, 0}, {"CD", 2, Verdict::kOk, 0, 8}}},
      {"Woof! 8 px below",
       "woof",
       TextKind::kHudMessage,
       "AB\nCD",
       {{"AB", 2, Verdict::kOk, 0, 0}, {"CD", 2, Verdict::kOk, 0, 8}}},
      {"a HUD line cut ends the message",
       "dsda",
       TextKind::kHudMessage,
       Repeat('A', 41) + "\nB",
       {{Repeat('A', 41), 40, Verdict::kCut, 0, 0}, {"B", 0, Verdict::kCut, 0, 8}}},
      {"Woof! counts 80 characters a line",
       "woof",
       TextKind::kHudMessage,
       Repeat('I', 60) + "\n" + Repeat('I', 60),
       {{Repeat('I', 60), 60, Verdict::kOk, 0, 0}, {Repeat('I', 60), 60, Verdict::kOk, 0, 8}}},
      {"Crispy Doom 80 for the whole message",
       "crispy",
       TextKind::kHudMessage,
       Repeat('I', 60) + "\n" + Repeat('I', 60),
       {{Repeat('I', 60), 60, Verdict::kOk, 0, 0}, {Repeat('I', 60), 19, Verdict::kCut, 0, 8}}},
      {"a finale backquote crashes vanilla",
       "vanilla",
       TextKind::kFinaleText,
       "A`B\nC",
       {{"A`B", 1, Verdict::kStops, 10, 10}, {"C", 0, Verdict::kCut, 10, 21}}},
      {"and Crispy Doom",
       "crispy",
       TextKind::kFinaleText,
       "A`B\nC",
       {{"A`B", 1, Verdict::kStops, 10, 10}, {"C", 0, Verdict::kCut, 10, 21}}},
      {"Woof! draws it, as '!' without STCFN096",
       "woof",
       TextKind::kFinaleText,
       "A`B\nC",
       {{"A`B", 3, Verdict::kOk, 10, 10}, {"C", 1, Verdict::kOk, 10, 21}}},
  };
  for (const TargetCase& c : cases) {
    SCOPED_TRACE(c.name);
    const LaidOutText text = LayOutText(Target(c.target), c.kind, c.text, font);
    // Compares addresses: the text must point to the very target it was laid out for, and not to a
    // copy.
    EXPECT_EQ(text.target, &Target(c.target));
    EXPECT_EQ(Shown(text), c.lines);
  }
}

// The same character gets three widths: 5 px as '!' where the font has no backquote, 2 px as its
// own glyph, and 4 px as a gap by the DOS game's rules even when the font has one.
TEST(TextLayout, WoofDrawsTheBackquoteAsTheFontHasIt) {
  const GameFont plain = TestFont();
  const LaidOutText bang = LayOutText(Target("woof"), TextKind::kFinaleText, "`A", plain);
  EXPECT_EQ(bang.lines[0].widthPx, 5 + 8);  // '!' is 5 px
  EXPECT_TRUE(bang.lines[0].missing.empty());
  std::array<std::optional<Picture>, GameFont::kCount> glyphs;
  // Copies the test font slot by slot, as the backquote is handed over when a font is made. '#'
  // gives a null pointer and its slot stays empty.
  for (int i = 0; i < GameFont::kCount; ++i) {
    if (const Picture* glyph = plain.Glyph(static_cast<unsigned char>(GameFont::kFirst + i))) {
      glyphs[static_cast<std::size_t>(i)] = *glyph;
    }
  }
  const GameFont withBackquote(std::move(glyphs), Glyph('`', 2));
  const LaidOutText own = LayOutText(Target("dsda"), TextKind::kFinaleText, "`A", withBackquote);
  EXPECT_EQ(own.lines[0].widthPx, 2 + 8);
  // The DOS game never draws it: a gap, and the character the font lacks.
  const LaidOutText gap = LayOutText(TextKind::kHudMessage, "`A", withBackquote);
  EXPECT_EQ(gap.lines[0].widthPx, 4 + 8);
  EXPECT_EQ(gap.lines[0].missing, std::vector<unsigned char>{'`'});
}

// The same glyph at y 197 has three outcomes. Crispy Doom leaves it out and ends the text,
// dsda-doom draws the part on the screen and goes on, and vanilla stops.
TEST(TextLayout, ABottomGlyphEndsTheFinaleInCrispyDoomAndIsClippedInDsdaDoom) {
  std::string deep;
  for (int i = 0; i < 17; ++i) deep += "A\n";  // the 18th line stands at y 197
  const std::string text = deep + "A\nB";
  const LaidOutText crispy = LayOutText(Target("crispy"), TextKind::kFinaleText, text, TestFont());
  // 17 lines of "A", the one at the bottom and "B" after it; the indices 17 and 18 below are the
  // last two.
  ASSERT_EQ(crispy.lines.size(), 19u);
  EXPECT_EQ(crispy.lines[17].verdict, Verdict::kCut);
  EXPECT_EQ(crispy.lines[17].drawnCharacters, 0u);
  EXPECT_EQ(crispy.lines[18].drawnCharacters, 0u);
  const LaidOutText dsda = LayOutText(Target("dsda"), TextKind::kFinaleText, text, TestFont());
  // A clipped glyph counts as drawn, but its line is still judged cut because part of it is lost.
  EXPECT_EQ(dsda.lines[17].verdict, Verdict::kCut);
  EXPECT_EQ(dsda.lines[17].drawnCharacters, 1u);
  EXPECT_EQ(dsda.lines[18].drawnCharacters, 1u);
  const LaidOutText vanilla = LayOutText(TextKind::kFinaleText, text, TestFont());
  EXPECT_EQ(vanilla.lines[17].verdict, Verdict::kStops);
  EXPECT_EQ(vanilla.lines[18].verdict, Verdict::kCut);
}

// Row-major, with no check of the range: an x of 320 would give the first pixel of the next row.
int Pixel(const Canvas& canvas, int x, int y) {
  return canvas.pixels[static_cast<std::size_t>(y * Canvas::kWidth + x)];
}
// Marks are kept beside the pixels in the same layout, so a marked place can still hold a glyph's
// colour.
Canvas::Mark MarkAt(const Canvas& canvas, int x, int y) {
  return canvas.marks[static_cast<std::size_t>(y * Canvas::kWidth + x)];
}

// 'A' takes columns 0 to 7, the gap for '{' columns 8 to 11 and 'B' 12 to 19. The gap is marked
// but its pixels stay 0.
TEST(TextLayout, DrawTextPlacesEachGlyphAndMarksWhatTheGameLeavesOut) {
  const GameFont font = TestFont();
  Canvas canvas;
  DrawText(LayOutText(TextKind::kHudMessage, "A{b", font), font, canvas);
  EXPECT_EQ(Pixel(canvas, 0, 0), 0);  // the glyph's transparent first row
  EXPECT_EQ(Pixel(canvas, 0, 1), 'A');
  EXPECT_EQ(Pixel(canvas, 7, 6), 'A');
  EXPECT_EQ(MarkAt(canvas, 7, 6), Canvas::Mark::kNone);
  for (int x = 8; x < 12; ++x) {
    EXPECT_EQ(MarkAt(canvas, x, 3), Canvas::Mark::kMissingGlyph) << x;
    EXPECT_EQ(Pixel(canvas, x, 3), 0) << x;
  }
  EXPECT_EQ(Pixel(canvas, 12, 1), 'B');
  EXPECT_EQ(Pixel(canvas, 19, 6), 'B');
  EXPECT_EQ(Pixel(canvas, 20, 1), 0);
  EXPECT_EQ(MarkAt(canvas, 12, 1), Canvas::Mark::kNone);
}

// DrawText also places what the game would never show, so that a viewer sees what is lost, and
// tells it apart by the mark alone.
TEST(TextLayout, DrawTextDrawsTheTextPastTheCutMarked) {
  const GameFont font = TestFont();
  Canvas canvas;
  DrawText(LayOutText(TextKind::kFinaleText, Repeat('A', 39) + "\nB", font), font, canvas);
  // The line stands at y 10, but a glyph's top row is transparent, so row 11 is the first with
  // colour. For the second line, at y 21, it is row 22.
  EXPECT_EQ(Pixel(canvas, 10, 11), 'A');
  EXPECT_EQ(MarkAt(canvas, 10, 11), Canvas::Mark::kNone);
  EXPECT_EQ(MarkAt(canvas, 10 + 37 * 8, 11), Canvas::Mark::kNone);  // the 38th, drawn
  // The 39th glyph starts at x 314, still on the screen, and would end at 321, so its visible part
  // carries the mark.
  EXPECT_EQ(MarkAt(canvas, 10 + 38 * 8, 11), Canvas::Mark::kPastCut);
  EXPECT_EQ(Pixel(canvas, 10, 22), 'B');  // the next line, never drawn by the game
  EXPECT_EQ(MarkAt(canvas, 10, 22), Canvas::Mark::kPastCut);

  // A fresh canvas, as the first one still has the finale's pixels and marks.
  Canvas hud;
  DrawText(LayOutText(TextKind::kHudMessage, Repeat('I', 82), font), font, hud);
  EXPECT_EQ(MarkAt(hud, 79 * 3, 1), Canvas::Mark::kNone);  // the 80th
  EXPECT_EQ(MarkAt(hud, 80 * 3, 1), Canvas::Mark::kPastCut);
  // The far corner of the 82nd glyph: columns 243 to 245, down to row 6. The next column, 246,
  // lies past the text and has no mark.
  EXPECT_EQ(MarkAt(hud, 81 * 3 + 2, 6), Canvas::Mark::kPastCut);
  EXPECT_EQ(MarkAt(hud, 82 * 3, 1), Canvas::Mark::kNone);
}

// A level name has rows free above it. The same 'Q' in a HUD message at y 0 would leave the screen
// and stop the game.
TEST(TextLayout, DrawTextPlacesAGlyphByItsOffsets) {
  const GameFont font = TestFont();
  Canvas canvas;
  DrawText(LayOutText(TextKind::kLevelName, "AQ", font), font, canvas);
  // Q at x 8, y 160 stands one column left and two rows up; its first row is transparent.
  EXPECT_EQ(Pixel(canvas, 7, 158), 0);
  // 'Q' covers columns 7 to 14 and rows 158 to 164, so it overlaps the last column of 'A'. Below
  // it, at row 165, the 'A' shows again.
  EXPECT_EQ(Pixel(canvas, 7, 159), 'Q');
  EXPECT_EQ(Pixel(canvas, 6, 161), 'A');
  EXPECT_EQ(Pixel(canvas, 14, 164), 'Q');
  EXPECT_EQ(Pixel(canvas, 15, 164), 0);
  EXPECT_EQ(Pixel(canvas, 7, 165), 'A');
}

}  // namespace
}  // namespace gameview
