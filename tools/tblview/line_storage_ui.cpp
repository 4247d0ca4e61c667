/*
 * Writes a storage message to the error stream and flushes it, so it appears at once.
 */
#include "tools/tblview/line_storage_ui.h"

#include "tools/tblview/view_texts.h"

namespace tools::tblview {

void LineStorageUi::MessageBox(const std::string& title, const std::string& text) {
  err_ << kViewLinePrefix << fileName_ << ": " << title << ": " << text << '\n' << std::flush;
}

}  // namespace tools::tblview
