#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file_services.h"
#include "platform/whole_file.h"

namespace patch {

// Real patches are well under 1 MiB; a larger file than this is refused before it is read,
// so that a huge file never fills the memory.
inline constexpr int64_t kPatchSizeLimit = int64_t{64} << 20;
inline constexpr std::string_view kPatchTooLargeText =
    "the file is larger than 64 MiB, too large for a patch";

// tooLarge: larger than kPatchSizeLimit, so not read.
using PatchFileRead = platform::WholeFileRead;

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
// The same for a file read whole that could not be read, one too large said in tooLargeText
// (a patch's, a catalog's, a glyph sheet's own words).
PatchFileFailure DescribeReadFailure(const platform::WholeFileRead& read,
                                     std::string_view tooLargeText);
// DescribeReadFailure for a patch.
PatchFileFailure DescribePatchReadFailure(const PatchFileRead& read);

}  // namespace patch
