#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/entry_table.h"

namespace model {

// Which bytes an entry takes depends on its kind alone: a cheat entry (its text stands for keys
// and is stored scrambled) or any other, a message entry or the paste buffer.
enum class EntryKind { kMessage, kCheat };

inline EntryKind KindOfEntry(const EntryTable& table, int number) {
  return table.IsCheatEntry(number) ? EntryKind::kCheat : EntryKind::kMessage;
}

// What the editor lets one type, built on first use and never changed.

// A cheat entry: the 89 codes the game's cheat sequences can hold, the key symbols among them.
const std::string& CheatCharacters();

// A message entry, the paste buffer and the file-name prompts: byte 0, byte 10, then 32 to
// 126 (97 characters). Byte 0 ends the visible text where it is typed.
const std::string& TextCharacters();

// The goto prompt's ten digits.
const std::string& DigitCharacters();

// CheatCharacters or TextCharacters, by the kind.
const std::string& TypedCharacters(EntryKind kind);

// What a patch carries into an entry's visible text and back out as the same bytes; export
// leaves out and import refuses every text with a byte outside it. Any byte may stand in a
// visible text loaded from an executable or pasted, so this is wider than what is typed.
//
// A message entry: every byte but the stop bytes 0, 1 and 255, which end a visible text, and
// the carriage return, which every port drops from a patch.
// A cheat entry: every shown byte paired with a key code by CheatKeyCode.
bool PatchCarries(EntryKind kind, unsigned char shown);

// Where in text the first byte PatchCarries refuses stands; std::string_view::npos when it
// carries them all. A message is searched for each refused byte at once rather than byte by byte.
std::size_t FirstUncarried(EntryKind kind, std::string_view text);

// The key code a patch holds for a shown byte of a cheat entry: its stored byte unscrambled, as
// the game compares typed keys with it. None where no code leads back to the same stored byte:
// for a stop byte; where the code would end a patch line or value (10, 13, 0, 255); where it is
// a capital letter's, which a patch reader takes for the small letter's key (so the line break
// and PGUP, whose codes are P and I, have none); where the stored byte reads back as another
// shown byte; and for the tab sign, stored as code 1, which no key gives and is not the tab key
// the sign shows.
std::optional<unsigned char> CheatKeyCode(unsigned char shown);

// The shown byte whose key code this is, in capitals; none for a code CheatKeyCode never gives.
std::optional<unsigned char> CheatShownForKeyCode(unsigned char keyCode);

}  // namespace model
