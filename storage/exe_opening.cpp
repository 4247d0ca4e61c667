#include "storage/exe_opening.h"

#include "model/identify_version.h"
#include "storage/file_byte_source.h"
#include "storage/file_exists.h"

namespace storage {

using platform::FileResult;

OpenedExe OpenAndIdentifyExe(const std::string& fileName, platform::File& file) {
  if (!FileExists(fileName)) return {ExeOpening::kCannotOpen};
  if (platform::OpenForReadWrite(fileName, file) != FileResult::kOk) {
    return {ExeOpening::kFileFailed};
  }
  FileByteSource source(file);
  const model::Identification identification = model::IdentifyVersion(source);
  if (identification.readFailed) return {ExeOpening::kFileFailed};
  if (!identification.version) {
    if (file.Close() != FileResult::kOk) return {ExeOpening::kFileFailed};
    return {ExeOpening::kNotRecognised};
  }
  return {ExeOpening::kOpen, *identification.version};
}

StorageOutcome UnopenedOutcome(ExeOpening opening) {
  return opening == ExeOpening::kCannotOpen ? StorageOutcome::kCannotOpen
                                            : StorageOutcome::kNotRecognised;
}

}  // namespace storage
