#include <algorithm>
#include <vector>

#include "model/character_map.h"
#include "model/cheat_key_set.h"
#include "model/printf_items.h"
#include "platform/devices.h"
#include "platform/display_text.h"
#include "platform/text_screen.h"
#include "screen/aborted_answer.h"
#include "screen/dialogs.h"
#include "screen/edit_cursor.h"
#include "screen/glyphs.h"

namespace screen {
namespace {

constexpr std::uint8_t kOverwriteCursor = 220;  // lower half block
constexpr std::uint8_t kInsertCursor = 219;     // full block
constexpr double kBlinkShown = 0.1;
constexpr double kBlinkPeriod = 0.2;

// CTRL+X stands for byte 0, and a cheat key typed by another code (135 for BACKSPACE, byte 8)
// for its byte: neither has a key of its own.
std::uint8_t TypedByte(std::uint8_t code) {
  if (code == platform::key::kCtrlX) return 0;
  for (const model::CheatKey& key : model::CheatKeys()) {
    if (key.typed == code) return key.shown;
  }
  return code;
}

std::u32string UnitsOf(const std::string& bytes) {
  std::u32string units;
  for (const char byte : bytes) units.push_back(static_cast<unsigned char>(byte));
  return units;
}

std::string BytesOf(const std::u32string& units) {
  std::string bytes;
  for (const char32_t unit : units) bytes.push_back(static_cast<char>(unit));
  return bytes;
}

}  // namespace

// What the box holds and how keys go in: the bytes of an entry text, shown and typed through a
// character map and taken only from the allowed set, or characters of the terminal's.
struct Dialogs::EditRules {
  bool characters = false;
  const std::string* allowed = nullptr;  // for bytes
  const model::CharacterMap* map = &model::CharacterMap::Default();
};

class Dialogs::EditSession {
 public:
  EditSession(Dialogs& dialogs, EditArea area, int fg, int bg, std::u32string text, int maxLength,
              const EditRules& rules, const EditMarking& marking)
      : dialogs_(dialogs),
        drawing_(dialogs.drawing_),
        area_(area),
        fg_(fg),
        bg_(bg),
        buffer_(std::move(text)),
        maxLength_(maxLength),
        rules_(rules),
        marking_(marking),
        cursor_(area) {}

  // Edits until ENTER (true) or ESCAPE (false); the text is then Text().
  bool Run() {
    cursor_.ToEnd(Length());
    SaveNoteRow();
    Mark();
    DrawBox();
    DrawCursor();
    blinkReference_ = Now();
    platform::Keyboard& keyboard = dialogs_.keyboard_;
    double untilBlink = kBlinkShown;
    for (;;) {
      keyboard.WaitForKey(untilBlink);
      const std::string keyText = keyboard.ReadKey();
      if (!keyText.empty()) {
        if (platform::key::IsCharacter(keyText, platform::key::kEnter)) return true;
        if (platform::key::IsCharacter(keyText, platform::key::kEscape)) return false;
        if (Act(keyText)) {
          Mark();
          DrawBox();
          DrawCursor();
        }
      }
      untilBlink = BlinkStep();
    }
  }

  const std::u32string& Text() const { return buffer_; }

 private:
  int Length() const { return static_cast<int>(buffer_.size()); }
  double Now() { return dialogs_.clock_.SecondsSinceMidnight(); }

  // Handles one key other than ENTER and ESCAPE; true when the box needs drawing again.
  bool Act(const std::string& keyText) {
    if (platform::key::IsExtended(keyText)) return ActExtended(platform::key::ScanCodeOf(keyText));
    if (const std::optional<char32_t> character = platform::key::CharacterOf(keyText)) {
      return TypeCharacter(*character);
    }
    const std::optional<std::uint8_t> code = platform::key::ByteOf(keyText);
    if (!code) return false;
    if (*code == platform::key::kCtrlBackspace) {
      buffer_.clear();
      cursor_.ToStart();
      return true;
    }
    if (*code == platform::key::kBackspace) {
      DeleteBefore();
      return true;
    }
    if (rules_.characters) {
      // A code typed with Alt is its ASCII character; control codes and codes from 128 up
      // (bytes, not the terminal's characters) are refused as the byte prompts refuse them.
      if (*code < 32 || *code > 126) return false;
      return Type(*code);
    }
    const std::uint8_t byte = TypedByte(*code);
    return Allowed(byte) && Type(byte);
  }

