#include "model/cheat_codec.h"

#include <array>

#include "model/letter_case.h"

namespace model {
namespace {

// The game's scramble: bit 0 swaps with bit 7, bit 1 with bit 6, bit 3 with bit 4.
constexpr unsigned char ScrambleBits(unsigned char byte) {
  constexpr int kSwaps[3][2] = {{0, 7}, {1, 6}, {3, 4}};
  unsigned result = byte;
  for (const auto& swap : kSwaps) {
    const unsigned low = (byte >> swap[0]) & 1u;
    const unsigned high = (byte >> swap[1]) & 1u;
    result &= ~((1u << swap[0]) | (1u << swap[1]));
    result |= (low << swap[1]) | (high << swap[0]);
  }
  return static_cast<unsigned char>(result);
}

// Besides the digits, the punctuation stored as the scramble of itself. Capitals are stored
// as the scramble of their small letter.
constexpr std::string_view kScrambledPunctuation = "'*+./;[\\]`";

// The tab character and the special keys, with values of their own.
constexpr CheatCharacterPair kFixedPairs[] = {
    {9, 128},    // tab
    {156, 157},  // CTRL
    {169, 109},  // SHIFT
    {183, 57},   // ALT
    {198, 199},  // HOME
    {199, 181},  // UP
    {200, 146},  // PGUP
    {202, 53},   // LEFT
    {204, 117},  // RIGHT
    {206, 215},  // END
    {207, 245},  // DOWN
    {208, 139},  // PGDN
    {209, 75},   // INS
    {210, 203},  // DEL
};

std::array<CheatCharacterPair, kCheatCharacterPairCount> BuildPairs() {
  std::array<CheatCharacterPair, kCheatCharacterPairCount> pairs{};
  int count = 0;
  for (unsigned char shown = '0'; shown <= '9'; ++shown) {
    pairs[count++] = {shown, ScrambleBits(shown)};
  }
  for (unsigned char shown = 'A'; shown <= 'Z'; ++shown) {
    pairs[count++] = {shown, ScrambleBits(static_cast<unsigned char>(shown + 32))};
  }
  for (char shown : kScrambledPunctuation) {
    const auto value = static_cast<unsigned char>(shown);
    pairs[count++] = {value, ScrambleBits(value)};
  }
  for (const CheatCharacterPair& pair : kFixedPairs) pairs[count++] = pair;
  return pairs;
}

const std::array<CheatCharacterPair, kCheatCharacterPairCount>& Pairs() {
  static const auto pairs = BuildPairs();
  return pairs;
}

struct ByteMaps {
  std::array<unsigned char, 256> decode;
  std::array<unsigned char, 256> encode;
};

const ByteMaps& Maps() {
  static const ByteMaps maps = [] {
    ByteMaps built{};
    for (int value = 0; value < 256; ++value) {
      built.decode[value] = built.encode[value] = static_cast<unsigned char>(value);
    }
    for (const CheatCharacterPair& pair : Pairs()) {
      built.decode[pair.stored] = pair.shown;
      built.encode[pair.shown] = pair.stored;
    }
    return built;
  }();
  return maps;
}

}  // namespace

std::span<const CheatCharacterPair> CheatCharacterPairs() {
  return Pairs();
}

std::string DecodeCheatText(std::string_view stored) {
  const ByteMaps& maps = Maps();
  std::string shown(stored);
  for (char& byte : shown) byte = static_cast<char>(maps.decode[static_cast<unsigned char>(byte)]);
  return shown;
}

std::string EncodeCheatText(std::string_view shown) {
  const ByteMaps& maps = Maps();
  std::string stored = UpperCase(shown);
  for (char& byte : stored) byte = static_cast<char>(maps.encode[static_cast<unsigned char>(byte)]);
  return stored;
}

}  // namespace model
