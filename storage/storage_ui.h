#pragma once

#include <string>

namespace storage {

// What the storage operations show the user while they work: the busy box, a message box
// that waits for its key, and a yes/no question. The interactive programs serve it with their
// dialogs (storage_screen::StorageDialogs), the batch tools with plain lines, the tests with a
// recording.
class StorageUi {
 public:
  virtual ~StorageUi() = default;
  virtual void ShowBusy(const std::string& text) = 0;
  virtual void HideBusy() = 0;
  virtual void MessageBox(const std::string& title, const std::string& text) = 0;
  virtual bool AskYesNo(const std::string& title, const std::string& question) = 0;
};

}  // namespace storage
