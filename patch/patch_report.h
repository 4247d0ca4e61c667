#pragma once

#include <string>
#include <vector>

#include "patch/patch_import.h"
#include "patch/patch_writer.h"

namespace patch {

// The report of an export, one line each (no line end): every entry left out and every
// warning with its reason, then the summary.
std::vector<std::string> ExportReportLines(const PatchExport& result);

// The report of an import of the patch file patchName: each case-ignoring match, refusal and
// unmatched piece as "patchName:line: ...", then each note of what a port does not read
// (port_reading.h), then the summary.
std::vector<std::string> ImportReportLines(const PatchImport& result, const std::string& patchName,
                                           const std::vector<model::LineNote>& unread = {});

// True when every changed entry was carried over: nothing left out or refused.
inline bool EverythingCarried(const PatchExport& result) {
  return result.leftOut.empty();
}
inline bool EverythingCarried(const PatchImport& result) {
  return result.refused.empty();
}

}  // namespace patch
