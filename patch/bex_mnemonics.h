#pragma once

#include <string>
#include <string_view>

namespace patch {

// The BEX [STRINGS] mnemonic of the message entry of that description (as
// model::EntryDescription gives it); an empty text when the ports have none for it.
std::string MnemonicForDescription(std::string_view description);

// True when the entry of that description is the one the mnemonic (compared ignoring case)
// sets. One mnemonic may set two entries: QUITMSG is the first quit message of DOOM and of
// DOOM II, which share their text.
bool MnemonicSetsDescription(std::string_view mnemonic, std::string_view description);

}  // namespace patch
