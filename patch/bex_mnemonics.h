#pragma once

#include <string>
#include <string_view>

namespace patch {

// The BEX [STRINGS] mnemonic of the message entry of that description (as
// model::EntryDescription gives it): the name a port gives the text that entry holds in the
// real executables; an empty text when no port has one. Import reads every name a current
// port reads. One mnemonic may name two entries: QUITMSG is the first quit message of DOOM and
// of DOOM II, which share their text. Patches compare mnemonics ignoring case.
std::string MnemonicForDescription(std::string_view description);

// The mnemonic export writes for that entry: the same, but only where every port reads it
// (Chocolate Doom, Crispy Doom, dsda-doom and Woof!, as Debian has them); otherwise an empty
// text, and the entry goes into a Text block.
std::string WrittenMnemonicForDescription(std::string_view description);

}  // namespace patch
