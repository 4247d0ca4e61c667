#pragma once

#include <string>
#include <vector>

#include "storage/storage_ui.h"

namespace storage {

// The title and text of a message box or a question, as the user would have seen them.
struct TitledText {
  std::string title;
  std::string text;

  bool operator==(const TitledText&) const = default;
};

// The StorageUi of a program with no user interface: nothing is shown and nothing waits;
// what would have been shown is kept, in order, for the program to print or inspect. Every
// question gets the answer given at construction.
class HeadlessStorageUi : public StorageUi {
 public:
  explicit HeadlessStorageUi(bool answer = false) : answer_(answer) {}

  void ShowBusy(const std::string& text) override;
  void HideBusy() override;
  void MessageBox(const std::string& title, const std::string& text) override;
  bool AskYesNo(const std::string& title, const std::string& question) override;

  const std::vector<std::string>& busyTexts() const { return busyTexts_; }
  const std::vector<TitledText>& messages() const { return messages_; }
  const std::vector<TitledText>& questions() const { return questions_; }
  bool BusyShowing() const { return busyShowing_; }

 private:
  bool answer_;
  std::vector<std::string> busyTexts_;
  std::vector<TitledText> messages_;
  std::vector<TitledText> questions_;
  bool busyShowing_ = false;
};

}  // namespace storage
