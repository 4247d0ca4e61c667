#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file_services.h"

namespace patch {

// Real patches are well under 1 MiB; a larger file than this is refused before it is read,
// so that a huge file never fills the memory.
inline constexpr int64_t kPatchSizeLimit = int64_t{64} << 20;
inline constexpr std::string_view kPatchTooLargeText =
    "the file is larger than 64 MiB, too large for a patch";

struct PatchFileRead {
  platform::FileResult result = platform::FileResult::kOk;
  bool tooLarge = false;  // larger than kPatchSizeLimit, so not read
  bool Ok() const { return result == platform::FileResult::kOk && !tooLarge; }
};

// The whole patch file. A patch is only read, so a read-only one is fine.
PatchFileRead ReadPatchFile(const std::string& fileName, std::string& bytes);

// Writes the patch completely under a temporary name beside fileName and only then puts it
// in the place of an existing file, as every table save does: a failure leaves that file as
// it was, and a read-only file is never replaced.
platform::FileResult WritePatchFile(const std::string& fileName, std::string_view bytes);

// What went wrong with a patch file, as the storage operations say it: the title ("LOAD
// ERROR" for a read, "SAVE ERROR" for a write) and "unable to open file" where the file could
// not be opened or created, otherwise the general failure of a load or save.
struct PatchFileFailure {
  std::string_view title;
  std::string_view text;
};
PatchFileFailure DescribePatchFileFailure(platform::FileResult result, bool reading);
// The same for a patch that could not be read; a file too large has a text of its own.
PatchFileFailure DescribePatchReadFailure(const PatchFileRead& read);

}  // namespace patch
