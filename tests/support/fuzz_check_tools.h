#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/entry_table.h"
#include "storage/storage_ui.h"
#include "support/fuzz_checks.h"

// Pieces the fuzz checks share; they use no test framework, so that the fuzz build has them too.
namespace support::fuzzing {

// The storage operations' dialogue as lines, "ShowBusy(text)", "HideBusy",
// "MessageBox(title | text)"; every question is answered yes.
class DialogueRecord : public storage::StorageUi {
 public:
  void ShowBusy(const std::string& text) override { lines.push_back("ShowBusy(" + text + ")"); }
  void HideBusy() override { lines.push_back("HideBusy"); }
  void MessageBox(const std::string& title, const std::string& text) override {
    lines.push_back("MessageBox(" + title + " | " + text + ")");
  }
  bool AskYesNo(const std::string& title, const std::string& question) override {
    lines.push_back("AskYesNo(" + title + " | " + question + ")");
    return true;
  }
  std::vector<std::string> lines;
};

// An EntryTable between two guard words, so that a write beside it shows.
struct GuardedTable {
  static constexpr uint64_t kGuard = 0x5A17C0DE5A17C0DEull;
  std::array<uint64_t, 8> before;
  model::EntryTable table;
  std::array<uint64_t, 8> after;

  GuardedTable() {
    before.fill(kGuard);
    after.fill(kGuard);
  }
  bool GuardsIntact() const;
};

// Every text of a table marked with its index, so that a text the operation must not touch
// is seen to keep its value.
void MarkEveryText(model::EntryTable& table);
std::string MarkOf(int index);

// The first difference of two tables in their fields and all their texts, or the empty text.
std::string TableDifference(const model::EntryTable& got, const model::EntryTable& expected);
std::string LinesDifference(const std::vector<std::string>& got,
                            const std::vector<std::string>& expected);

bool WriteWholeFile(const std::string& path, std::string_view bytes);
std::string ReadWholeFile(const std::string& path);
void MakeFileReadOnly(const std::string& path);
void RemoveFile(const std::string& path);

// The file reads of an operation, where a watch is set; an empty list otherwise.
void BeginWatchingReads();
std::vector<FileRead> EndWatchingReads();

// A printable form of bytes for messages.
std::string Shown(std::string_view bytes);

}  // namespace support::fuzzing
