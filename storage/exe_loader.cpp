/*
 * Fills the entry table from an executable, given as a file name or as bytes already open. Both
 * ways identify the version first, then read the slots in ReadEntries and finish in Loaded or
 * Fail. An ExeLoad serves one load, since it copies the paste buffer when constructed and puts it
 * back at the end. An unknown version or a file that cannot be opened leaves before the table is
 * touched, with no message shown.
 */
#include "storage/exe_loader.h"

#include "model/cheat_codec.h"
#include "model/entry_layout.h"
#include "platform/file_services.h"
#include "storage/exe_opening.h"
#include "storage/file_byte_source.h"
#include "storage/outcome_reports.h"
#include "storage/storage_texts.h"

namespace storage {
namespace {

using platform::FileResult;

class ExeLoad {
 public:
  ExeLoad(model::EntryTable& table, StorageUi& ui)
      : table_(table), ui_(ui), pasteBuffer_(table.PasteBuffer()) {}

  StorageOutcome FromFile(const std::string& fileName, ExeAccess access) {
    const OpenedExe opened = OpenAndIdentifyExe(fileName, file_, access);
    if (opened.opening == ExeOpening::kFileFailed) return Fail();
    if (opened.opening != ExeOpening::kOpen) return UnopenedOutcome(opened.opening);
    FileByteSource source(file_);
    if (!ReadEntries(source, opened.version)) return Fail();
    // A failed close fails the whole load, although the table already holds every text by then.
    if (file_.Close() != FileResult::kOk) return Fail();
    return Loaded();
  }

  StorageOutcome FromBytes(model::ByteSource& bytes) {
    const OpenedExe identified = IdentifyExe(bytes);
    if (identified.opening == ExeOpening::kFileFailed) return Fail();
    if (identified.opening != ExeOpening::kOpen) return UnopenedOutcome(identified.opening);
    if (!ReadEntries(bytes, identified.version)) return Fail();
    return Loaded();
  }

 private:
  // The table takes the version and the text of every slot; false when a read failed.
  bool ReadEntries(model::ByteSource& bytes, const model::GameVersion& version) {
    // The table changes from here on, before the first slot is read, so a failed read leaves the
    // new version with only part of its texts.
    table_.version = model::TableVersion(version.name);
    table_.entryCount = version.EntryCount();
    table_.firstCheatEntry = version.firstCheatEntry;
    ui_.ShowBusy(std::string(kLoadingFromExeText));
    busyShowing_ = true;
    // lastEntry is itself an entry, so a lastEntry of 9 means ten reads, 0 to 9.
    for (int n = 0; n <= version.lastEntry; ++n) {
      const model::EntrySlot slot = *model::EntryRange(version, n);
      std::string slotBytes;
      if (!bytes.ReadAt(slot.first, static_cast<std::size_t>(slot.Length()), slotBytes)) {
        return false;
      }
      table_.texts[n] =
          n >= version.firstCheatEntry ? model::DecodeCheatText(slotBytes) : slotBytes;
    }
    return true;
  }

  StorageOutcome Loaded() {
    ui_.HideBusy();
    busyShowing_ = false;
    table_.changed = false;
    table_.PasteBuffer() = pasteBuffer_;
    return StorageOutcome::kLoaded;
  }

  // What was done before the failure stays; the paste buffer goes to the number in effect now.
  StorageOutcome Fail() {
    // Identification can fail before the box was ever shown, and hiding it then would restore a
    // screen area that this load had not saved.
    if (busyShowing_) ui_.HideBusy();
    busyShowing_ = false;
    ui_.MessageBox(std::string(kLoadErrorTitle), std::string(kLoadFailedText));
    file_.Close();
    table_.PasteBuffer() = pasteBuffer_;
    return StorageOutcome::kFailedAndReported;
  }

  model::EntryTable& table_;
  StorageUi& ui_;
  // Copied before ReadEntries changes the version and entry count, because the table's own buffer
  // is reached through a number that depends on them.
  const std::string pasteBuffer_;
  platform::File file_;
  bool busyShowing_ = false;
};

}  // namespace

StorageOutcome LoadFromExe(const std::string& fileName, model::EntryTable& table, StorageUi& ui,
                           ExeAccess access) {
  return ExeLoad(table, ui).FromFile(fileName, access);
}

StorageOutcome LoadFromExeBytes(model::ByteSource& bytes, model::EntryTable& table, StorageUi& ui) {
  return ExeLoad(table, ui).FromBytes(bytes);
}

bool ReportLoadFromExe(StorageOutcome outcome, StorageUi& ui) {
  return ReportLeftToCaller(outcome, kLoadErrorTitle, kNotAnExecutableText, ui);
}

}  // namespace storage
