#include "storage/exe_opening.h"

#include "model/identify_version.h"
#include "storage/file_byte_source.h"
#include "storage/file_exists.h"

namespace storage {
namespace {

using platform::FileResult;

model::Identification Identify(platform::File& file) {
  FileByteSource source(file);
  return model::IdentifyVersion(source);
}

}  // namespace

OpenedExe OpenAndIdentifyExe(const std::string& fileName, platform::File& file, ExeAccess access) {
  if (!FileExists(fileName)) return {ExeOpening::kCannotOpen};
  const FileResult opened = access == ExeAccess::kReadOnly
                                ? platform::OpenForReading(fileName, file)
                                : platform::OpenForReadWrite(fileName, file);
  if (opened != FileResult::kOk) {
    return {ExeOpening::kFileFailed};
  }
  const model::Identification identification = Identify(file);
  if (identification.readFailed) return {ExeOpening::kFileFailed};
  if (!identification.version) {
    if (file.Close() != FileResult::kOk) return {ExeOpening::kFileFailed};
    return {ExeOpening::kNotRecognised};
  }
  return {ExeOpening::kOpen, *identification.version};
}

bool HoldsExeSignature(const std::string& fileName) {
  platform::File file;
  if (platform::OpenForReading(fileName, file) != FileResult::kOk) return false;
  const bool found = Identify(file).version.has_value();
  file.Close();
  return found;
}

StorageOutcome UnopenedOutcome(ExeOpening opening) {
  return opening == ExeOpening::kCannotOpen ? StorageOutcome::kCannotOpen
                                            : StorageOutcome::kNotRecognised;
}

}  // namespace storage
