#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/character_map.h"
#include "platform/devices.h"
#include "screen/dialog_settings.h"
#include "screen/drawing.h"
#include "screen/help_mode.h"

namespace screen {

// A note on the frame row under an edit box: nothing on the frame when its text is empty.
struct EditNote {
  std::string text;
  bool warned = false;  // in the warning colour
};

// What an edit box marks while its text is edited, asked for again whenever the text or the
// cursor changes: the characters drawn in the warning colour, and two notes on the frame row
// under the box, one from one cell after the box's left edge and one ending one cell before
// its right edge, with at least one frame cell between them (the end note is cut short where
// they would come closer).
struct EditMarks {
  std::vector<bool> warned;  // by the character's place in the text; past its end, none
  EditNote startNote;
  EditNote endNote;
};

// How an edit box gets its marks and their colours; without a function the box marks nothing.
struct EditMarking {
  std::function<EditMarks(const std::string& text, int cursorOffset)> marks;
  int warningForeground = 0;
  int noteForeground = 0;  // on the frame's own background
  // The text is one the game formats: the ASCII letters of a printf directive go in as
  // themselves under any character map. Elsewhere a '%' is a plain character.
  bool printfDirectives = false;
};

// The windows that ask or tell the user something and wait for keys: the message box, the busy
// box, the yes/no question, the edit box and the line prompt. They draw through the drawing
// layer, each window saving the screen under it in its own slot, and read the keyboard; the
// message box sounds the speaker and the edit box's cursor blinks by the clock.
class Dialogs {
 public:
  // Receives the help F1 or CTRL+F1 asked for.
  using HelpHook = std::function<void(HelpMode mode)>;

  Dialogs(Drawing& drawing, const platform::Console& console,
          DialogSettings settings = DialogSettings::Quillon());

  // F1 and CTRL+F1 inside EditBox call this; without a hook they do nothing.
  void SetHelpHook(HelpHook hook) { helpHook_ = std::move(hook); }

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

  // Edits text in the box until ENTER (the edited text comes back) or ESCAPE (the one-character
  // text 27 comes back). Typing follows the keyboard's Insert toggle, takes only characters of
  // allowed and keeps the text within maxLength.
  std::string EditBox(int left, int top, int right, int bottom, int fg, int bg,
                      const std::string& text, int maxLength, const std::string& allowed);
  // The same, with the marks of marking drawn over the text and on the frame below it, and the
  // text's bytes shown and typed through map: bytes 32 to 126 show as the map's characters, and
  // a typed character goes in as the map's byte for it (refused with the tone where the map
  // lacks it or the entry cannot take its byte). Codes typed with Alt and the control keys
  // are bytes under any map.
  std::string EditBox(int left, int top, int right, int bottom, int fg, int bg,
                      const std::string& text, int maxLength, const std::string& allowed,
                      const EditMarking& marking,
                      const model::CharacterMap& map = model::CharacterMap::Default());
  // EditBox in the question window titled title, with the screen under it restored afterwards.
  std::string PromptLine(const std::string& title, const std::string& allowed, int maxLength,
                         const std::string& text);
  // The line prompt for a text of the terminal's characters (a file name, a text to find): the
  // same window, box, colours, keys and help, with the characters typed taken as they are
  // (a code typed with Alt from 32 to 126 as its ASCII character) and control characters and
  // other Alt codes refused. None when the user pressed ESCAPE.
  std::optional<std::u32string> PromptCharacters(const std::string& title, int maxLength,
                                                 const std::u32string& text);

 private:
  // One run of EditBox: its buffer, cursor and blink; and what its text is made of.
  class EditSession;
  struct EditRules;

  // The edit box over characters instead of bytes; none on ESCAPE.
  std::optional<std::u32string> EditCharacters(int left, int top, int right, int bottom, int fg,
                                               int bg, const std::u32string& text, int maxLength);
  // The tone of a refusal, the message box's.
  void Tone();

  // The message box's and busy box's text printer of this program.
  void PrintBoxText(const std::string& text, int left, int top, int right, int bottom, int fg,
                    int bg);
  void ShowHelp(HelpMode mode);

  Drawing& drawing_;
  platform::Keyboard& keyboard_;
  platform::Clock& clock_;
  platform::Speaker& speaker_;
  DialogSettings settings_;
  HelpHook helpHook_;
};

}  // namespace screen
