/*
 * Provides key presses as ready strings that can be joined into the input of a script. Being
 * inline, each is one object shared by the files that include the header, and it is set up before
 * a constant that such a file builds from it.
 */
#pragma once

#include <string>

#include "platform/devices.h"

// The key texts a script types, as the keyboard delivers them: one byte for an ordinary key,
// a zero byte and the scan code for an extended one.
namespace support::keys {

// The round brackets matter: they mean one copy of the character, whereas braces would make a
// string of two characters, the first with code 1.
inline const std::string kEnter(1, platform::key::kEnter);
inline const std::string kEscape(1, platform::key::kEscape);
inline const std::string kBackspace(1, platform::key::kBackspace);
inline const std::string kCtrlEnter(1, platform::key::kCtrlEnter);
inline const std::string kCtrlBackspace(1, platform::key::kCtrlBackspace);
inline const std::string kCtrlX(1, platform::key::kCtrlX);
inline const std::string kTab(1, '\t');
// The first byte of an extended key is zero, so these have to stay std::string when joined or
// passed on; read as a C string, they would seem empty.
inline const std::string kUp = platform::key::Extended(platform::key::kUp);
inline const std::string kDown = platform::key::Extended(platform::key::kDown);
inline const std::string kLeft = platform::key::Extended(platform::key::kLeft);
inline const std::string kRight = platform::key::Extended(platform::key::kRight);
inline const std::string kHome = platform::key::Extended(platform::key::kHome);
inline const std::string kEnd = platform::key::Extended(platform::key::kEnd);
inline const std::string kPgUp = platform::key::Extended(platform::key::kPgUp);
inline const std::string kPgDn = platform::key::Extended(platform::key::kPgDn);
inline const std::string kDel = platform::key::Extended(platform::key::kDel);
inline const std::string kIns = platform::key::Extended(platform::key::kIns);
inline const std::string kF1 = platform::key::Extended(platform::key::kF1);
inline const std::string kF2 = platform::key::Extended(platform::key::kF2);
inline const std::string kF3 = platform::key::Extended(platform::key::kF3);
inline const std::string kF4 = platform::key::Extended(platform::key::kF4);
inline const std::string kF5 = platform::key::Extended(platform::key::kF5);
inline const std::string kF6 = platform::key::Extended(platform::key::kF6);
inline const std::string kCtrlF1 = platform::key::Extended(platform::key::kCtrlF1);

}  // namespace support::keys
