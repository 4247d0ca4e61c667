#pragma once

#include <ostream>
#include <string>

#include "storage/storage_ui.h"

namespace tools::tbldeh {

// The storage operations' messages as tbldeh's lines on standard error, naming the file the
// operation worked on: "tbldeh: doom.exe: LOAD ERROR: unable to open file". Busy boxes show
// nothing and nothing waits; tbldeh replaces its output files without a question.
class LineStorageUi : public storage::StorageUi {
 public:
  LineStorageUi(std::ostream& err, std::string fileName)
      : err_(err), fileName_(std::move(fileName)) {}

  void ShowBusy(const std::string&) override {}
  void HideBusy() override {}
  void MessageBox(const std::string& title, const std::string& text) override;
  bool AskYesNo(const std::string&, const std::string&) override { return true; }

 private:
  std::ostream& err_;
  std::string fileName_;
};

}  // namespace tools::tbldeh
