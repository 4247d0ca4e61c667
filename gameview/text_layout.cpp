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
// F_TextWrite's start and line step.
constexpr int kFinaleX = 10;
constexpr int kFinaleY = 10;
constexpr int kFinaleLineStep = 11;

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(GameUpper(static_cast<unsigned char>(c)));
  return upper;
}

// The font as a target draws it: the DOS game's glyphs '!' to '_', and in the ports whose font
// runs on to byte 127 the backquote too.
class Glyphs {
 public:
  Glyphs(const GameFont& font, const model::GameTarget& target) : font_(font), target_(target) {}

  const Picture* Of(char c) const {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '`' && target_.drawsBackquote) {
      return font_.Backquote() ? font_.Backquote() : font_.Glyph(GameFont::kFirst);
    }
    return font_.Glyph(byte);
  }
  int Advance(char c) const {
    const Picture* glyph = Of(c);
    return glyph ? glyph->width : kGapPx;
  }
  // M_StringWidth, of an upper-cased text.
  int Width(std::string_view text) const {
    int width = 0;
    for (char c : text) width += Advance(c);
    return width;
  }
  int Height() const { return font_.Height(); }

 private:
  const GameFont& font_;
  const model::GameTarget& target_;
};

// The range check of the game's V_DrawPatch: the game stops with an error rather than draw a
// glyph any part of whose box (placed by its offsets) is off the screen.
bool OnScreen(const Picture& glyph, int x, int y) {
  const int left = x - glyph.leftOffset;
  const int top = y - glyph.topOffset;
  return left >= 0 && left + glyph.width <= kScreenWidth && top >= 0 &&
         top + glyph.height <= kScreenHeight;
}

LaidOutLine NewLine(int number, int x, int y, std::string text, const Glyphs& glyphs, int limitPx) {
  LaidOutLine line;
  line.number = number;
  line.x = x;
  line.y = y;
  line.widthPx = glyphs.Width(text);
  line.limitPx = limitPx;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == ' ' || glyphs.Of(c)) continue;
    if (std::ranges::find(line.missing, byte) == line.missing.end()) line.missing.push_back(byte);
  }
  line.text = std::move(text);
  return line;
}

// How far the game's drawing of a line gets: the characters it draws, and why it stopped.
struct Run {
  std::size_t drawn = 0;
  bool offScreen = false;  // at a glyph off the screen, by the range check
  bool crashes = false;    // at a character the game crashes on
  bool rightEdge = false;  // at a glyph that would pass the right edge
  bool clipped = false;    // a glyph drawn was partly off the screen, that part left out
};

// How one of the game's text drawers walks a line: how many characters it takes at most, and
// whether a gap (a character the font lacks) that reaches the right edge stops it. Either way
// a glyph that would pass the right edge stops the line.
struct LineWalk {
  std::size_t mostCharacters;
  bool gapStopsAtEdge;
};

// HUlib_drawTextLine over the characters the text line took.
constexpr LineWalk kTextLineWalk{kHudLineLength, true};
// M_WriteText over one line, and F_TextWrite's rule for each character alike: a gap never stops.
constexpr LineWalk kWriteTextWalk{std::string_view::npos, false};

// What a glyph partly off the screen does.
enum class OffScreenRule : uint8_t {
  kStops,         // V_DrawPatch's range check: the game stops with "Bad V_DrawPatch"
  kEndsAtBottom,  // F_TextWrite's check of the ports: a glyph reaching below ends the text
  kClipped,       // the ports' V_DrawPatch draws what is on the screen of it
};

OffScreenRule OffScreenRuleOf(const model::GameTarget& target, model::TextKind kind) {
  if (target.widePromptLine == model::WidePromptLine::kStops) return OffScreenRule::kStops;
  if (kind == model::TextKind::kFinaleText && target.finaleEndsAtBottom) {
    return OffScreenRule::kEndsAtBottom;
  }
  return OffScreenRule::kClipped;
}

Run RunLine(const LineWalk& walk, OffScreenRule rule, bool backquoteCrashes, const Glyphs& glyphs,
            std::string_view text, int x, int y) {
  Run run;
  const std::size_t count = std::min(text.size(), walk.mostCharacters);
  for (std::size_t i = 0; i < count; ++i) {
    // F_TextWrite's "c > HU_FONTSIZE" reads hu_font[63], past the font, for byte 96.
    if (backquoteCrashes && text[i] == '`') {
      run.drawn = i;
      run.crashes = true;
      return run;
    }
    if (const Picture* glyph = glyphs.Of(text[i])) {
      if (x + glyph->width > kScreenWidth) {
        run.drawn = i;
        run.rightEdge = true;
        return run;
      }
      if (rule == OffScreenRule::kEndsAtBottom && y + glyph->height > kScreenHeight) {
        run.drawn = i;
        return run;
      }
      if (!OnScreen(*glyph, x, y)) {
        if (rule == OffScreenRule::kStops) {
          run.drawn = i;
          run.offScreen = true;
          return run;
        }
        run.clipped = true;
      }
      x += glyph->width;
    } else {
      x += kGapPx;
      if (walk.gapStopsAtEdge && x >= kScreenWidth) {
        run.drawn = i + 1;
        return run;
      }
    }
  }
  run.drawn = count;
  return run;
}

