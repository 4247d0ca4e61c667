#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// What every fuzz target shares: a directory for its files, the read watch, and the ending of
// a run when a check fails.
namespace fuzz {

// Sets the read watch up; every target calls it from LLVMFuzzerInitialize.
void Prepare();

// A directory of this process, removed when it ends normally.
const std::string& WorkDir();

inline std::string_view Bytes(const uint8_t* data, std::size_t size) {
  return std::string_view(reinterpret_cast<const char*>(data), size);
}

// A failed check ends the run as a crash would, so that libFuzzer keeps the input.
void Expect(const std::string& problem);

}  // namespace fuzz
