#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "storage/storage_ui.h"

namespace support {

// A StorageUi that records every call as one line, in order, and answers yes/no questions
// from a queue (an unexpected question fails the test and is answered no):
//   "ShowBusy(text)", "HideBusy", "MessageBox(title | text)",
//   "AskYesNo(title | question) -> yes" or "... -> no".
class RecordingStorageUi : public storage::StorageUi {
 public:
  void ShowBusy(const std::string& text) override;
  void HideBusy() override;
  void MessageBox(const std::string& title, const std::string& text) override;
  bool AskYesNo(const std::string& title, const std::string& question) override;

  void Answer(bool yes) { answers_.push_back(yes); }
  // Runs whenever a message box is shown, for looking at files or the table at that moment.
  void OnMessage(std::function<void()> action) { onMessage_ = std::move(action); }

  const std::vector<std::string>& events() const { return events_; }
  bool BusyShowing() const { return busyShowing_; }
  void Clear() { events_.clear(); }

 private:
  std::vector<std::string> events_;
  std::deque<bool> answers_;
  std::function<void()> onMessage_;
  bool busyShowing_ = false;
};

}  // namespace support
