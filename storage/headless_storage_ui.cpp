/*
 * Appends busy texts, messages and questions to three separate lists, so order is kept within a
 * list but not between them.
 */
#include "storage/headless_storage_ui.h"

namespace storage {

void HeadlessStorageUi::ShowBusy(const std::string& text) {
  busyTexts_.push_back(text);
  busyShowing_ = true;
}

void HeadlessStorageUi::HideBusy() {
  // The recorded text stays; only the flag drops.
  busyShowing_ = false;
}

void HeadlessStorageUi::MessageBox(const std::string& title, const std::string& text) {
  messages_.push_back({title, text});
}

bool HeadlessStorageUi::AskYesNo(const std::string& title, const std::string& question) {
  questions_.push_back({title, question});
  return answer_;
}

}  // namespace storage
