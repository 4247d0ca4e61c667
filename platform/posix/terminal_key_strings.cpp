/*
 * Builds the key decoder's settings by looking up a fixed table of terminfo capabilities and
 * pairing the bytes found with key texts. The lookups need terminfo to be set up for the terminal
 * first.
 */
#include "platform/posix/terminal_key_strings.h"

#include <array>

#include "platform/devices.h"
#include "platform/posix/terminfo.h"

namespace platform {
namespace {

struct KeyCapability {
  const char* name;
  int scanCode;  // 0 for Enter
};

constexpr std::array<KeyCapability, 20> kKeyCapabilities = {{
    {"kf1", key::kF1},      {"kf2", key::kF2},     {"kf3", key::kF3},     {"kf4", key::kF4},
    {"kf5", key::kF5},      {"kf6", key::kF6},     {"kf7", key::kF7},     {"kf8", key::kF8},
    {"kf25", key::kCtrlF1}, {"kcuu1", key::kUp},   {"kcud1", key::kDown}, {"kcub1", key::kLeft},
    {"kcuf1", key::kRight}, {"khome", key::kHome}, {"kend", key::kEnd},   {"kpp", key::kPgUp},
    {"knp", key::kPgDn},    {"kdch1", key::kDel},  {"kich1", key::kIns},  {"kent", 0},
}};

}  // namespace

KeyDecoderSettings TerminalKeySettings(bool eraseIs127) {
  KeyDecoderSettings settings;
  const std::string backspace = TerminfoString("kbs");
  // A kbs of exactly byte 8 overrules eraseIs127; an empty or different kbs leaves the decision to
  // it.
  settings.backspaceIs127 = eraseIs127 && backspace != "\b";
  for (const KeyCapability& capability : kKeyCapabilities) {
    const std::string bytes = TerminfoString(capability.name);
    if (bytes.empty()) continue;
    // Enter is a plain character, not an extended key, so its 0 selects the one-character text.
    settings.terminalKeys.emplace_back(bytes, capability.scanCode == 0
                                                  ? std::string(1, key::kEnter)
                                                  : key::Extended(capability.scanCode));
  }
  return settings;
}

}  // namespace platform
