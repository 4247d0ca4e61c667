#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file_services.h"

namespace platform {

// A file read whole, or refused before it is read when it is longer than a limit, so that a
// huge file never fills the memory. It is only read, so a read-only file is fine.
struct WholeFileRead {
  FileResult result = FileResult::kOk;
  bool tooLarge = false;  // longer than the limit, so not read
  bool Ok() const { return result == FileResult::kOk && !tooLarge; }
};

WholeFileRead ReadWholeFile(const std::string& fileName, int64_t sizeLimit, std::string& bytes);

// Writes the bytes completely under a temporary name beside fileName and only then puts them
// in the place of an existing file, as every save does: a failure leaves that file as it
// was (and no temporary file behind), and a read-only file is never replaced.
FileResult WriteWholeFile(const std::string& fileName, std::string_view bytes);

}  // namespace platform
