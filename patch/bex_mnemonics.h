#pragma once

#include <string>
#include <string_view>

namespace patch {

// The BEX [STRINGS] mnemonic of the message entry of that description (as
// model::EntryDescription gives it); an empty text when the ports have none for it. One
// mnemonic may name two entries: QUITMSG is the first quit message of DOOM and of DOOM II,
// which share their text. Patches compare mnemonics ignoring case.
std::string MnemonicForDescription(std::string_view description);

}  // namespace patch
