#include "gameview/text_layout.h"

#include <algorithm>
#include <cstddef>

#include "gameview/draw_picture.h"

namespace gameview {
namespace {

constexpr int kScreenWidth = Canvas::kWidth;
constexpr int kScreenHeight = Canvas::kHeight;
// How far a character without a glyph (the space among them) moves on.
constexpr int kGapPx = 4;
// HU_MAXLINELENGTH: a HUD text line takes no more characters; the rest are dropped.
constexpr std::size_t kHudLineLength = 80;
// HU_TITLEY: the automap's title line stands this far down less the font's height.
constexpr int kTitleBottom = 167;
// M_Drawer copies each line of a menu message into 80 bytes: 79 characters and the NUL.
constexpr std::size_t kMenuLineLength = 79;
// F_TextWrite's start and line step.
constexpr int kFinaleX = 10;
constexpr int kFinaleY = 10;
constexpr int kFinaleLineStep = 11;

// The game's toupper: the ASCII letters only.
unsigned char GameUpper(unsigned char c) {
  return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(GameUpper(static_cast<unsigned char>(c)));
  return upper;
}

const Picture* GlyphOf(const GameFont& font, char c) {
  return font.Glyph(static_cast<unsigned char>(c));
}

int Advance(const GameFont& font, char c) {
  const Picture* glyph = GlyphOf(font, c);
  return glyph ? glyph->width : kGapPx;
}

// M_StringWidth, of an upper-cased text.
int WidthOf(const GameFont& font, std::string_view text) {
  int width = 0;
  for (char c : text) width += Advance(font, c);
  return width;
}

// The range check of the game's V_DrawPatch: the game stops with an error rather than draw a
// glyph any part of whose box (placed by its offsets) is off the screen.
bool OnScreen(const Picture& glyph, int x, int y) {
  const int left = x - glyph.leftOffset;
  const int top = y - glyph.topOffset;
  return left >= 0 && left + glyph.width <= kScreenWidth && top >= 0 &&
         top + glyph.height <= kScreenHeight;
}

LaidOutLine NewLine(int number, int x, int y, std::string text, const GameFont& font, int limitPx) {
  LaidOutLine line;
  line.number = number;
  line.x = x;
  line.y = y;
  line.widthPx = WidthOf(font, text);
  line.limitPx = limitPx;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == ' ' || GlyphOf(font, c)) continue;
    if (std::ranges::find(line.missing, byte) == line.missing.end()) line.missing.push_back(byte);
  }
  line.text = std::move(text);
  return line;
}

// How far the game's drawing of a line gets: the characters it draws, and whether it stopped
// at a glyph off the screen.
struct Run {
  std::size_t drawn = 0;
  bool offScreen = false;
};

// How one of the game's text drawers walks a line: how many characters it takes at most, and
// whether a gap (a character the font lacks) that reaches the right edge stops it. Either way
// a glyph that would pass the right edge stops the line, and one off the screen stops the game.
struct LineWalk {
  std::size_t mostCharacters;
  bool gapStopsAtEdge;
};

// HUlib_drawTextLine over the characters the text line took.
constexpr LineWalk kTextLineWalk{kHudLineLength, true};
// M_WriteText over one line, and F_TextWrite's rule for each character alike: a gap never stops.
constexpr LineWalk kWriteTextWalk{std::string_view::npos, false};

Run RunLine(const LineWalk& walk, const GameFont& font, std::string_view text, int x, int y) {
  const std::size_t count = std::min(text.size(), walk.mostCharacters);
  for (std::size_t i = 0; i < count; ++i) {
    if (const Picture* glyph = GlyphOf(font, text[i])) {
      if (x + glyph->width > kScreenWidth) return {i, false};
      if (!OnScreen(*glyph, x, y)) return {i, true};
      x += glyph->width;
    } else {
      x += kGapPx;
      if (walk.gapStopsAtEdge && x >= kScreenWidth) return {i + 1, false};
    }
  }
  return {count, false};
}

void Finish(LaidOutLine& line, const Run& run) {
  line.drawnCharacters = run.drawn;
  line.offScreen = run.offScreen;
  line.cut = run.drawn < line.text.size();
}

// A HUD message or the title line: one text line, whatever line breaks it holds (they are
// characters the font lacks).
LaidOutText TextLine(model::TextKind kind, std::string_view text, const GameFont& font, int y) {
  LaidOutText laidOut{kind, {}};
  LaidOutLine line = NewLine(1, 0, y, Upper(text), font, kScreenWidth);
  Finish(line, RunLine(kTextLineWalk, font, line.text, line.x, line.y));
  laidOut.lines.push_back(std::move(line));
  return laidOut;
}

