/*
 * Reads and writes whole patch files and turns a failed result into a title and a text. A patch
 * read failure passes through DescribeReadFailure, which answers excess size itself and leaves the
 * other failures to DescribePatchFileFailure.
 */
#include "patch/patch_files.h"

#include "platform/whole_file.h"
#include "storage/storage_texts.h"

namespace patch {

using platform::FileResult;

PatchFileRead ReadPatchFile(const std::string& fileName, std::string& bytes) {
  return platform::ReadWholeFile(fileName, kPatchSizeLimit, bytes);
}

FileResult WritePatchFile(const std::string& fileName, std::string_view bytes) {
  return platform::WriteWholeFile(fileName, bytes);
}

PatchFileFailure DescribePatchFileFailure(FileResult result, bool reading) {
  // Call this only after a failure: any result but these four, success included, gets the general
  // failure text.
  const bool notOpened =
      result == FileResult::kFileNotFound || result == FileResult::kPathNotFound ||
      result == FileResult::kAccessDenied || result == FileResult::kTooManyOpenFiles;
  return {reading ? storage::kLoadErrorTitle : storage::kSaveErrorTitle,
          notOpened ? storage::kCannotOpenText
                    : (reading ? storage::kLoadFailedText : storage::kSaveFailedText)};
}

// The result may view tooLargeText itself, so that text must outlive it.
PatchFileFailure DescribeReadFailure(const platform::WholeFileRead& read,
                                     std::string_view tooLargeText) {
  if (read.tooLarge) return {storage::kLoadErrorTitle, tooLargeText};
  return DescribePatchFileFailure(read.result, true);
}

PatchFileFailure DescribePatchReadFailure(const PatchFileRead& read) {
  return DescribeReadFailure(read, kPatchTooLargeText);
}

}  // namespace patch
