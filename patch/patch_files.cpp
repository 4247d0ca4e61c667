#include "patch/patch_files.h"

#include "platform/whole_file.h"
#include "storage/storage_texts.h"

namespace patch {

using platform::FileResult;

PatchFileRead ReadPatchFile(const std::string& fileName, std::string& bytes) {
  const platform::WholeFileRead read = platform::ReadWholeFile(fileName, kPatchSizeLimit, bytes);
  return {read.result, read.tooLarge};
}

FileResult WritePatchFile(const std::string& fileName, std::string_view bytes) {
  platform::File file;
  std::string temporaryName;
  FileResult result = platform::CreateFileBeside(fileName, file, temporaryName);
  if (result == FileResult::kOk) result = file.Write(bytes);
  const FileResult closed = file.Close();
  if (result == FileResult::kOk) result = closed;
  if (result == FileResult::kOk) result = platform::ReplaceFile(temporaryName, fileName);
  if (result != FileResult::kOk && !temporaryName.empty()) platform::DeleteFile(temporaryName);
  return result;
}

PatchFileFailure DescribePatchFileFailure(FileResult result, bool reading) {
  const bool notOpened =
      result == FileResult::kFileNotFound || result == FileResult::kPathNotFound ||
      result == FileResult::kAccessDenied || result == FileResult::kTooManyOpenFiles;
  return {reading ? storage::kLoadErrorTitle : storage::kSaveErrorTitle,
          notOpened ? storage::kCannotOpenText
                    : (reading ? storage::kLoadFailedText : storage::kSaveFailedText)};
}

PatchFileFailure DescribePatchReadFailure(const PatchFileRead& read) {
  if (read.tooLarge) return {storage::kLoadErrorTitle, kPatchTooLargeText};
  return DescribePatchFileFailure(read.result, true);
}

}  // namespace patch
