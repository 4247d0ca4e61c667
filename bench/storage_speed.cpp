// LoadFromExe and SaveTableFile per call, against reading or writing the same bytes with
// plain system calls.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "figures.h"
#include "model/entry_layout.h"
#include "model/game_version.h"
#include "storage/exe_loader.h"
#include "storage/table_file.h"
#include "storage/table_file_format.h"

namespace bench {
namespace {

// Stands in for the user while calls are timed: every question gets a yes at once, so no call
// waits for a key. Message boxes are only counted, and StorageFigures reads the count to mark its
// result.
class SilentUi : public storage::StorageUi {
 public:
  void ShowBusy(const std::string&) override {}
  void HideBusy() override {}
  void MessageBox(const std::string&, const std::string&) override { ++messages; }
  bool AskYesNo(const std::string&, const std::string&) override { return true; }
  int messages = 0;
};

// Seconds per call: the best of several rounds of many calls, so that the machine's other
// work counts as little as it can.
double SecondsPerCall(const std::function<void()>& call) {
  // The clock is read only at the ends of a round, so its own cost is spread over 200 calls. A
  // round of 0.01 s counts as 0.01 / 200 = 50 us per call. In all, the call runs 1400 times and
  // must bear being repeated.
  constexpr int kRounds = 7;
  constexpr int kCalls = 200;
  // Far above any real round, so the first round always replaces it.
  double best = 1e9;
  for (int round = 0; round < kRounds; ++round) {
    const double start = SteadySeconds();
    for (int i = 0; i < kCalls; ++i) call();
    best = std::min(best, (SteadySeconds() - start) / kCalls);
  }
  return best;
}

// What LoadFromExe reads, read with plain calls: the signature probes and every slot.
void ReadLikeTheLoader(const std::string& path, const model::GameVersion& version) {
  const int fd = open(path.c_str(), O_RDWR);
  if (fd < 0) return;
  // Every slot is read into this one buffer and its bytes are dropped, so no slot's Length() may
  // exceed 1024.
  char buffer[1024];
  // Probes the versions in the order of the table and stops after the one asked for, so the number
  // of probes depends on its place there. A version in third place costs three reads of 4 bytes.
  for (const model::GameVersion& candidate : model::kGameVersions) {
    if (pread(fd, buffer, 4, candidate.probeOffset) < 0) break;
    if (candidate.name == version.name) break;
  }
  // One pread for each slot, with the offset in the call itself, so no seeks add to the count.
  for (const model::EntrySlot& slot : model::VersionSlots(version)) {
    if (pread(fd, buffer, static_cast<std::size_t>(slot.Length()), slot.first) < 0) break;
  }
  close(fd);
}

void WriteLikeTheSaver(const std::string& path, const std::string& image) {
  // Removing the old file first makes each call create a new one instead of truncating the last.
  // On the first call there may be nothing to remove, which does no harm.
  unlink(path.c_str());
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (fd < 0) return;
  const ssize_t written = write(fd, image.data(), image.size());
  (void)written;
  close(fd);
}

// The saver's own steps with plain calls: the file written completely beside the old one,
// then renamed over it (which makes ext4 write the data out first).
void ReplaceLikeTheSaver(const std::string& path, const std::string& image) {
  const std::string beside = path + ".tmp";
  // O_EXCL refuses a name that exists, so each call depends on the rename of the one before having
  // taken the .tmp name away.
  const int fd = open(beside.c_str(), O_RDWR | O_CREAT | O_EXCL, 0666);
  if (fd < 0) return;
  const ssize_t written = write(fd, image.data(), image.size());
  (void)written;
  close(fd);
  // Both names lie in the same directory, hence on one file system, which rename needs. It
  // replaces the old file in one step.
  rename(beside.c_str(), path.c_str());
}

std::string Microseconds(double seconds) {
  // For example, 0.0000125 s becomes 12.5 us.
  return Fixed(seconds * 1e6, 1) + " us";
}

}  // namespace

std::vector<Figure> StorageFigures(const BenchSetup& setup) {
  const model::GameVersion version = *model::FindGameVersion(model::kDoom19Name);
  const std::string exe = WriteBenchExe(setup, "LOAD.EXE");
  const std::string table = WriteBenchTable(setup, "SOURCE.ETF");
  SilentUi ui;

  // Loaded anew by every timed call; the table that is saved later is a separate one.
  model::EntryTable loaded;
  const double load = SecondsPerCall([&] { storage::LoadFromExe(exe, loaded, ui); });
  const double plainRead = SecondsPerCall([&] { ReadLikeTheLoader(exe, version); });

  model::EntryTable saved;
  // Loaded once, outside the timing, so that the saves below are measured alone.
  storage::LoadTableFile(table, saved, ui);
  const std::string target = setup.workDir + "/SAVED.ETF";
  // The bytes are made before the clock runs, so the plain writes are timed without the cost of
  // building them. Only the first entryCount texts go in.
  const std::string image =
      storage::TableFileImage(saved.version.Text(), saved.firstCheatEntry,
                              std::span<const std::string>(saved.texts.data(), saved.entryCount));
  // From the second call on, the target is there already, so nearly all the timed saves replace a
  // file.
  const double save = SecondsPerCall(
      [&] { storage::SaveTableFile(target, storage::ReplacePolicy::kReplaceSilently, saved, ui); });
  const std::string plainTarget = setup.workDir + "/PLAIN.ETF";
  const double plainWrite = SecondsPerCall([&] { WriteLikeTheSaver(plainTarget, image); });

  // The goal is met at exactly twice the plain time or less: 300 us against 160 us passes, since
  // 300 <= 320.
  Figure loadFigure{"LoadFromExe of a DOOM 1.9 executable, per call",
                    Microseconds(load),
                    "open, the same reads (probes and 185 slots) with pread, close",
                    Microseconds(plainRead),
                    Ratio(load, plainRead),
                    "within 2x",
                    load <= 2 * plainRead};
  Figure saveFigure{
      "SaveTableFile of that table (" + std::to_string(image.size()) + " bytes), per call",
      Microseconds(save),
      "unlink, open, one write of the same bytes, close",
      Microseconds(plainWrite),
      Ratio(save, plainWrite),
      "within 2x",
      save <= 2 * plainWrite};
  const std::string replaceTarget = setup.workDir + "/REPLACED.ETF";
  // Puts a file in place so that the first rename, too, replaces one.
  WriteLikeTheSaver(replaceTarget, image);
  const double plainReplace = SecondsPerCall([&] { ReplaceLikeTheSaver(replaceTarget, image); });
  // Sets the save time already measured beside a second reference. With no goal it is for
  // comparison only, and counts as met.
  Figure replaceFigure{saveFigure.measure,
                       Microseconds(save),
                       "the same bytes written beside the old file and renamed over it",
                       Microseconds(plainReplace),
                       Ratio(save, plainReplace),
                       "",
                       true};
  // A call that gave up early could look fast, so a message box from any call so far, loads
  // included, marks the save figure. This must come before the figures are copied into the vector.
  if (ui.messages > 0) saveFigure.value += " (with failures!)";
  std::vector<Figure> figures = {loadFigure, saveFigure, replaceFigure};

  // The same on a file system that keeps files in memory, where a rename writes nothing out.
  char memoryDir[] = "/dev/shm/quill-bench-XXXXXX";
  // mkdtemp writes the name it chose over the X's, so memoryDir has to be a writable array. Where
  // the directory cannot be made, the tmpfs figure is left out and three figures are returned.
  if (mkdtemp(memoryDir) != nullptr) {
    const std::string memoryTarget = std::string(memoryDir) + "/SAVED.ETF";
    const std::string memoryPlain = std::string(memoryDir) + "/PLAIN.ETF";
    const double memorySave = SecondsPerCall([&] {
      storage::SaveTableFile(memoryTarget, storage::ReplacePolicy::kReplaceSilently, saved, ui);
    });
    const double memoryWrite = SecondsPerCall([&] { WriteLikeTheSaver(memoryPlain, image); });
    figures.push_back(Figure{
        "SaveTableFile of that table on tmpfs (/dev/shm), per call", Microseconds(memorySave),
        "unlink, open, one write of the same bytes, close, on tmpfs", Microseconds(memoryWrite),
        Ratio(memorySave, memoryWrite), "within 2x", memorySave <= 2 * memoryWrite});
    // rmdir removes only an empty directory, so both files go first.
    unlink(memoryTarget.c_str());
    unlink(memoryPlain.c_str());
    rmdir(memoryDir);
  }
  return figures;
}

}  // namespace bench
