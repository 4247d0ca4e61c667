#pragma once

#include <ostream>
#include <string>

#include "storage/storage_ui.h"

namespace tools::tblview {

// The storage operations' messages as tblview's lines on standard error, naming the file:
// "tblview: doom.exe: LOAD ERROR: unable to open file". tblview only reads through them, so
// nothing is ever asked.
class LineStorageUi : public storage::StorageUi {
 public:
  LineStorageUi(std::ostream& err, std::string fileName)
      : err_(err), fileName_(std::move(fileName)) {}

  void ShowBusy(const std::string&) override {}
  void HideBusy() override {}
  void MessageBox(const std::string& title, const std::string& text) override;
  bool AskYesNo(const std::string&, const std::string&) override { return false; }

 private:
  std::ostream& err_;
  std::string fileName_;
};

}  // namespace tools::tblview
