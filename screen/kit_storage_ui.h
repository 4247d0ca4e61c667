#pragma once

#include <string>

#include "screen/screen_kit.h"
#include "storage/storage_ui.h"

namespace screen {

// The storage operations' busy box, message box and yes/no question, shown with the kit.
class KitStorageUi : public storage::StorageUi {
 public:
  explicit KitStorageUi(ScreenKit& kit) : kit_(kit) {}

  void ShowBusy(const std::string& text) override { kit_.ShowBusy(text); }
  void HideBusy() override { kit_.HideBusy(); }
  void MessageBox(const std::string& title, const std::string& text) override {
    kit_.MessageBox(title, text);
  }
  bool AskYesNo(const std::string& title, const std::string& question) override {
    return kit_.AskYesNo(title, question);
  }

 private:
  ScreenKit& kit_;
};

}  // namespace screen
