/*
 * Holds the limits and exceptions by which targets differ, as functions without state that answer
 * from their arguments alone. The patch writer and the check of imported pieces both use them, so
 * a change here affects both.
 */
#include "patch/port_rules.h"

#include <algorithm>

#include "patch/ascii_case.h"

namespace patch {

std::size_t PortTextLimit(std::size_t originalLength) {
  // The 1 is the terminating zero and the 3 makes the integer division round up: 3 gives 7 / 4 * 4
  // - 1 = 3, while 4 gives 8 / 4 * 4 - 1 = 7.
  return (originalLength + 1 + 3) / 4 * 4 - 1;
}

std::optional<std::size_t> TargetTextLimit(const model::GameTarget& target, bool textBlock,
                                           std::size_t originalLength, std::size_t slotRoom,
                                           bool longStrings) {
  switch (textBlock ? target.textBlockLength : target.stringsLength) {
    case model::LengthRule::kSlot:
      return slotRoom;
    case model::LengthRule::kOriginalRounded:
      if (longStrings && target.longStringsComment) return std::nullopt;
      return PortTextLimit(originalLength);
    case model::LengthRule::kAny:
      return std::nullopt;
  }
  return std::nullopt;
}

std::string WhyNotShown(const model::GameTarget& target, bool quitMessage) {
  if (!target.showsQuitMessages && quitMessage) {
    return "shows a quit message of its own";
  }
  return {};
}

bool ReadsMnemonic(const model::GameTarget& target, std::string_view mnemonic) {
  if (!target.readsStrings) return false;
  constexpr std::string_view kQuitMessage = "QUITMSG";
  // The size test keeps a bare QUITMSG out, since all_of is true for an empty rest.
  const bool numbered =
      mnemonic.size() > kQuitMessage.size() &&
      EqualIgnoringAsciiCase(mnemonic.substr(0, kQuitMessage.size()), kQuitMessage) &&
      std::ranges::all_of(mnemonic.substr(kQuitMessage.size()),
                          [](char c) { return c >= '0' && c <= '9'; });
  return !numbered || target.readsNumberedQuitMessages;
}

}  // namespace patch
