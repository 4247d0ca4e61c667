#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "storage/storage_ui.h"

namespace storage {

// The storage operations' messages as a batch program's lines on standard error, naming the
// file the operation worked on: "tbldeh: doom.exe: LOAD ERROR: unable to open file". Busy
// boxes show nothing and nothing waits; such a program replaces its output files without a
// question.
class LineStorageUi : public StorageUi {
 public:
  LineStorageUi(std::ostream& err, std::string_view programPrefix, std::string fileName)
      : err_(err), prefix_(programPrefix), fileName_(std::move(fileName)) {}

  void ShowBusy(const std::string&) override {}
  void HideBusy() override {}
  void MessageBox(const std::string& title, const std::string& text) override;
  bool AskYesNo(const std::string&, const std::string&) override { return true; }

 private:
  std::ostream& err_;
  std::string prefix_;
  std::string fileName_;
};

}  // namespace storage
