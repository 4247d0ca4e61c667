// The fuzz check of IdentifyVersion and the executable load, with the saves of what was
// loaded. The executable stays in memory (MemoryExe), read and written through the byte
// source the storage operations use for a file, so that an input costs no file of 700 KB.
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "model/byte_source.h"
#include "model/cheat_codec.h"
#include "model/entry_layout.h"
#include "model/entry_pairing.h"
#include "model/game_version.h"
#include "model/identify_version.h"
#include "storage/exe_loader.h"
#include "storage/exe_writer.h"
#include "storage/result_codes.h"
#include "storage/storage_texts.h"
#include "storage/table_file.h"
#include "support/fuzz_check_tools.h"
#include "support/fuzz_checks.h"
#include "support/memory_exe.h"
#include "tools/mkdoomexe/synthetic_exe.h"

namespace support {
namespace {

using namespace fuzzing;

const std::string& SyntheticImage(int versionIndex, uint64_t seed) {
  static std::array<std::string, 6> images;
  std::string& image = images[versionIndex + 3 * (seed == 1 ? 0 : 1)];
  if (image.empty())
    image = tools::mkdoomexe::BuildSyntheticExe(model::kGameVersions[versionIndex], seed);
  return image;
}

// The executable's bytes in memory; every read must lie inside them, and there are at most
// three reads of four bytes.
class CheckedBytes : public model::ByteSource {
 public:
  explicit CheckedBytes(const std::string& bytes) : bytes_(bytes) {}
  bool Length(int64_t& length) override {
    length = static_cast<int64_t>(bytes_.size());
    return true;
  }
  bool ReadAt(int64_t offset, std::size_t count, std::string& bytes) override {
    ++reads_;
    if (offset < 0 || offset + static_cast<int64_t>(count) > static_cast<int64_t>(bytes_.size())) {
      problem_ = "IdentifyVersion reads " + std::to_string(count) + " bytes at " +
                 std::to_string(offset) + " of a file of " + std::to_string(bytes_.size());
    }
    if (count != 4) problem_ = "IdentifyVersion reads " + std::to_string(count) + " bytes";
    if (reads_ > 3) problem_ = "IdentifyVersion reads more than three times";
    bytes = offset >= 0 && offset < static_cast<int64_t>(bytes_.size())
                ? bytes_.substr(static_cast<std::size_t>(offset), count)
                : std::string();
    return true;
  }
  const std::string& problem() const { return problem_; }
  int reads() const { return reads_; }

 private:
  const std::string& bytes_;
  std::string problem_;
  int reads_ = 0;
};

std::optional<int> VersionIndexOf(const std::string& image) {
  for (int i = 0; i < static_cast<int>(model::kGameVersions.size()); ++i) {
    const auto probe = static_cast<std::size_t>(model::kGameVersions[i].probeOffset);
    if (image.size() >= probe + 4 && image.compare(probe, 4, model::kVersionSignature) == 0) {
      return i;
    }
  }
  return std::nullopt;
}

// The bytes of a slot that exist in the image (the file may end inside or before it).
std::string SlotBytes(const std::string& image, const model::EntrySlot& slot) {
  if (static_cast<std::size_t>(slot.first) >= image.size()) return std::string();
  return image.substr(static_cast<std::size_t>(slot.first),
                      static_cast<std::size_t>(slot.Length()));
}

// Windows of the file, sorted by their first byte, with the furthest last byte of each window
// and those before it: an access lies inside one of them when a window that starts at or
// before it reaches its end. (A look-up for each of some hundred reads and writes.)
class Windows {
 public:
  explicit Windows(std::vector<model::EntrySlot> windows) : windows_(std::move(windows)) {
    std::sort(
        windows_.begin(), windows_.end(),
        [](const model::EntrySlot& a, const model::EntrySlot& b) { return a.first < b.first; });
    int64_t furthest = -1;
    for (const model::EntrySlot& window : windows_) {
      furthest = std::max<int64_t>(furthest, window.last);
      furthestLast_.push_back(furthest);
    }
  }
  bool Contain(const MemoryExe::Access& access) const {
    const int64_t end = access.offset + static_cast<int64_t>(access.count);
    const auto after = std::upper_bound(
        windows_.begin(), windows_.end(), access.offset,
        [](int64_t offset, const model::EntrySlot& window) { return offset < window.first; });
    if (after == windows_.begin()) return false;
    return end <= furthestLast_[static_cast<std::size_t>(after - windows_.begin()) - 1] + 1;
  }