void Finish(LaidOutLine& line, const Run& run) {
  line.drawnCharacters = run.drawn;
  line.offScreen = run.offScreen;
  line.crashes = run.crashes;
  line.cut = run.drawn < line.text.size() || run.clipped;
}

// A HUD message or the title line: one text line, whatever line breaks it holds (they are
// characters the font lacks).
LaidOutText TextLine(const model::GameTarget& target, model::TextKind kind, std::string_view text,
                     const Glyphs& glyphs, int y) {
  LaidOutText laidOut{kind, {}, &target};
  LaidOutLine line = NewLine(1, 0, y, Upper(text), glyphs, kScreenWidth);
  Finish(line, RunLine(kTextLineWalk, OffScreenRuleOf(target, kind), false, glyphs, line.text,
                       line.x, line.y));
  laidOut.lines.push_back(std::move(line));
  return laidOut;
}

// The ports' HUlib_drawTextLine: each line break starts a new line at the left, below the
// last. Whatever stops one line (a glyph or a gap at the right edge, the characters the text
// line took running out) ends the whole text.
LaidOutText TextLines(const model::GameTarget& target, model::TextKind kind, std::string_view text,
                      const Glyphs& glyphs, int y) {
  LaidOutText laidOut{kind, {}, &target};
  const int step = target.hudLineStepPx > 0 ? target.hudLineStepPx : glyphs.Height() + 1;
  const OffScreenRule rule = OffScreenRuleOf(target, kind);
  std::size_t room = kHudLineLength;  // what the text line takes yet, for the whole text
  bool ended = false;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = text.find('\n', start);
    const bool last = end == std::string_view::npos;
    if (last) end = text.size();
    const std::string_view part = text.substr(start, end - start);
    LaidOutLine line = NewLine(static_cast<int>(laidOut.lines.size()) + 1, 0, y, Upper(part),
                               glyphs, kScreenWidth);
    line.start = start;
    const std::size_t most = target.hudLengthPerLine ? kHudLineLength : room;
    const Run run = ended ? Run{} : RunLine({most, true}, rule, false, glyphs, line.text, 0, y);
    Finish(line, run);
    line.cut = line.cut || ended;
    // The line break itself takes a character of the text line, and is refused where the
    // line (Woof!'s and dsda-doom's count) or the text (Crispy Doom's) is full.
    const bool full =
        target.hudLengthPerLine ? part.size() >= kHudLineLength : part.size() + 1 > room;
    ended = ended || run.drawn < line.text.size() || (!last && full);
    room -= std::min(room, part.size() + 1);
    laidOut.lines.push_back(std::move(line));
    if (last) break;
    start = end + 1;
    y += step;
  }
  return laidOut;
}

// M_Drawer: the lines one under the other from the height centred by M_StringHeight (a line
// for every line break, a trailing one too), each centred by its own width. A line of more
// than 79 characters keeps 79 of them when a line break ends it; the last line is drawn 79
// characters at a time instead. (The Boom family copies no line into a buffer: it keeps every
// character; Crispy Doom starts a line wider than the screen at its left edge.)
LaidOutText MenuLines(const model::GameTarget& target, std::string_view text,
                      const Glyphs& glyphs) {
  LaidOutText laidOut{model::TextKind::kMenuMessage, {}, &target};
  const std::size_t lineLength =
      target.promptLineCharacters > 0 ? target.promptLineCharacters : std::string_view::npos;
  const OffScreenRule rule = OffScreenRuleOf(target, model::TextKind::kMenuMessage);
  const int height = glyphs.Height();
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
      copied = std::min(whole.size(), lineLength);
      start = newline + 1;
    } else {
      whole = text.substr(start, lineLength);
      copied = whole.size();
      start += whole.size();
    }
    const std::string upper = Upper(whole);
    const std::string_view drawnPart = std::string_view(upper).substr(0, copied);
    int x = kScreenWidth / 2 - glyphs.Width(drawnPart) / 2;
    if (target.promptLineStartsOnScreen) x = std::max(x, 0);
    LaidOutLine line =
        NewLine(static_cast<int>(laidOut.lines.size()) + 1, x, y, upper, glyphs, kScreenWidth);
    line.start = lineStart;
    const Run run = stopped ? Run{} : RunLine(kWriteTextWalk, rule, false, glyphs, drawnPart, x, y);
    Finish(line, run);
    line.cut = line.cut || stopped;
    stopped = stopped || run.offScreen;
    laidOut.lines.push_back(std::move(line));
    y += height;
  }
  return laidOut;
}