  // A typed character goes in as itself, or as the map's byte for it. A character the map
  // lacks, or whose byte the entry cannot take, is refused with the tone, except where the
  // allowed set refuses an ASCII character under the default map, which stays as silent as
  // every refusal of a byte.
  bool TypeCharacter(char32_t character) {
    if (rules_.characters) return Type(character);
    std::optional<std::uint8_t> byte = rules_.map->ByteOf(character);
    // A printf directive's letters are ASCII under any map: sprintf reads those bytes.
    if (!byte && character < 128 && marking_.printfDirectives &&
        model::ContinuesPrintfItem(
            BytesOf(buffer_.substr(0, std::min<std::size_t>(cursor_.Offset(), buffer_.size()))),
            static_cast<char>(character))) {
      byte = static_cast<std::uint8_t>(character);
    }
    if (!byte) {
      dialogs_.Tone();
      return false;
    }
    // Under the default map a typed character is its code page 437 code, translated as every
    // typed code is (135, which stands for the cheat key BACKSPACE, becomes byte 8).
    if (rules_.map == &model::CharacterMap::Default()) byte = TypedByte(*byte);
    if (!Allowed(*byte)) {
      const bool asEver = rules_.map == &model::CharacterMap::Default() && character < 128;
      if (!asEver) dialogs_.Tone();
      return false;
    }
    return Type(*byte);
  }

  bool Allowed(std::uint8_t byte) const {
    return Contains(*rules_.allowed, static_cast<char>(byte));
  }

  bool ActExtended(int scanCode) {
    namespace key = platform::key;
    switch (scanCode) {
      case key::kUp:
        cursor_.MoveUp();
        return true;
      case key::kDown:
        cursor_.MoveDown(Length());
        return true;
      case key::kLeft:
        cursor_.MoveLeft();
        return true;
      case key::kRight:
        cursor_.MoveRight(Length());
        return true;
      case key::kDel:
        if (cursor_.Offset() < Length()) buffer_.erase(cursor_.Offset(), 1);
        return true;
      case key::kHome:
        cursor_.Home();
        return true;
      case key::kEnd:
        cursor_.End(Length());
        return true;
      case key::kPgUp:
        cursor_.PageUp();
        return true;
      case key::kPgDn:
        cursor_.PageDown(Length());
        return true;
      case key::kCtrlF1:
        dialogs_.ShowHelp(HelpMode::kCheatCharacters);
        return false;
      case key::kF1:
        dialogs_.ShowHelp(HelpMode::kScreenPage);
        return false;
      default:
        return false;
    }
  }

  void DeleteBefore() {
    const int offset = cursor_.Offset();
    if (offset == 0 || offset > Length()) return;
    buffer_.erase(offset - 1, 1);
    cursor_.MoveLeft();
  }

  // Puts a unit at the cursor as the Insert toggle says, where there is room.
  bool Type(char32_t unit) {
    const int offset = cursor_.Offset();
    const bool insert = dialogs_.InsertModeOn();
    const bool room = insert ? Length() < maxLength_ : offset < maxLength_;
    if (!room) return false;
    if (offset == Length()) {
      buffer_.push_back(unit);
    } else if (insert) {
      buffer_.insert(buffer_.begin() + offset, unit);
    } else {
      buffer_[offset] = unit;
    }
    cursor_.MoveRight(Length());
    return true;
  }

  // The cells of the text as it now is: characters as the terminal's, bytes through the map.
  std::vector<platform::DisplayCharacter> BufferCells() const {
    if (!rules_.characters) return ShownCells(BytesOf(buffer_), *rules_.map);
    std::vector<platform::DisplayCharacter> cells;
    for (const char32_t unit : buffer_) cells.push_back(platform::DisplayNameCharacter(unit));
    return cells;
  }

  void DrawBox() {
    const std::vector<platform::DisplayCharacter> cells = BufferCells();
    std::size_t next = 0;
    for (int row = area_.top; row <= area_.bottom; ++row) {
      for (int column = area_.left; column <= area_.right; ++column, ++next) {
        const platform::DisplayCharacter shown =
            next < cells.size() ? cells[next] : platform::DisplayCharacter{' '};
        const bool warned = next < marks_.warned.size() && marks_.warned[next];
        drawing_.screen().SetColours(warned ? marking_.warningForeground : fg_, bg_);
        drawing_.PutCharacter(column, row, shown);
      }
    }
    drawing_.screen().SetColours(fg_, bg_);
  }

