/*
 * Decides which bytes can be typed into an entry and which ones a patch can hold for it. The typed
 * sets and the key code pairing are built once, on first use, and then only read. The pairing
 * sends each of the 256 shown bytes through FindCheatKeyCode and inverts the result, which leaves
 * plain lookups for the two key code functions. PatchCarries and FirstUncarried rest on that
 * pairing for cheat entries, and on the stop bytes and the carriage return for messages.
 */
#include "model/entry_characters.h"

#include <algorithm>
#include <array>

#include "model/cheat_codec.h"
#include "model/cheat_key_set.h"
#include "model/entry_text.h"
#include "model/letter_case.h"

namespace model {
namespace {

// The shown bytes of the codec's pairs and of the cheat keys; the small letters, which are
// stored as their capitals; the line break and the blank, which are stored as they are.
std::string BuildCheatCharacters() {
  // Marking codes in a table drops duplicates, as most keys are among the pairs too, and yields
  // the set in ascending order. The 60 pairs, BACKSPACE, 26 small letters, the line break and the
  // blank make 89.
  std::array<bool, 256> taken{};
  for (const CheatCharacterPair& pair : CheatCharacterPairs()) taken[pair.shown] = true;
  for (const CheatKey& key : CheatKeys()) taken[key.shown] = true;
  for (int letter = 'a'; letter <= 'z'; ++letter) taken[letter] = true;
  taken['\n'] = taken[' '] = true;
  std::string set;
  for (int code = 0; code < 256; ++code) {
    if (taken[code]) set.push_back(static_cast<char>(code));
  }
  return set;
}

std::string BuildTextCharacters() {
  // The braces list single characters, so byte 0 is kept; a string literal passed here would end
  // at it.
  std::string set{'\0', '\n'};
  for (int code = 32; code <= 126; ++code) set.push_back(static_cast<char>(code));
  return set;
}

bool EndsPatchLineOrValue(unsigned char code) {
  return code == '\n' || code == '\r' || code == 0 || code == 255;
}

std::optional<unsigned char> FindCheatKeyCode(unsigned char shown) {
  if (IsStopByte(static_cast<char>(shown)) || shown == '\t') return std::nullopt;
  const std::string stored = EncodeCheatText(std::string(1, static_cast<char>(shown)));
  // Shown byte 0xA2 is stored as it is but reads back as 'A', so it gets no code. The comparison
  // is with the capital because encoding upper-cases: 'a' reads back as 'A'.
  if (DecodeCheatText(stored)[0] != UpperCaseByte(static_cast<char>(shown))) return std::nullopt;
  // 'A' is stored as 0xA2 and unscrambles to 0x61, a small 'a'. PGUP is stored as 146 and
  // unscrambles to 73, a capital 'I', which the next test refuses.
  const unsigned char code = ScrambleCheatByte(static_cast<unsigned char>(stored[0]));
  if (EndsPatchLineOrValue(code) || (code >= 'A' && code <= 'Z')) return std::nullopt;
  return code;
}

struct KeyCodePairing {
  std::array<std::optional<unsigned char>, 256> codeOfShown;
  std::array<std::optional<unsigned char>, 256> shownOfCode;
};

const KeyCodePairing& Pairing() {
  static const KeyCodePairing pairing = [] {
    KeyCodePairing built;
    for (int shown = 0; shown < 256; ++shown) {
      built.codeOfShown[shown] = FindCheatKeyCode(static_cast<unsigned char>(shown));
    }
    // A small letter and its capital share a code; the capital is what the entry keeps.
    for (int shown = 0; shown < 256; ++shown) {
      const std::optional<unsigned char> code = built.codeOfShown[shown];
      // 'A' and 'a' both have code 97; as the loop runs upward, the later 'a' would replace 'A'
      // without this test.
      if (code && UpperCaseByte(static_cast<char>(shown)) == static_cast<char>(shown)) {
        built.shownOfCode[*code] = static_cast<unsigned char>(shown);
      }
    }
    return built;
  }();
  return pairing;
}

}  // namespace

const std::string& CheatCharacters() {
  static const std::string set = BuildCheatCharacters();
  return set;
}

const std::string& TextCharacters() {
  static const std::string set = BuildTextCharacters();
  return set;
}

const std::string& DigitCharacters() {
  static const std::string set = "0123456789";
  return set;
}

const std::string& TypedCharacters(EntryKind kind) {
  return kind == EntryKind::kCheat ? CheatCharacters() : TextCharacters();
}

bool PatchCarries(EntryKind kind, unsigned char shown) {
  if (kind == EntryKind::kCheat) return CheatKeyCode(shown).has_value();
  // FirstUncarried has this rule in a form of its own for messages, so the two must change
  // together.
  return !IsStopByte(static_cast<char>(shown)) && shown != '\r';
}

std::size_t FirstUncarried(EntryKind kind, std::string_view text) {
  if (kind == EntryKind::kCheat) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (!PatchCarries(kind, static_cast<unsigned char>(text[i]))) return i;
    }
    return std::string_view::npos;
  }
  std::size_t first = text.substr(0, text.find('\r')).size();  // a CR, or the end
  for (std::size_t i = 0; i < kStopBytes.size(); ++i) {
    // Each search covers only the bytes before the earliest hit so far, and npos leaves that hit
    // in place. With a carriage return at 4 and a byte 0 at 2, first drops from 4 to 2.
    first = std::min(first, text.substr(0, first).find(kStopBytes[i]));
  }
  return first == text.size() ? std::string_view::npos : first;
}

std::optional<unsigned char> CheatKeyCode(unsigned char shown) {
  return Pairing().codeOfShown[shown];
}

std::optional<unsigned char> CheatShownForKeyCode(unsigned char keyCode) {
  return Pairing().shownOfCode[keyCode];
}

}  // namespace model