 private:
  std::vector<model::EntrySlot> windows_;
  std::vector<int64_t> furthestLast_;
};

// Every read of an executable stays inside one slot of the version read or one signature.
std::string ExeReadsDifference(const std::vector<MemoryExe::Access>& reads,
                               const model::GameVersion* version) {
  std::vector<model::EntrySlot> windows;
  for (const model::GameVersion& candidate : model::kGameVersions) {
    windows.push_back({candidate.probeOffset, candidate.probeOffset + 3});
  }
  if (version != nullptr) {
    const auto& slots = model::VersionSlots(*version);
    windows.insert(windows.end(), slots.begin(), slots.end());
  }
  const Windows inside(std::move(windows));
  for (const MemoryExe::Access& read : reads) {
    if (read.count > 0 && !inside.Contain(read)) {
      return "a read of " + std::to_string(read.count) + " bytes at " +
             std::to_string(read.offset) + " lies outside the slots and signatures";
    }
  }
  return std::string();
}

// What SaveToExe must make of `before`: each target slot gets the part of its text that fits,
// in the slot and inside the file; nothing else changes. Checked slot by slot: the length,
// that every write lies inside a target slot, and what each slot holds afterwards.
std::string SaveDifference(const MemoryExe& saved, const std::string& before,
                           const model::GameVersion& target, const model::EntryTable& table) {
  const int64_t length = saved.length();
  if (length != static_cast<int64_t>(before.size())) {
    return "the executable is " + std::to_string(length) + " bytes long, expected " +
           std::to_string(before.size());
  }
  const Windows slots(model::VersionSlots(target));
  for (const MemoryExe::Access& write : saved.writes()) {
    if (write.count > 0 && !slots.Contain(write)) {
      return "a write of " + std::to_string(write.count) + " bytes at " +
             std::to_string(write.offset) + " lies outside the slots";
    }
  }
  const bool sameVersion = target.name == table.version.Text();
  const std::vector<int> sources =
      sameVersion ? std::vector<int>()
                  : model::PairEntriesByDescription(table.version.Row(), table.entryCount, target);
  for (int n = 0; n <= target.lastEntry; ++n) {
    std::string text;
    if (sameVersion) {
      text = n >= target.firstCheatEntry ? model::EncodeCheatText(table.texts[n]) : table.texts[n];
    } else if (sources[n] != model::kNoCounterpart) {
      const int m = sources[n];
      text = m >= table.firstCheatEntry ? model::EncodeCheatText(table.texts[m]) : table.texts[m];
    }
    const model::EntrySlot slot = *model::EntryRange(target, n);
    std::string expected = SlotBytes(before, slot);
    const std::size_t count = std::min(text.size(), expected.size());
    expected.replace(0, count, text, 0, count);
    const std::string got = saved.BytesAt(slot.first, static_cast<std::size_t>(slot.Length()));
    if (got != expected) {
      const auto mismatch = std::mismatch(got.begin(), got.end(), expected.begin());
      return "the executable differs at byte " +
             std::to_string(slot.first + (mismatch.first - got.begin())) + " (entry " +
             std::to_string(n) + ")";
    }
  }
  return std::string();
}

std::string SaveIntoExe(model::EntryTable& table, const std::string& before,
                        const model::GameVersion& target) {
  MemoryExe exe(before);
  DialogueRecord ui;
  const bool conversion = target.name != table.version.Text();
  const int16_t result = storage::ResultCode(storage::SaveToExeBytes(exe, table, ui));
  if (result != storage::kResultDone) return "SaveToExe gives " + std::to_string(result);
  const std::string busy =
      "ShowBusy(" +
      std::string(conversion ? storage::kConvertingToExeText : storage::kSavingToExeText) + ")";
  if (const std::string d = LinesDifference(ui.lines, {busy, "HideBusy"}); !d.empty()) {
    return "saving into the executable: " + d;
  }
  if (const std::string d = SaveDifference(exe, before, target, table); !d.empty()) {
    return (conversion ? "converting into another version: " : "saving back: ") + d;
  }
  return std::string();
}

// Through a table file in memory, which the table file reader's own target reads from files.
std::string TableFileRoundTrip(model::EntryTable& table) {
  std::string file;
  DialogueRecord saving;
  storage::SaveTableFileBytes(table, saving, file);
  const std::vector<std::string> busy = {
      "ShowBusy(" + std::string(storage::kSavingToTableText) + ")", "HideBusy"};
  if (const std::string d = LinesDifference(saving.lines, busy); !d.empty()) {
    return "saving as a table file: " + d;
  }
  GuardedTable again;
  MarkEveryText(again.table);
  DialogueRecord loading;
  if (storage::ResultCode(storage::LoadTableFileBytes(file, again.table, loading)) !=
      storage::kResultDone) {
    return "the saved table file does not load";
  }
  if (!again.GuardsIntact()) return "loading the saved table wrote beside the table";
  model::EntryTable expected = table;
  for (int i = table.entryCount; i < model::kTableTextCapacity; ++i) expected.texts[i] = MarkOf(i);
  expected.texts[table.entryCount] = MarkOf(1);  // the paste buffer of the no-table state
  expected.changed = false;
  if (const std::string d = TableDifference(again.table, expected); !d.empty()) {
    return "the table file loads back different: " + d;
  }
  return std::string();
}

}  // namespace

void ExeImageOfInput(std::string_view input, ExeInput& exe) {
  const auto byteAt = [&](std::size_t i) -> unsigned {
    return i < input.size() ? static_cast<unsigned char>(input[i]) : 0u;
  };
  exe.versionIndex = static_cast<int>(byteAt(0) % 3);
  const unsigned mode = byteAt(1);
  const unsigned parameter = byteAt(2) | (byteAt(3) << 8);
  exe.failReadsFrom = 0;
  if (mode & 16) {
    exe.failReadsFrom = 1;
  } else if (mode & 64) {
    exe.failReadsFrom = static_cast<int>(byteAt(2)) + 1;
  }
  exe.convertToNext = (mode & 32) != 0;
  const model::GameVersion& version = model::kGameVersions[exe.versionIndex];
  exe.image.assign(SyntheticImage(exe.versionIndex, 1));  // into the memory it had

  std::size_t from = 4;
  for (const model::EntrySlot& slot : model::VersionSlots(version)) {
    if (from >= input.size()) break;
    const std::size_t count = std::min<std::size_t>(slot.Length(), input.size() - from);
    exe.image.replace(static_cast<std::size_t>(slot.first), count, input.substr(from, count));
    from += count;
  }
  if (mode & 8) {
    for (const model::GameVersion& other : model::kGameVersions) {
      const auto probe = static_cast<std::size_t>(other.probeOffset);
      if (probe + 4 <= exe.image.size()) exe.image.replace(probe, 4, model::kVersionSignature);
    }
  }
  if (mode & 4) exe.image[static_cast<std::size_t>(version.probeOffset)] = 'F';

  const std::size_t signatureEnd = static_cast<std::size_t>(version.probeOffset) + 4;
  std::size_t slotsEnd = 0;
  for (const model::EntrySlot& slot : model::VersionSlots(version)) {
    slotsEnd = std::max<std::size_t>(slotsEnd, static_cast<std::size_t>(slot.last) + 1);
  }
  switch (mode & 3) {
    case 1:
      exe.image.resize(signatureEnd + parameter % (slotsEnd - signatureEnd + 1));
      break;
    case 2:
      exe.image.resize(signatureEnd - (parameter & 7));
      break;
    case 3:
      exe.image.append(parameter & 255, static_cast<char>(parameter >> 8));
      break;
    default:
      break;
  }
}

std::string CheckExeInput(std::string_view input, const std::string& /*workDir*/) {
  // Kept from one input to the next, so that an input costs no fresh 700 KB of memory.
  static ExeInput exe;
  ExeImageOfInput(input, exe);
  const std::optional<int> versionIndex = VersionIndexOf(exe.image);

  CheckedBytes bytes(exe.image);
  const model::Identification identification = model::IdentifyVersion(bytes);
  if (!bytes.problem().empty()) return bytes.problem();
  if (identification.readFailed) return "IdentifyVersion failed to read";
  if (identification.version.has_value() != versionIndex.has_value() ||
      (versionIndex && identification.version->name != model::kGameVersions[*versionIndex].name)) {
    return "IdentifyVersion finds " +
           std::string(identification.version ? identification.version->name : "none");
  }

  GuardedTable guarded;
  model::EntryTable& table = guarded.table;
  MarkEveryText(table);  // the no-table state, every text marked; the paste buffer is text 1
  table.changed = true;  // as over an edited table: only a load that ran to its end clears it
  const model::EntryTable before = table;
  DialogueRecord ui;
  MemoryExe memory(exe.image);
  memory.FailReadsFrom(exe.failReadsFrom);
  const int16_t result = storage::ResultCode(storage::LoadFromExeBytes(memory, table, ui));
  if (!guarded.GuardsIntact()) return "the load wrote beside the table";

  // A failing read during the version's probes fails before the load starts; one among the
  // slots (read in entry order after the probes) leaves the entries before it loaded.
  const int failedSlot = exe.failReadsFrom - bytes.reads() - 1;
  const bool probeFails = exe.failReadsFrom > 0 && failedSlot < 0;
  model::EntryTable expected = before;
  std::vector<std::string> expectedLines;
  int16_t expectedResult = storage::kResultDone;
  const model::GameVersion* version = nullptr;
  bool saves = false;
  if (probeFails) {
    expectedLines = {"MessageBox(" + std::string(storage::kLoadErrorTitle) + " | " +
                     std::string(storage::kLoadFailedText) + ")"};
  } else if (!versionIndex) {
    expectedResult = storage::kResultNotRecognised;
  } else {
    version = &model::kGameVersions[*versionIndex];
    const bool slotFails = exe.failReadsFrom > 0 && failedSlot <= version->lastEntry;
    expected.version = model::TableVersion(version->name);
    expected.entryCount = version->EntryCount();
    expected.firstCheatEntry = version->firstCheatEntry;
    for (int n = 0; n <= version->lastEntry && !(slotFails && n >= failedSlot); ++n) {
      const std::string slotBytes = SlotBytes(exe.image, *model::EntryRange(*version, n));
      expected.texts[n] =
          n >= version->firstCheatEntry ? model::DecodeCheatText(slotBytes) : slotBytes;
    }
    expected.PasteBuffer() = before.PasteBuffer();
    expectedLines = {"ShowBusy(" + std::string(storage::kLoadingFromExeText) + ")", "HideBusy"};
    if (slotFails) {
      expectedLines.push_back("MessageBox(" + std::string(storage::kLoadErrorTitle) + " | " +
                              std::string(storage::kLoadFailedText) + ")");
    } else {
      expected.changed = false;
    }
    saves = !slotFails;  // nothing to save from a table that did not load
  }
  if (result != expectedResult) {
    return "result " + std::to_string(result) + ", expected " + std::to_string(expectedResult);
  }
  if (const std::string d = LinesDifference(ui.lines, expectedLines); !d.empty()) return d;
  if (const std::string d = TableDifference(table, expected); !d.empty()) return d;
  if (const std::string d = ExeReadsDifference(memory.reads(), version); !d.empty()) return d;
  if (!saves) return std::string();

  if (const std::string d = TableFileRoundTrip(table); !d.empty()) return d;
  if (const std::string d = SaveIntoExe(table, exe.image, *version); !d.empty()) return d;
  if (exe.convertToNext) {
    const int next = (*versionIndex + 1) % 3;
    if (const std::string d =
            SaveIntoExe(table, SyntheticImage(next, 2), model::kGameVersions[next]);
        !d.empty()) {
      return d;
    }
  }
  return std::string();
}

}  // namespace support
