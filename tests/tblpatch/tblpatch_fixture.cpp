/*
 * Builds the inputs for the tblpatch tests and works out, apart from the program, what a patched
 * executable should contain. TableTexts makes texts of awkward lengths and WriteTable stores them;
 * the returned texts and the image from WriteExe are later handed to ExpectedExe. That function
 * applies the texts to a copy of the image, using StoredCheatText for the cheats, and the tests
 * compare the copy with the file the program left.
 */
#include "tblpatch_fixture.h"

#include <algorithm>

#include "model/entry_description.h"
#include "model/entry_layout.h"
#include "tools/mkdoomexe/synthetic_exe.h"

namespace patch_test {
namespace {

// Moves bits without losing any: 7 and 0 change places, as do 6 and 1, and 4 and 3, while 5 and 2
// stay. Applying it twice gives the byte back. For example 'a', 0x61, has bits 6, 5 and 0 set;
// they land on 1, 5 and 7, giving 0xA2.
unsigned char Scramble(unsigned char k) {
  auto bit = [k](int i) { return (k >> i) & 1; };
  const int swapped = bit(7) | bit(6) << 1 | bit(2) << 2 | bit(4) << 3 | bit(3) << 4 | bit(5) << 5 |
                      bit(1) << 6 | bit(0) << 7;
  return static_cast<unsigned char>(swapped);
}

// The length depends on n, to cover texts that fit, fall short, overflow or are empty. For a slot
// of 20, entries 0, 1, 2, 3 and 7 get 20, 17, 24, 0 and 11 bytes.
std::string MessageText(char tag, int n, int slotLength) {
  int length = slotLength;
  switch (n % 4) {
    case 1:
      length = std::max(1, slotLength - 3);
      break;
    case 2:
      length = slotLength + 4;
      break;
    case 3:
      length = n % 8 == 3 ? 0 : slotLength / 2 + 1;
      break;
  }
  std::string text;
  const std::string start = std::string(1, tag) + std::to_string(n) + ":";
  for (int i = 0; i < length; ++i) {
    // The tag and number come first, so a text written to the wrong entry or taken from another
    // version shows up. The special bytes below appear only past this prefix.
    if (i < static_cast<int>(start.size())) {
      text += start[i];
    } else if (n % 5 == 0 && i == length - 2) {
      text += static_cast<char>(n % 10 == 0 ? 1 : 255);
    } else if (i == length - 1 && n % 2 == 0) {
      text += '\0';
    } else {
      text += static_cast<char>('a' + (n + i) % 26);
    }
  }
  return text;
}

std::string CheatText(int n, int slotLength) {
  constexpr std::string_view kKeys = "QWERTYUIOPASDFGHJKLZXCVBNM0123456789qwertyuiop";
  // This length includes the closing 0xFF. A slot of 10 gives 10, 8 or 13 bytes; in the last case
  // the terminator falls outside the slot and is cut off by ExpectedExe.
  const int length = n % 3 == 0   ? slotLength
                     : n % 3 == 1 ? std::max(2, slotLength - 2)
                                  : slotLength + 3;
  std::string text;
  for (int i = 0; i < length - 1; ++i) text += kKeys[(n * 7 + i * 3) % kKeys.size()];
  // Replaces a key near the end by the byte 1, which StoredCheatText must leave unscrambled. The
  // length test keeps the index above zero.
  if (n % 4 == 0 && length > 3) text[length - 3] = '\x01';
  text += '\xFF';
  return text;
}

}  // namespace

std::vector<std::string> TableTexts(const model::GameVersion& version) {
  const char tag = version.name[version.name.size() - 1] == '6' ? 'S'
                   : version.name[0] == 'U'                     ? 'U'
                                                                : 'N';
  std::vector<std::string> texts;
  for (int n = 0; n <= version.lastEntry; ++n) {
    // The result is dereferenced without a check, so each entry up to lastEntry must have a range.
    const int length = model::EntryRange(version, n)->Length();
    texts.push_back(n >= version.firstCheatEntry ? CheatText(n, length)
                                                 : MessageText(tag, n, length));
  }
  return texts;
}

std::string StoredCheatText(const std::string& shown) {
  std::string stored;
  for (const char c : shown) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 'A' && byte <= 'Z') {
      // Capitals are lowered before scrambling, so 'A' and 'a' are both stored as 0xA2. Digits are
      // scrambled as they are.
      stored += static_cast<char>(Scramble(byte + 32));
    } else if ((byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9')) {
      stored += static_cast<char>(Scramble(byte));
    } else {
      EXPECT_TRUE(byte == 0 || byte == 1 || byte == 255) << "no such test cheat byte " << +byte;
      stored += c;
    }
  }
  return stored;
}

// Takes the image by value and returns the changed copy, leaving the caller's baseline intact. The
// firstCheatEntry argument belongs to the table and counts only when the versions differ.
std::string ExpectedExe(std::string exe, std::string_view tableVersion, int16_t firstCheatEntry,
                        const std::vector<std::string>& texts, const model::GameVersion& target) {
  const bool sameVersion = target.name == tableVersion;
  for (int n = 0; n <= target.lastEntry; ++n) {
    int source = -1;
    if (sameVersion) {
      source = n < static_cast<int>(texts.size()) ? n : -1;
    } else {
      const std::string wanted = model::EntryDescription(target, n);
      // Takes the lowest table index whose description equals the target's. With no match, source
      // stays -1 and the entry keeps its old bytes.
      for (int m = 0; m < static_cast<int>(texts.size()) && source < 0; ++m) {
        if (model::EntryDescription(model::FindGameVersion(tableVersion), m) == wanted) source = m;
      }
    }
    if (source < 0 || texts[source].empty()) continue;
    // After a conversion the text's place in the table decides whether it is a cheat, since the
    // same entry may have another index in the target.
    const bool cheat = sameVersion ? n >= target.firstCheatEntry : source >= firstCheatEntry;
    const std::string text = cheat ? StoredCheatText(texts[source]) : texts[source];
    const model::EntrySlot slot = *model::EntryRange(target, n);
    // Removes and inserts the same number of bytes, so later offsets stay valid. In a slot of 20,
    // a text of 24 is cut to 20, and one of 17 leaves the last 3 old bytes in place without
    // padding.
    exe.replace(slot.first, std::min<std::size_t>(text.size(), slot.Length()),
                text.substr(0, slot.Length()));
  }
  return exe;
}

// Tests call this again to undo a patch and still compare with the first image, so equal version
// and seed must give equal bytes.
std::string WriteExe(const std::string& path, std::string_view versionName, uint64_t seed) {
  const std::string image = tools::mkdoomexe::BuildSyntheticExe(Version(versionName), seed);
  support::WriteFileBytes(path, image);
  return image;
}

std::vector<std::string> WriteTable(const std::string& path, std::string_view versionName) {
  const model::GameVersion version = Version(versionName);
  std::vector<std::string> texts = TableTexts(version);
  support::WriteFileBytes(path, support::EtfImage(version.name, version.firstCheatEntry, texts));
  return texts;
}

support::ProgramResult RunTblpatch(const std::vector<std::string>& arguments,
                                   const std::string& workingDirectory) {
  return support::RunProgram(
      {support::ProjectProgram("tblpatch"), arguments, "", workingDirectory, 60});
}

}  // namespace patch_test
