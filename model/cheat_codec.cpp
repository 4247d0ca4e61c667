/*
 * Translates cheat text between the bytes shown and the bytes stored, in both directions.
 * BuildPairs lists the pairs, by rule for the characters and from CheatKeys for the keys; Maps
 * spreads that list over two tables of 256 bytes, in which the text functions look up each byte.
 * Both results are static locals, built on first use and unchanged afterwards, so the span
 * CheatCharacterPairs gives stays valid while the program runs.
 */
#include "model/cheat_codec.h"

#include <array>
#include <vector>

#include "model/cheat_key_set.h"
#include "model/letter_case.h"

namespace model {
namespace {

// The game's scramble: bit 0 swaps with bit 7, bit 1 with bit 6, bit 3 with bit 4.
constexpr unsigned char ScrambleBits(unsigned char byte) {
  constexpr int kSwaps[3][2] = {{0, 7}, {1, 6}, {3, 4}};
  unsigned result = byte;
  for (const auto& swap : kSwaps) {
    // Both bits are read from the untouched input, then cleared in the result and set crosswise;
    // bits 2 and 5 stay. '0' is 0x30, whose bit 4 moves to bit 3, giving 0x28.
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

// The tab character has a value of its own, as the cheat keys have.
constexpr CheatCharacterPair kTabPair = {9, 128};

std::vector<CheatCharacterPair> BuildPairs() {
  std::vector<CheatCharacterPair> pairs;
  for (unsigned char shown = '0'; shown <= '9'; ++shown) {
    pairs.push_back({shown, ScrambleBits(shown)});
  }
  for (unsigned char shown = 'A'; shown <= 'Z'; ++shown) {
    // Adding 32 gives the small letter: 'A' is paired with the scramble of 'a' (0x61), which is
    // 0xA2.
    pairs.push_back({shown, ScrambleBits(static_cast<unsigned char>(shown + 32))});
  }
  for (char shown : kScrambledPunctuation) {
    const auto value = static_cast<unsigned char>(shown);
    pairs.push_back({value, ScrambleBits(value)});
  }
  pairs.push_back(kTabPair);
  for (const CheatKey& key : CheatKeys()) {
    // BACKSPACE gets no pair; the identity entries in Maps leave its shown byte 8 as it is.
    if (key.stored == kNoStoredByte) continue;
    pairs.push_back({key.shown, static_cast<unsigned char>(key.stored)});
  }
  return pairs;
}

const std::vector<CheatCharacterPair>& Pairs() {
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
    // Both maps start as the identity, so that bytes without a pair pass through. Encoding is
    // therefore not reversible for every byte: 0xA2 has no pair as a shown byte and stays 0xA2,
    // but decodes as 'A'.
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

unsigned char ScrambleCheatByte(unsigned char byte) {
  return ScrambleBits(byte);
}

std::string DecodeCheatText(std::string_view stored) {
  const ByteMaps& maps = Maps();
  std::string shown(stored);
  for (char& byte : shown) byte = static_cast<char>(maps.decode[static_cast<unsigned char>(byte)]);
  return shown;
}

std::string EncodeCheatText(std::string_view shown) {
  const ByteMaps& maps = Maps();
  // The pairs hold capitals only; without this step an 'a' would pass through as 0x61 instead of
  // becoming 0xA2.
  std::string stored = UpperCase(shown);
  for (char& byte : stored) byte = static_cast<char>(maps.encode[static_cast<unsigned char>(byte)]);
  return stored;
}

}  // namespace model
