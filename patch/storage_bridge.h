#pragma once

#include <string>
#include <vector>

#include "model/entry_table.h"
#include "model/game_version.h"
#include "storage/storage_ui.h"

// The one place where the patch layer meets the storage operations: their results come
// back as what a patch command needs to know, and every message goes to the ui.
namespace patch {

enum class StorageStep {
  kDone,
  kFailed,  // the reason was shown through the ui
};

// The texts of a DOOM executable, cheats in shown form.
StorageStep LoadExeTexts(const std::string& fileName, model::EntryTable& table,
                         storage::StorageUi& ui);
// The same of an executable that is only read, the base of a patch: it is opened for reading
// alone, so a read-only one serves.
StorageStep LoadBaseExeTexts(const std::string& fileName, model::EntryTable& table,
                             storage::StorageUi& ui);
// An executable (told by its signature, whatever its name) or else an entry table file.
StorageStep LoadExeOrTableTexts(const std::string& fileName, model::EntryTable& table,
                                storage::StorageUi& ui);
// The table into the executable's slots, as S writes it.
StorageStep SaveIntoExe(const std::string& fileName, model::EntryTable& table,
                        storage::StorageUi& ui);
// The table as an entry table file, an existing file replaced without a question.
StorageStep SaveTableTexts(const std::string& fileName, model::EntryTable& table,
                           storage::StorageUi& ui);

// What the table gives each entry of the target version (cheats shown, empty for none), as a
// save into an executable of that version pairs them.
std::vector<std::string> TextsForVersion(const model::EntryTable& table,
                                         const model::GameVersion& target);

}  // namespace patch
