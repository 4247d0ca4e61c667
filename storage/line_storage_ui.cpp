/*
 * Joins prefix, file name, title and text into one line, flushed at once even when err_ is
 * buffered.
 */
#include "storage/line_storage_ui.h"

namespace storage {

void LineStorageUi::MessageBox(const std::string& title, const std::string& text) {
  err_ << prefix_ << fileName_ << ": " << title << ": " << text << '\n' << std::flush;
}

}  // namespace storage
