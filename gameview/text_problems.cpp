/*
 * Words what the layout recorded about each line as problems for a reader. Both TextProblems
 * overloads run through Problems, which asks CutText about cut lines and MissingList about lacking
 * glyphs. The shown pointer travels down all of them: null means raw bytes and decimal codes,
 * otherwise its two functions do the wording.
 */
#include "gameview/text_problems.h"

namespace gameview {
namespace {

// Expects a cut line with text, as Problems ensures. The order of the tests matters: a crash can
// come at the first character, so it is told apart before the test for nothing drawn.
std::string CutText(const LaidOutLine& line, const BytesInCharacters* shown) {
  if (line.crashes) {
    return "the game crashes at its character " + std::to_string(line.drawnCharacters + 1) +
           " (byte " + std::to_string(static_cast<unsigned char>(line.text[line.drawnCharacters])) +
           ", read past the font)";
  }
  if (line.drawnCharacters == 0) {
    return line.offScreen ? "the game stops at it (a glyph off the screen)"
                          : "not drawn: the game stopped before it";
  }
  // With every character drawn, the line counts as cut only because a glyph was clipped at the
  // screen's border, so there is no left-out part to count.
  if (line.drawnCharacters == line.text.size()) {
    return "cut: " + std::to_string(line.widthPx) + " px, part of it off the screen";
  }
  // A line of 40 characters with 30 drawn reads "10 of 40 characters left out", while the width
  // given is that of the whole line.
  const std::size_t left = line.text.size() - line.drawnCharacters;
  const std::string_view drawn = std::string_view(line.text).substr(0, line.drawnCharacters);
  std::string what = "cut: " + std::to_string(line.widthPx) + " px, " + std::to_string(left) +
                     " of " + std::to_string(line.text.size()) + " characters left out after \"" +
                     (shown ? shown->quoted(drawn) : std::string(drawn)) + "\"";
  if (line.offScreen) what += ", where a glyph off the screen stops the game";
  return what;
}

// The characters the font lacks: their codes, or each as shown gives it.
std::string MissingList(const std::vector<unsigned char>& codes, const BytesInCharacters* shown) {
  if (shown == nullptr) return CodeList(codes);
  std::string text;
  for (const unsigned char code : codes) {
    text += (text.empty() ? "" : ",") + shown->lacking(code);
  }
  return text;
}

std::vector<TextProblem> Problems(const LaidOutText& text, const BytesInCharacters* shown) {
  std::vector<TextProblem> problems;
  for (const LaidOutLine& line : text.lines) {
    // An empty line after the game has stopped loses nothing.
    if (line.cut && !line.text.empty()) problems.push_back({line.number, CutText(line, shown)});
    // Tested apart from the cut, so one line can give both problems, the cut first.
    if (!line.missing.empty()) {
      problems.push_back(
          {line.number, "the font lacks the characters " + MissingList(line.missing, shown)});
    }
  }
  return problems;
}

}  // namespace

std::string CodeList(const std::vector<unsigned char>& codes) {
  std::string text;
  for (const unsigned char code : codes) {
    // to_string takes the code as an int, so byte 233 comes out as the digits "233".
    text += (text.empty() ? "" : ",") + std::to_string(code);
  }
  return text;
}

std::vector<TextProblem> TextProblems(const LaidOutText& text) {
  return Problems(text, nullptr);
}

std::vector<TextProblem> TextProblems(const LaidOutText& text, const BytesInCharacters& shown) {
  return Problems(text, &shown);
}

}  // namespace gameview
