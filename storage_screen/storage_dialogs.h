#pragma once

#include <string>

#include "screen/dialogs.h"
#include "storage/storage_ui.h"

namespace storage_screen {

// The storage operations' busy box, message box and yes/no question, shown as dialogs.
class StorageDialogs : public storage::StorageUi {
 public:
  explicit StorageDialogs(screen::Dialogs& dialogs) : dialogs_(dialogs) {}

  void ShowBusy(const std::string& text) override { dialogs_.ShowBusy(text); }
  void HideBusy() override { dialogs_.HideBusy(); }
  void MessageBox(const std::string& title, const std::string& text) override {
    dialogs_.MessageBox(title, text);
  }
  bool AskYesNo(const std::string& title, const std::string& question) override {
    return dialogs_.AskYesNo(title, question);
  }

 private:
  screen::Dialogs& dialogs_;
};

}  // namespace storage_screen
