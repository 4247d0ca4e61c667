#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/devices.h"
#include "screen/glyphs.h"
#include "screen/kit_settings.h"
#include "screen/screen_region.h"
#include "screen/text_rules.h"

namespace screen {

// The drawing layer, dialogs and edit box of the interactive programs, built on the console.
// It owns the frame string, the seven save slots and the program's settings. Coordinates count
// from 1 (columns 1 to 80, rows 1 to 25); a rectangle (left, top, right, bottom) includes its
// edges. Colours: foreground 0 to 15 (16 to 31 blink), background 0 to 7.
class ScreenKit {
 public:
  // Receives the help mode: 0 for the page of the current screen, 1 for the cheat characters.
  using HelpHook = std::function<void(int mode)>;

  explicit ScreenKit(const platform::Console& console,
                     KitSettings settings = KitSettings::Quillon());

  const KitSettings& settings() const { return settings_; }
  platform::Console& console() { return console_; }

  // The frame string given to every window; the standard six codes until set otherwise.
  void SetFrameCharacters(const std::string& frame) { frame_ = frame; }
  const std::string& FrameCharacters() const { return frame_; }

  // F1 and CTRL+F1 inside EditBox call this; without a hook they do nothing.
  void SetHelpHook(HelpHook hook) { helpHook_ = std::move(hook); }

  // Palette entries 1 to 7 get their dim shades 8 * i.
  void StartPalette();

  // --- Regions, frames and text output ---

  // Copies the rectangle's cells and the cursor position into slot 0 to 6.
  void SaveRegion(int slot, int left, int top, int right, int bottom);
  // Writes the saved cells back without their blink bit and puts the cursor back.
  void RestoreRegion(int slot, int left, int top, int right, int bottom);

  // These leave the cursor where it was.
  void FillArea(int left, int top, int right, int bottom, int fg, int bg, int fillCode);
  void DrawWindow(int left, int top, int right, int bottom, int fg, int bg, int fillCode,
                  const std::string& frame);

  // Prints by character with wrap at the right edge, dropping what does not fit, with glyph
  // substitution. The cursor is left after the last character printed.
  void PrintArea(const std::string& text, int left, int top, int right, int bottom, int fg, int bg);
  // Like PrintArea, but ";" starts the next row and codes outside 32 to 126 are passed over
  // without being written.
  void PrintLines(const std::string& text, int left, int top, int right, int bottom, int fg,
                  int bg);
  // A window title on its top frame row at TitleColumn, written as it is.
  void PrintTitle(const std::string& title, int left, int right, int row, int fg, int bg);

  // Clears the whole row and prints at most 79 characters of text on it: align 0 from
  // column 1, align 1 centred.
  void StatusLine(const std::string& text, int row, int align, int fg, int bg);
  // The two fixed windows of the main screen, (3,3)-(78,11) and (3,13)-(78,23).
  void UpperPanel(const std::string& title);
  void LowerPanel(const std::string& title);

  // --- Dialogs and keyboard ---

  // Shows the message, sounds the tone, waits for a key and removes the window.
  void MessageBox(const std::string& title, const std::string& text);
  // The busy box: ShowBusy saves its slot and draws it; HideBusy restores the slot.
  void ShowBusy(const std::string& text);
  void HideBusy();
  // Draw the busy window and the question window without saving anything.
  void BusyWindow(const std::string& text);
  void PromptWindow(const std::string& title);
  // Drops one key, then waits for Y, N, ENTER or ESCAPE: true for Y and ENTER.
  bool AskYesNo(const std::string& title, const std::string& question);
  // Drops one key, then waits for the next key and drops it.
  void WaitKey();
  bool InsertModeOn();

  // --- Edit box and line prompt ---

  // Edits text in the box until ENTER (the edited text comes back) or ESCAPE (the one-character
  // text 27 comes back). Typing follows the keyboard's Insert toggle, takes only characters of
  // allowed and keeps the text within maxLength.
  std::string EditBox(int left, int top, int right, int bottom, int fg, int bg,
                      const std::string& text, int maxLength, const std::string& allowed);
  // EditBox in the question window titled title, with the screen under it restored afterwards.
  std::string PromptLine(const std::string& title, const std::string& allowed, int maxLength,
                         const std::string& text);

 private:
  // One run of EditBox: its buffer, cursor and blink.
  class EditSession;

  using Printer = void (ScreenKit::*)(const std::string&, int, int, int, int, int, int);
  Printer BoxPrinterFunction() const;
  // Writes one character at a cell in the current colours through the cursor.
  void PutCharacter(int column, int row, std::uint8_t character);
  void ShowHelp(int mode);

  platform::Console console_;
  KitSettings settings_;
  std::string frame_;
  HelpHook helpHook_;
  std::array<ScreenRegion, ScreenRegion::kSlotCount> slots_{};
};

}  // namespace screen
