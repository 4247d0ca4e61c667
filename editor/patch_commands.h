#pragma once

#include <string>
#include <vector>

#include "editor/editor_state.h"

namespace editor {

// The entry menu's patch commands: DeHackEd and BEX patches for source ports, read and
// written by the patch layer with the same rules and reports as tbldeh.

// F7: picks a patch in the browser (*.DEH and *.BEX) and imports it into the table in memory,
// whose texts are the originals the patch is matched against. A box tells how many texts
// and cheats were taken, refused and not matched; the table counts as changed when any was
// taken.
void ImportPatchCommand(EditorState& state);

// F8: picks the unmodified executable in the browser, asks for the patch name (proposing the
// one used last; ".DEH" added to a name without an extension, and a name ending in ".BEX"
// gives a BEX patch), asks before an existing file is replaced, and writes the patch that
// turns that executable's texts into the table's. A box tells what was written and left out.
void ExportPatchCommand(EditorState& state);

// The report lines as the rows of a message box of that many rows and columns: each line
// broken at blanks into rows, and when they do not all fit, the last row tells how many
// lines were not shown.
std::vector<std::string> ReportBoxRows(const std::vector<std::string>& lines, int rows,
                                       int columns);

}  // namespace editor
