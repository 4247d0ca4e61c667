#pragma once

#include <string>

#include "model/byte_source.h"
#include "model/game_version.h"
#include "platform/file_services.h"
#include "storage/storage_outcome.h"

namespace storage {

enum class ExeOpening {
  kOpen,           // the file is open and of a known version
  kCannotOpen,     // FileExists is false; nothing was opened
  kNotRecognised,  // of no known version; the file is closed again
  kFileFailed,     // a file failure, not shown yet; the file may still be open
};

// How an executable is opened. Loads of a table to edit and every save ask for write access
// as well, so a read-only file fails in the same way for both; an executable that is only ever
// read (the base a patch is made against or applied from) is opened for reading alone, so a
// read-only game, one of another user or one on read-only media serves there too.
enum class ExeAccess { kReadWrite, kReadOnly };

struct OpenedExe {
  ExeOpening opening;
  model::GameVersion version{};  // with kOpen only
};

// Identifies the version of an executable's bytes, open already: kOpen with the version,
// kNotRecognised, or kFileFailed where a read failed.
OpenedExe IdentifyExe(model::ByteSource& bytes);

// Opens an existing executable as access says and identifies its version.
OpenedExe OpenAndIdentifyExe(const std::string& fileName, platform::File& file,
                             ExeAccess access = ExeAccess::kReadWrite);

// Whether the file holds the signature of a known version. It is opened only for reading, so
// a read-only executable is told apart as well, and closed again; a file that cannot be read
// holds none.
bool HoldsExeSignature(const std::string& fileName);

// The outcome of an operation that ends with kCannotOpen or kNotRecognised.
StorageOutcome UnopenedOutcome(ExeOpening opening);

}  // namespace storage
