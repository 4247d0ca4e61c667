/*
 * Marks and compares tables, renders bytes for messages, handles scratch files and forwards read
 * watching for the fuzz checks. The comparisons return an empty string for equality and otherwise
 * a message. Watching goes through one process-wide pointer, which has to be set before a begin
 * and end pair can record reads.
 */
#include "support/fuzz_check_tools.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace support {
namespace {

// Not owned: nothing here deletes it, so a watch must outlive its use or be replaced with null
// first.
FileReadWatch* gReadWatch = nullptr;

}  // namespace

void SetFileReadWatch(FileReadWatch* watch) {
  gReadWatch = watch;
}

namespace fuzzing {

bool GuardedTable::GuardsIntact() const {
  for (uint64_t word : before) {
    if (word != kGuard) return false;
  }
  for (uint64_t word : after) {
    if (word != kGuard) return false;
  }
  return true;
}

std::string MarkOf(int index) {
  return "mark-" + std::to_string(index);
}

// Runs to the full capacity, not entryCount, so a stray write to an unused slot also shows up in
// TableDifference.
void MarkEveryText(model::EntryTable& table) {
  for (int i = 0; i < model::kTableTextCapacity; ++i) table.texts[i] = MarkOf(i);
}

std::string Shown(std::string_view bytes) {
  std::ostringstream out;
  out << '"';
  // The unsigned type keeps bytes from 0x80 up positive, as the range test and the kHex indexing
  // need. A newline comes out as \x0a, and quotes and backslashes are escaped too, so the output
  // stays unambiguous.
  for (unsigned char c : bytes.substr(0, 80)) {
    if (c >= 32 && c < 127 && c != '\\' && c != '"') {
      out << c;
    } else {
      static const char* kHex = "0123456789abcdef";
      out << "\\x" << kHex[c >> 4] << kHex[c & 15];
    }
  }
  out << '"';
  if (bytes.size() > 80) out << "... (" << bytes.size() << " bytes)";
  return out.str();
}

std::string TableDifference(const model::EntryTable& got, const model::EntryTable& expected) {
  if (got.version.Text() != expected.version.Text()) {
    return "versionText " + Shown(got.version.Text()) + ", expected " +
           Shown(expected.version.Text());
  }
  if (got.entryCount != expected.entryCount) {
    return "entryCount " + std::to_string(got.entryCount) + ", expected " +
           std::to_string(expected.entryCount);
  }
  if (got.firstCheatEntry != expected.firstCheatEntry) {
    return "firstCheatEntry " + std::to_string(got.firstCheatEntry) + ", expected " +
           std::to_string(expected.firstCheatEntry);
  }
  if (got.changed != expected.changed) {
    // Naming one value is enough, as the expected flag must be the opposite.
    return std::string("changed is ") + (got.changed ? "true" : "false");
  }
  for (int i = 0; i < model::kTableTextCapacity; ++i) {
    if (got.texts[i] != expected.texts[i]) {
      return "text " + std::to_string(i) + " " + Shown(got.texts[i]) + ", expected " +
             Shown(expected.texts[i]);
    }
  }
  return std::string();
}

std::string LinesDifference(const std::vector<std::string>& got,
                            const std::vector<std::string>& expected) {
  if (got == expected) return std::string();
  auto join = [](const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += "[" + line + "]";
    // No lines at all reads "nothing", while a single empty line reads "[]".
    return all.empty() ? std::string("nothing") : all;
  };
  return "dialogue " + join(got) + ", expected " + join(expected);
}

bool WriteWholeFile(const std::string& path, std::string_view bytes) {
  // A read-only file left at this path could refuse to be opened for writing, so it is removed
  // first.
  RemoveFile(path);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// A file that can't be opened gives an empty string, the same as an empty file.
std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void MakeFileReadOnly(const std::string& path) {
  chmod(path.c_str(), S_IRUSR | S_IRGRP | S_IROTH);
}

// Both results are ignored, so a path that doesn't exist is no error.
void RemoveFile(const std::string& path) {
  chmod(path.c_str(), S_IRUSR | S_IWUSR);
  unlink(path.c_str());
}

void BeginWatchingReads() {
  if (gReadWatch != nullptr) gReadWatch->Begin();
}

std::vector<FileRead> EndWatchingReads() {
  if (gReadWatch == nullptr) return {};
  return gReadWatch->End();
}

}  // namespace fuzzing
}  // namespace support
