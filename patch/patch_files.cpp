#include "patch/patch_files.h"

#include "storage/storage_texts.h"

namespace patch {

using platform::FileResult;

PatchFileRead ReadPatchFile(const std::string& fileName, std::string& bytes) {
  platform::File file;
  FileResult result = platform::OpenForReading(fileName, file);
  int64_t length = 0;
  if (result == FileResult::kOk) result = file.Length(length);
  const bool tooLarge = result == FileResult::kOk && length > kPatchSizeLimit;
  if (result == FileResult::kOk && !tooLarge) {
    result = file.Read(static_cast<std::size_t>(length), bytes);
  }
  const FileResult closed = file.Close();
  return {result == FileResult::kOk ? closed : result, tooLarge};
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
