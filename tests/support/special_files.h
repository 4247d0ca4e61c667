#pragma once

#include <functional>
#include <string>
#include <vector>

namespace support {

// Names that lead to something other than a regular file, each made at a path of its own: a
// FIFO, a bound socket, a character device (a link to /dev/null, which needs no privilege)
// and a directory.
enum class SpecialKind { kFifo, kSocket, kCharacterDevice, kDirectory };

struct SpecialCase {
  SpecialKind kind;
  const char* label;
};
#if defined(_WIN32)
// Windows makes only folders at a path of one's choosing; its devices and pipes have names of
// their own, which the Windows platform tests try.
inline constexpr SpecialCase kSpecialCases[] = {
    {SpecialKind::kDirectory, "directory"},
};
#else
inline constexpr SpecialCase kSpecialCases[] = {
    {SpecialKind::kFifo, "FIFO"},
    {SpecialKind::kSocket, "socket"},
    {SpecialKind::kCharacterDevice, "character device"},
    {SpecialKind::kDirectory, "directory"},
};
#endif

// Makes the special file at path; a failure is reported to GoogleTest.
void MakeSpecialFile(SpecialKind kind, const std::string& path);
// Whether path still leads to the same kind of thing (and, for a FIFO, holds no bytes).
bool StillSpecial(SpecialKind kind, const std::string& path);

// Runs body in a child process and gives back what it returned, or a text saying that it did
// not end within the time (it was killed) or ended without an answer. A call that blocks for
// ever thus fails a test instead of hanging it.
std::string RunInChild(double timeoutSeconds, const std::function<std::string()>& body);

}  // namespace support
