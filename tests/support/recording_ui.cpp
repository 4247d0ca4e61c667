/*
 * Stands in for the storage code's user interface and writes its calls into one ordered log. It
 * also checks the calls: busy boxes must not overlap, hiding needs one showing, and a question
 * uses up the answer at the front of the queue.
 */
#include "support/recording_ui.h"

#include <gtest/gtest.h>

namespace support {

void RecordingStorageUi::ShowBusy(const std::string& text) {
  if (busyShowing_) ADD_FAILURE() << "a second busy box over " << text;
  busyShowing_ = true;
  events_.push_back("ShowBusy(" + text + ")");
}

void RecordingStorageUi::HideBusy() {
  if (!busyShowing_) ADD_FAILURE() << "HideBusy without a busy box";
  busyShowing_ = false;
  events_.push_back("HideBusy");
}

void RecordingStorageUi::MessageBox(const std::string& title, const std::string& text) {
  events_.push_back("MessageBox(" + title + " | " + text + ")");
  // The event is logged first, so the action already finds this box in events().
  if (onMessage_) onMessage_();
}

bool RecordingStorageUi::AskYesNo(const std::string& title, const std::string& question) {
  bool yes = false;
  if (answers_.empty()) {
    ADD_FAILURE() << "unexpected question: " << question;
  } else {
    yes = answers_.front();
    answers_.pop_front();
  }
  events_.push_back("AskYesNo(" + title + " | " + question + ") -> " + (yes ? "yes" : "no"));
  return yes;
}

}  // namespace support