  // The frame row under the box as it was drawn, so that a shorter note leaves it whole again.
  void SaveNoteRow() {
    if (!marking_.marks) return;
    for (int column = area_.left; column <= area_.right; ++column) {
      noteRow_.push_back(drawing_.screen().At(column, NoteRow()));
    }
  }
  int NoteRow() const { return area_.bottom + 1; }

  // Asks for the marks of the text as it now is and puts the notes on the frame.
  void Mark() {
    if (!marking_.marks) return;
    marks_ = marking_.marks(BytesOf(buffer_), cursor_.Offset());
    platform::TextScreen& screen = drawing_.screen();
    for (int column = area_.left; column <= area_.right; ++column) {
      screen.Set(column, NoteRow(), noteRow_[static_cast<std::size_t>(column - area_.left)]);
    }
    const int startWidth = static_cast<int>(marks_.startNote.text.size());
    const int startFirst = area_.left + 1;
    DrawNote(marks_.startNote, startFirst);
    const int endWidth = static_cast<int>(marks_.endNote.text.size());
    const int endBound = startWidth == 0 ? area_.left : startFirst + startWidth + 1;
    DrawNote(marks_.endNote, std::max(area_.right - endWidth, endBound));
  }

  // A note from column first on, cut short one cell before the box's right edge.
  void DrawNote(const EditNote& note, int first) {
    platform::TextScreen& screen = drawing_.screen();
    const int width = static_cast<int>(note.text.size());
    for (int column = first, i = 0; column < area_.right && i < width; ++column, ++i) {
      platform::Cell cell = screen.At(column, NoteRow());
      const int background = platform::PartsOf(cell.attribute).background;
      cell.character = static_cast<std::uint8_t>(note.text[static_cast<std::size_t>(i)]);
      cell.attribute = platform::MakeAttribute(
          note.warned ? marking_.warningForeground : marking_.noteForeground, background);
      screen.Set(column, NoteRow(), cell);
    }
  }

  void DrawCursor() {
    drawing_.screen().SetColours(fg_, bg_);
    drawing_.PutCharacter(cursor_.column(), cursor_.row(),
                          dialogs_.InsertModeOn() ? kInsertCursor : kOverwriteCursor);
  }

  // The cursor shows for the first half of each period and the plain box for the second; a
  // new period starts when one is over or the time of day fell back at midnight. Gives the
  // seconds until the blink has something to draw again.
  double BlinkStep() {
    const double now = Now();
    const double elapsed = now - blinkReference_;
    if (elapsed > kBlinkPeriod || elapsed < 0) {
      blinkReference_ = now;
      return 0;  // the next pass shows the cursor
    }
    if (elapsed > kBlinkShown) {
      DrawBox();
      return kBlinkPeriod - elapsed;
    }
    DrawCursor();
    return kBlinkShown - elapsed;
  }

  Dialogs& dialogs_;
  Drawing& drawing_;
  EditArea area_;
  int fg_;
  int bg_;
  std::u32string buffer_;
  int maxLength_;
  const EditRules& rules_;
  const EditMarking& marking_;
  EditMarks marks_;
  std::vector<platform::Cell> noteRow_;
  EditCursor cursor_;
  double blinkReference_ = 0;
};

std::string Dialogs::EditBox(int left, int top, int right, int bottom, int fg, int bg,
                             const std::string& text, int maxLength, const std::string& allowed) {
  return EditBox(left, top, right, bottom, fg, bg, text, maxLength, allowed, EditMarking{});
}

std::string Dialogs::EditBox(int left, int top, int right, int bottom, int fg, int bg,
                             const std::string& text, int maxLength, const std::string& allowed,
                             const EditMarking& marking, const model::CharacterMap& map) {
  EditRules rules;
  rules.allowed = &allowed;
  rules.map = &map;
  EditSession session(*this, EditArea{left, top, right, bottom}, fg, bg, UnitsOf(text), maxLength,
                      rules, marking);
  if (!session.Run()) return AbortedAnswer();
  return BytesOf(session.Text());
}

std::optional<std::u32string> Dialogs::EditCharacters(int left, int top, int right, int bottom,
                                                      int fg, int bg, const std::u32string& text,
                                                      int maxLength) {
  EditRules rules;
  rules.characters = true;
  const EditMarking noMarks;
  EditSession session(*this, EditArea{left, top, right, bottom}, fg, bg, text, maxLength, rules,
                      noMarks);
  if (!session.Run()) return std::nullopt;
  return session.Text();
}

}  // namespace screen