// M_Drawer: the lines one under the other from the height centred by M_StringHeight (a line
// for every line break, a trailing one too), each centred by its own width. A line of more
// than 79 characters keeps 79 of them when a line break ends it; the last line is drawn 79
// characters at a time instead.
LaidOutText MenuLines(std::string_view text, const GameFont& font) {
  LaidOutText laidOut{model::TextKind::kMenuMessage, {}};
  const int height = font.Height();
  const auto breaks = static_cast<int>(std::ranges::count(text, '\n'));
  int y = kScreenHeight / 2 - height * (1 + breaks) / 2;
  bool stopped = false;  // the game has stopped with an error
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t newline = text.find('\n', start);
    const std::size_t lineStart = start;
    std::string_view whole;
    std::size_t copied = 0;
    if (newline != std::string_view::npos) {
      whole = text.substr(start, newline - start);
      copied = std::min(whole.size(), kMenuLineLength);
      start = newline + 1;
    } else {
      whole = text.substr(start, kMenuLineLength);
      copied = whole.size();
      start += whole.size();
    }
    const std::string upper = Upper(whole);
    const std::string_view drawnPart = std::string_view(upper).substr(0, copied);
    const int x = kScreenWidth / 2 - WidthOf(font, drawnPart) / 2;
    LaidOutLine line =
        NewLine(static_cast<int>(laidOut.lines.size()) + 1, x, y, upper, font, kScreenWidth);
    line.start = lineStart;
    const Run run = stopped ? Run{} : RunLine(kWriteTextWalk, font, drawnPart, x, y);
    Finish(line, run);
    line.cut = line.cut || stopped;
    stopped = stopped || run.offScreen;
    laidOut.lines.push_back(std::move(line));
    y += height;
  }
  return laidOut;
}

// F_TextWrite: from (10, 10), each line break back to x 10 and 11 px down; the first glyph
// that would pass the right edge ends the whole text.
LaidOutText FinaleLines(std::string_view text, const GameFont& font) {
  LaidOutText laidOut{model::TextKind::kFinaleText, {}};
  int y = kFinaleY;
  bool stopped = false;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    LaidOutLine line =
        NewLine(static_cast<int>(laidOut.lines.size()) + 1, kFinaleX, y,
                Upper(text.substr(start, end - start)), font, kScreenWidth - kFinaleX);
    line.start = start;
    const Run run = stopped ? Run{} : RunLine(kWriteTextWalk, font, line.text, line.x, line.y);
    Finish(line, run);
    line.cut = line.cut || stopped;
    stopped = line.cut;
    laidOut.lines.push_back(std::move(line));
    start = end + 1;
    y += kFinaleLineStep;
  }
  return laidOut;
}

void MarkBox(int x, int y, int width, int height, Canvas::Mark mark, Canvas& canvas) {
  for (int cy = std::max(y, 0); cy < std::min(y + height, Canvas::kHeight); ++cy) {
    for (int cx = std::max(x, 0); cx < std::min(x + width, Canvas::kWidth); ++cx) {
      canvas.marks[static_cast<std::size_t>(cy * Canvas::kWidth + cx)] = mark;
    }
  }
}

}  // namespace

bool LaidOutText::Cut() const {
  return std::ranges::any_of(lines, [](const LaidOutLine& line) { return line.cut; });
}

bool LaidOutText::Missing() const {
  return std::ranges::any_of(lines, [](const LaidOutLine& line) { return !line.missing.empty(); });
}

bool LaidOutText::OffScreen() const {
  return std::ranges::any_of(lines, [](const LaidOutLine& line) { return line.offScreen; });
}

LaidOutText LayOutText(model::TextKind kind, std::string_view text, const GameFont& font) {
  switch (kind) {
    case model::TextKind::kHudMessage:
      return TextLine(kind, text, font, 0);
    case model::TextKind::kLevelName:
      return TextLine(kind, text, font, kTitleBottom - font.Height());
    case model::TextKind::kMenuMessage:
      return MenuLines(text, font);
    case model::TextKind::kFinaleText:
      return FinaleLines(text, font);
  }
  return LaidOutText{kind, {}};
}

void DrawText(const LaidOutText& text, const GameFont& font, Canvas& canvas) {
  for (const LaidOutLine& line : text.lines) {
    int x = line.x;
    for (std::size_t i = 0; i < line.text.size(); ++i) {
      const char c = line.text[i];
      if (const Picture* glyph = GlyphOf(font, c)) {
        const auto mark = i < line.drawnCharacters ? Canvas::Mark::kNone : Canvas::Mark::kPastCut;
        DrawPicture(canvas, x, line.y, *glyph, mark);
      } else if (c != ' ') {
        MarkBox(x, line.y, kGapPx, font.Height(), Canvas::Mark::kMissingGlyph, canvas);
      }
      x += Advance(font, c);
    }
  }
}

}  // namespace gameview
