#pragma once

#include <gtest/gtest.h>

#include <string>

#include "editor/editor_state.h"
#include "screen/dialogs.h"
#include "screen/drawing.h"
#include "support/key_texts.h"
#include "support/patterned_screen.h"
#include "support/temp_dir.h"

namespace editor::testing {

using namespace support::keys;
using platform::Cell;
using platform::MakeAttribute;
using platform::TextScreen;
using support::FillPattern;
using support::Screenshot;
using support::Shot;

// A headless machine with the drawing layer, the dialogs and the editor state on it, the screen
// patterned.
struct EditorFixture : support::PatternedMachine {
  screen::Drawing drawing{machine.console()};
  screen::Dialogs dialogs{drawing, machine.console()};
  EditorState state{machine.console(), drawing, dialogs};
};

// A temporary directory with files for the browser to list.
class BrowserFolder : public support::TempDir {
 public:
  // The directory as the editor keeps it: ending in "/".
  std::string Slashed() const { return path() + "/"; }
  void AddFile(const std::string& name, const std::string& content = "x") const;
  // count files named prefix + 3-digit number + extension.
  void AddFiles(int count, const std::string& prefix, const std::string& extension) const;
};

}  // namespace editor::testing
