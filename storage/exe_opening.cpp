/*
 * Opens executables and sorts the attempt into the four ExeOpening results, which loads and saves
 * share. OpenAndIdentifyExe checks that the file exists, opens it with the access asked for and
 * hands its bytes to IdentifyExe. With kOpen the file stays open for the caller to use and close.
 */
#include "storage/exe_opening.h"

#include "model/identify_version.h"
#include "storage/file_byte_source.h"
#include "storage/file_exists.h"

namespace storage {
using platform::FileResult;

OpenedExe IdentifyExe(model::ByteSource& bytes) {
  const model::Identification identification = model::IdentifyVersion(bytes);
  if (identification.readFailed) return {ExeOpening::kFileFailed};
  if (!identification.version) return {ExeOpening::kNotRecognised};
  return {ExeOpening::kOpen, *identification.version};
}

OpenedExe OpenAndIdentifyExe(const std::string& fileName, platform::File& file, ExeAccess access) {
  // Tested first to tell two cases apart: a file that cannot be read gives kCannotOpen, while a
  // readable one that refuses write access gives kFileFailed.
  if (!FileExists(fileName)) return {ExeOpening::kCannotOpen};
  const FileResult result = access == ExeAccess::kReadOnly
                                ? platform::OpenForReading(fileName, file)
                                : platform::OpenForReadWrite(fileName, file);
  if (result != FileResult::kOk) {
    return {ExeOpening::kFileFailed};
  }
  FileByteSource source(file);
  const OpenedExe opened = IdentifyExe(source);
  // An unknown version ends the work with this file, so it is closed here; a failing close then
  // outranks kNotRecognised. After kFileFailed the close is left to the caller.
  if (opened.opening == ExeOpening::kNotRecognised && file.Close() != FileResult::kOk) {
    return {ExeOpening::kFileFailed};
  }
  return opened;
}

bool HoldsExeSignature(const std::string& fileName) {
  platform::File file;
  if (platform::OpenForReading(fileName, file) != FileResult::kOk) return false;
  FileByteSource source(file);
  const bool found = model::IdentifyVersion(source).version.has_value();
  file.Close();
  return found;
}

// Anything but kCannotOpen becomes kNotRecognised, so callers must deal with kOpen and kFileFailed
// beforehand.
StorageOutcome UnopenedOutcome(ExeOpening opening) {
  return opening == ExeOpening::kCannotOpen ? StorageOutcome::kCannotOpen
                                            : StorageOutcome::kNotRecognised;
}

}  // namespace storage
