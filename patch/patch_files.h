#pragma once

#include <string>
#include <string_view>

#include "platform/file_services.h"

namespace patch {

// The whole patch file. A patch is only read, so a read-only one is fine.
platform::FileResult ReadPatchFile(const std::string& fileName, std::string& bytes);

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

}  // namespace patch
