#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "platform/devices.h"
#include "platform/headless_console.h"
#include "screen/screen_kit.h"

namespace editor::testing {

using platform::Cell;
using platform::MakeAttribute;
using platform::TextScreen;

inline const std::string kEnter(1, platform::key::kEnter);
inline const std::string kEscape(1, platform::key::kEscape);
inline const std::string kCtrlBackspace(1, platform::key::kCtrlBackspace);
inline const std::string kUp = platform::key::Extended(platform::key::kUp);
inline const std::string kDown = platform::key::Extended(platform::key::kDown);
inline const std::string kHome = platform::key::Extended(platform::key::kHome);
inline const std::string kEnd = platform::key::Extended(platform::key::kEnd);
inline const std::string kPgUp = platform::key::Extended(platform::key::kPgUp);
inline const std::string kPgDn = platform::key::Extended(platform::key::kPgDn);
inline const std::string kF1 = platform::key::Extended(platform::key::kF1);
inline const std::string kF2 = platform::key::Extended(platform::key::kF2);
inline const std::string kCtrlF1 = platform::key::Extended(platform::key::kCtrlF1);

using Screenshot = std::vector<Cell>;

inline Screenshot Shot(const TextScreen& screen) {
  Screenshot shot;
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int column = 1; column <= TextScreen::kColumns; ++column) {
      shot.push_back(screen.At(column, row));
    }
  }
  return shot;
}

// Fills the screen so that neighbouring cells differ in character and attribute, which makes
// a stray write or an incomplete restore show.
inline void FillPattern(TextScreen& screen) {
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int column = 1; column <= TextScreen::kColumns; ++column) {
      const int n = column + 3 * row;
      screen.Set(
          column, row,
          Cell{static_cast<std::uint8_t>('a' + n % 26), MakeAttribute(n % 16, (n / 16) % 8)});
    }
  }
}

// A headless machine with the kit and the editor state on it, the screen patterned.
struct EditorFixture {
  EditorFixture() { FillPattern(machine.screen); }

  std::string Row(int row, int from, int to) const { return machine.RowText(row, from, to); }
  std::uint8_t AttrAt(int column, int row) const {
    return machine.screen.At(column, row).attribute;
  }
  void TypeAll(const std::vector<std::string>& keys) {
    for (const std::string& keyText : keys) machine.keyboard.Type(keyText);
  }

  platform::HeadlessConsole machine;
  screen::ScreenKit kit{machine.console()};
  EditorState state{kit};
};

// A fresh directory under the system's temporary folder, removed with everything in it.
class TemporaryDirectory {
 public:
  TemporaryDirectory() {
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    std::random_device random;
    do {
      path_ = base / ("quill-browser-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(path_));
  }
  ~TemporaryDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The directory as the editor keeps it: ending in "/".
  std::string Slashed() const { return path_.string() + "/"; }

  void AddFile(const std::string& name, const std::string& content = "x") const {
    std::ofstream(path_ / name, std::ios::binary) << content;
  }
  // count files named prefix + 3-digit number + extension.
  void AddFiles(int count, const std::string& prefix, const std::string& extension) const {
    for (int i = 0; i < count; ++i) {
      std::string number = std::to_string(i);
      number.insert(0, 3 - std::min<std::size_t>(3, number.size()), '0');
      AddFile(prefix + number + extension);
    }
  }

 private:
  std::filesystem::path path_;
};

}  // namespace editor::testing

namespace platform {
inline std::ostream& operator<<(std::ostream& out, const Cell& cell) {
  return out << "{" << int(cell.character) << ", 0x" << std::hex << int(cell.attribute) << std::dec
             << "}";
}
}  // namespace platform
