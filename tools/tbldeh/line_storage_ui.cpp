/*
 * Turns a storage message into one prefixed line that names its file, flushed at once.
 */
#include "tools/tbldeh/line_storage_ui.h"

#include "tools/tbldeh/deh_texts.h"

namespace tools::tbldeh {

void LineStorageUi::MessageBox(const std::string& title, const std::string& text) {
  err_ << kDehLinePrefix << fileName_ << ": " << title << ": " << text << '\n' << std::flush;
}

}  // namespace tools::tbldeh
