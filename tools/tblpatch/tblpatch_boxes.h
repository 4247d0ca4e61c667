#pragma once

#include <ostream>
#include <string>

#include "storage/storage_ui.h"

namespace tools::tblpatch {

// What TBLPATCH shows while it works, as the storage operations see it: quiet mode drops the
// busy boxes; message boxes always show.
class PatchBoxes : public storage::StorageUi {
 public:
  PatchBoxes(storage::StorageUi& shown, bool quiet) : shown_(shown), quiet_(quiet) {}

  void ShowBusy(const std::string& text) override;
  void HideBusy() override;
  void MessageBox(const std::string& title, const std::string& text) override;
  // TBLPATCH never replaces a file, so nothing asks; a question would be answered no.
  bool AskYesNo(const std::string& title, const std::string& question) override;

 private:
  storage::StorageUi& shown_;
  bool quiet_;
};

// The boxes of a run without a terminal: nothing is drawn and nothing waits. A busy box is
// its text on a line of its own, a message box its title, a colon and its text, and a box
// text with ";" (the help) its lines.
class LineBoxes : public storage::StorageUi {
 public:
  explicit LineBoxes(std::ostream& out) : out_(out) {}

  void ShowBusy(const std::string& text) override;
  void HideBusy() override {}
  void MessageBox(const std::string& title, const std::string& text) override;
  bool AskYesNo(const std::string& title, const std::string& question) override;

 private:
  std::ostream& out_;
};

}  // namespace tools::tblpatch
