/*
 * Paints one fixed screen of characters, colours and status rows, then answers keys until one of
 * two ending keys arrives. Draw comes before Run, because Run repaints just the key, history,
 * Insert and cursor cells and leaves the labels and background as Draw put them. A pass of Run
 * waits no longer than the cursor's current phase, reads a key text that may be empty, shows it,
 * and lets BlinkStep redraw the cursor and give the next wait. Helpers pad texts to a fixed width,
 * so that a shorter one leaves nothing of a longer one behind.
 */
#include "tools/kitdemo/kit_demo.h"

#include "platform/text_colours.h"
#include "screen/text_rules.h"

namespace tools::kitdemo {
namespace {

constexpr int kLeft = 3, kTop = 2, kRight = 78, kBottom = 24;
constexpr platform::TextColour kFrameColour = platform::kLightBlue, kBackground = platform::kBlue,
                               kTitleColour = platform::kYellow, kTextColour = platform::kWhite;
// The glyph grid takes rows 4 to 11, which leaves row 12 free above the colour rows.
constexpr int kGlyphColumn = 10, kGlyphRow = 4;  // 8 rows of 32 characters
constexpr int kColourRow = 13;
constexpr int kKeyRow = 17, kHistoryRow = 18, kInsertRow = 19, kHelpRow = 22;

// Text padded with blanks (or cut) to width cells, so that it covers what was there before.
std::string Padded(std::string text, std::size_t width) {
  // resize both pads and cuts, so the result has exactly width bytes.
  text.resize(width, ' ');
  return text;
}

// The key text as the decimal numbers of its bytes: "0 59" for F1, "27" for ESCAPE.
std::string KeyTextNumbers(const std::string& keyText) {
  std::string numbers;
  for (char c : keyText) {
    if (!numbers.empty()) numbers += ' ';
    // Without the cast, a byte above 127 would come out negative where char is signed.
    numbers += std::to_string(static_cast<unsigned char>(c));
  }
  return numbers;
}

}  // namespace

void KitDemo::Draw() {
  platform::TextScreen& textScreen = drawing_.screen();
  drawing_.FillArea(1, 1, 80, 25, platform::kWhite, platform::kBlue, 177);
  drawing_.DrawWindow(kLeft, kTop, kRight, kBottom, kFrameColour, kBackground, ' ',
                      drawing_.FrameCharacters());
  drawing_.PrintTitle(kTitle, kLeft, kRight, kTop, kTitleColour, kBackground);

  // Every byte straight into its cell, with no substitution: the terminal shows each glyph.
  for (int byte = 0; byte < 256; ++byte) {
    // Byte 65 lands in column 10 + 1 = 11 and row 4 + 2 = 6; the grid ends at column 41.
    const int column = kGlyphColumn + byte % 32;
    const int row = kGlyphRow + byte / 32;
    textScreen.Set(column, row,
                   platform::Cell{static_cast<std::uint8_t>(byte),
                                  platform::MakeAttribute(kTextColour, kBackground)});
  }
  for (int row = 0; row < 8; ++row) {
    drawing_.PrintArea(screen::NumText(static_cast<std::int16_t>(row * 32)), 5, kGlyphRow + row, 8,
                       kGlyphRow + row, kTitleColour, kBackground);
  }

  // Foregrounds 0 to 15 on black as full blocks, backgrounds 0 to 7 under them as blanks.
  drawing_.PrintArea("FG", 5, kColourRow, 8, kColourRow, kTextColour, kBackground);
  drawing_.PrintArea("BG", 5, kColourRow + 1, 8, kColourRow + 1, kTextColour, kBackground);
  drawing_.PrintArea("BLINK", 5, kColourRow + 2, 9, kColourRow + 2, kTextColour, kBackground);
  for (int colour = 0; colour < 16; ++colour) {
    // Two cells for a colour and one column of gap: colour 15 takes columns 55 and 56.
    const int column = kGlyphColumn + 3 * colour;
    textScreen.Set(column, kColourRow,
                   platform::Cell{219, platform::MakeAttribute(colour, platform::kBlack)});
    textScreen.Set(column + 1, kColourRow,
                   platform::Cell{219, platform::MakeAttribute(colour, platform::kBlack)});
    // A text-mode attribute has three bits for the background, as the fourth means blinking, so
    // the lower row stops at 7.
    if (colour < 8) {
      drawing_.FillArea(column, kColourRow + 1, column + 1, kColourRow + 1, platform::kWhite,
                        colour, ' ');
    }
  }
  drawing_.PrintArea("MESSAGE", kGlyphColumn, kColourRow + 2, kGlyphColumn + 6, kColourRow + 2,
                     platform::Blinking(platform::kYellow), platform::kRed);

  drawing_.PrintArea(Padded("KEY 0: none", 60), 5, kKeyRow, 74, kKeyRow, kTitleColour, kBackground);
  ShowInsert();
  drawing_.PrintArea("Ctrl+Q quits, Ctrl+E ends as after a fatal error", 5, kHelpRow, 74, kHelpRow,
                     kTextColour, kBackground);
}

KitDemo::Outcome KitDemo::Run() {
  blinkReference_ = console_.clock.SecondsSinceMidnight();
  // Zero makes the first pass reach BlinkStep without waiting out a phase.
  double untilBlink = 0;
  while (true) {
    console_.keyboard.WaitForKey(untilBlink);
    const std::string keyText = console_.keyboard.ReadKey();
    // The ending keys are tested before ShowKey, so they are neither counted nor shown.
    if (platform::key::IsCharacter(keyText, kQuitKey)) return Outcome::kQuit;
    if (platform::key::IsCharacter(keyText, kFatalKey)) return Outcome::kFatal;
    // The text is empty when the wait ended for the blink and not for a key.
    if (!keyText.empty()) ShowKey(keyText);
    untilBlink = BlinkStep();
  }
}

void KitDemo::ShowKey(const std::string& keyText) {
  ++keysReceived_;
  const std::string numbers = KeyTextNumbers(keyText);
  drawing_.PrintArea(Padded("KEY " + std::to_string(keysReceived_) + ": " + numbers, 60), 5,
                     kKeyRow, 74, kKeyRow, kTitleColour, kBackground);
  // The newest key goes in front, so the cut at 70 bytes drops the oldest ones.
  history_ = numbers + " | " + history_;
  if (history_.size() > 70) history_.resize(70);
  drawing_.PrintArea(Padded(history_, 70), 5, kHistoryRow, 74, kHistoryRow, kTextColour,
                     kBackground);
  // The key just read may have been the one that toggles Insert, so the state is drawn again.
  ShowInsert();
  if (platform::key::IsCharacter(keyText, platform::key::Ctrl('G')))
    console_.speaker.Tone(900, 0.2);
}

void KitDemo::ShowInsert() {
  const bool on = console_.keyboard.InsertActive();
  // Both texts are ten characters long, so either covers the other in columns 5 to 14.
  drawing_.PrintArea(on ? "INSERT ON " : "INSERT OFF", 5, kInsertRow, 14, kInsertRow, kTextColour,
                     kBackground);
}

double KitDemo::BlinkStep() {
  // The edit box's cursor: shown for 0.1 second, hidden for 0.1 second, redrawn every pass.
  const double now = console_.clock.SecondsSinceMidnight();
  const double elapsed = now - blinkReference_;
  platform::TextScreen& textScreen = drawing_.screen();
  const std::uint8_t cursor = console_.keyboard.InsertActive() ? 219 : 220;
  const std::uint8_t attribute = platform::MakeAttribute(kTextColour, kBackground);
  // The clock starts again from zero at midnight, which makes elapsed negative; without that test
  // the cursor would stay shown for hours. Returning 0 leads straight to another pass, which draws
  // the new phase.
  if (elapsed > 0.2 || elapsed < 0) {
    blinkReference_ = now;
    return 0;
  }
  if (elapsed > 0.1) {
    // Column 16 lies past the Insert text, so ShowInsert does not overwrite the cursor.
    textScreen.Set(16, kInsertRow, platform::Cell{' ', attribute});
    // At 0.15 seconds elapsed the cursor is hidden and 0.05 seconds remain.
    return 0.2 - elapsed;
  }
  textScreen.Set(16, kInsertRow, platform::Cell{cursor, attribute});
  return 0.1 - elapsed;
}

}  // namespace tools::kitdemo