// F_TextWrite: from (10, 10), each line break back to x 10 and 11 px down; the first glyph
// that would pass the right edge ends the whole text, unless the target wraps: then
// (F_AddLineBreak) the last space of that line before it becomes a line break, and only a line
// without one ends the text.
LaidOutText FinaleLines(const model::GameTarget& target, std::string_view text,
                        const Glyphs& glyphs) {
  LaidOutText laidOut{model::TextKind::kFinaleText, {}, &target};
  const OffScreenRule rule = OffScreenRuleOf(target, model::TextKind::kFinaleText);
  const bool wraps = target.wideFinaleLine == model::WideFinaleLine::kWrapsOn;
  int y = kFinaleY;
  bool stopped = false;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::size_t next = end + 1;
    std::string row = Upper(text.substr(start, end - start));
    Run run;
    if (!stopped) {
      run = RunLine(kWriteTextWalk, rule, target.finaleBackquoteCrashes, glyphs, row, kFinaleX, y);
      const std::size_t space =
          run.rightEdge ? std::string_view(row).substr(0, run.drawn).rfind(' ') : row.npos;
      if (wraps && space != row.npos) {
        row.resize(space);
        next = start + space + 1;
        run = Run{space};
      }
    }
    LaidOutLine line = NewLine(static_cast<int>(laidOut.lines.size()) + 1, kFinaleX, y,
                               std::move(row), glyphs, kScreenWidth - kFinaleX);
    line.start = start;
    Finish(line, run);
    line.cut = line.cut || stopped;
    stopped = stopped || run.drawn < line.text.size();
    laidOut.lines.push_back(std::move(line));
    start = next;
    y += kFinaleLineStep;
  }
  return laidOut;
}

Verdict VerdictOf(const LaidOutLine& line) {
  if (line.offScreen || line.crashes) return Verdict::kStops;
  return line.cut ? Verdict::kCut : Verdict::kOk;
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

std::string_view VerdictWord(Verdict verdict) {
  switch (verdict) {
    case Verdict::kOk:
      return "ok";
    case Verdict::kCut:
      return "cut";
    case Verdict::kStops:
      return "stops";
  }
  return "?";
}

LaidOutText LayOutText(const model::GameTarget& target, model::TextKind kind, std::string_view text,
                       const GameFont& font) {
  const Glyphs glyphs(font, target);
  const bool newLines = target.hudLineBreak == model::HudLineBreak::kNewLine;
  LaidOutText laidOut{kind, {}, &target};
  switch (kind) {
    case model::TextKind::kHudMessage:
    case model::TextKind::kLevelName: {
      const int y = kind == model::TextKind::kHudMessage ? 0 : kTitleBottom - font.Height();
      laidOut = newLines ? TextLines(target, kind, text, glyphs, y)
                         : TextLine(target, kind, text, glyphs, y);
      break;
    }
    case model::TextKind::kMenuMessage:
      laidOut = MenuLines(target, text, glyphs);
      break;
    case model::TextKind::kFinaleText:
      laidOut = FinaleLines(target, text, glyphs);
      break;
  }
  for (LaidOutLine& line : laidOut.lines) line.verdict = VerdictOf(line);
  return laidOut;
}

LaidOutText LayOutText(model::TextKind kind, std::string_view text, const GameFont& font) {
  return LayOutText(model::VanillaTarget(), kind, text, font);
}

void DrawText(const LaidOutText& text, const GameFont& font, Canvas& canvas) {
  const Glyphs glyphs(font, *text.target);
  const GameFont::ColourTranslation* colours =
      text.kind == model::TextKind::kHudMessage ? font.Translation(text.target->hudMessageColours)
                                                : nullptr;
  for (const LaidOutLine& line : text.lines) {
    int x = line.x;
    for (std::size_t i = 0; i < line.text.size(); ++i) {
      const char c = line.text[i];
      if (const Picture* glyph = glyphs.Of(c)) {
        const auto mark = i < line.drawnCharacters ? Canvas::Mark::kNone : Canvas::Mark::kPastCut;
        DrawPicture(canvas, x, line.y, *glyph, mark, colours);
      } else if (c != ' ') {
        MarkBox(x, line.y, kGapPx, font.Height(), Canvas::Mark::kMissingGlyph, canvas);
      }
      x += glyphs.Advance(c);
    }
  }
}

}  // namespace gameview
