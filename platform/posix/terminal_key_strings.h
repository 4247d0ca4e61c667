#pragma once

#include "platform/key_decoder.h"

namespace platform {

// What the current curses terminal says about its keys: the terminfo key strings of the keys
// the programs use, and whether Backspace sends byte 127. `eraseIs127` is the erase character
// of the terminal's own settings; both it and terminfo must agree on 127 before byte 8 is taken
// as Ctrl+Backspace, so that Backspace can never empty a box.
KeyDecoderSettings TerminalKeySettings(bool eraseIs127);

}  // namespace platform
