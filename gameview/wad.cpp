/*
 * Parses a WAD's bytes into lumps that own their data, and looks lumps up by name across a stack
 * of WADs. ReadWad checks the header, then the directory's extent, then each entry, so that no
 * read goes ahead of the check it depends on. The first failure fills the error and drops whatever
 * was parsed. Find walks backwards, which lets WADs added later override earlier ones.
 */
#include "gameview/wad.h"

#include <cstdint>

#include "gameview/wad_bytes.h"

namespace gameview {
namespace {

constexpr std::int64_t kHeaderSize = 12;
constexpr std::int64_t kDirectoryEntrySize = 16;
constexpr std::size_t kNameSize = 8;

// The name as the game compares it: the 8 bytes up to the first NUL.
std::string LumpName(std::string_view bytes, std::size_t at) {
  // A name that uses all 8 bytes has no NUL and is kept whole.
  std::string name(bytes.substr(at, kNameSize));
  if (const std::size_t nul = name.find('\0'); nul != std::string::npos) name.resize(nul);
  return name;
}

std::string LumpLabel(std::int64_t index, const std::string& name) {
  return "lump " + std::to_string(index) + " (" + ShownName(name) + ")";
}

}  // namespace

std::optional<Wad> ReadWad(std::string_view bytes, WadError& error) {
  const auto size = static_cast<std::int64_t>(bytes.size());
  if (size < kHeaderSize) {
    error.text = "the file is " + std::to_string(size) + " bytes long, too short for a WAD's " +
                 std::to_string(kHeaderSize) + "-byte header";
    return std::nullopt;
  }
  const std::string_view magic = bytes.substr(0, 4);
  if (magic != "IWAD" && magic != "PWAD") {
    error.text = "the file does not start with IWAD or PWAD: no WAD";
    return std::nullopt;
  }
  const std::int64_t count = LittleInt32(bytes, 4);
  const std::int64_t directory = LittleInt32(bytes, 8);
  if (count < 0) {
    error.text = "the header gives a negative lump count (" + std::to_string(count) + ")";
    return std::nullopt;
  }
  if (directory < 0) {
    error.text = "the header gives a negative directory offset (" + std::to_string(directory) + ")";
    return std::nullopt;
  }
  // Both are at most 2^31, so the directory's end cannot overflow 64 bits; the count is
  // refused before anything is allocated for it.
  const std::int64_t directoryEnd = directory + count * kDirectoryEntrySize;
  // Two lumps at offset 100 end at 132, so a file of 132 bytes passes and one of 131 is refused.
  // Passing this lets the loop below read every entry without further checks.
  if (directoryEnd > size) {
    error.text = "the directory of " + std::to_string(count) + " lumps at offset " +
                 std::to_string(directory) + " runs past the end of the file (" +
                 std::to_string(size) + " bytes)";
    return std::nullopt;
  }

  Wad wad;
  wad.iwad = magic == "IWAD";
  wad.lumps.reserve(static_cast<std::size_t>(count));
  for (std::int64_t i = 0; i < count; ++i) {
    // An entry holds the offset at 0, the length at 4 and the name at 8. With the directory at
    // 100, entry 2 starts at 132.
    const auto entry = static_cast<std::size_t>(directory + i * kDirectoryEntrySize);
    const std::int64_t offset = LittleInt32(bytes, entry);
    const std::int64_t length = LittleInt32(bytes, entry + 4);
    std::string name = LumpName(bytes, entry + 8);
    if (offset < 0) {
      error.text = LumpLabel(i, name) + " has a negative offset (" + std::to_string(offset) + ")";
      return std::nullopt;
    }
    if (length < 0) {
      error.text = LumpLabel(i, name) + " has a negative size (" + std::to_string(length) + ")";
      return std::nullopt;
    }
    // Neither term is negative by now and both are 64-bit, so the sum cannot wrap. An empty lump
    // placed exactly at the file's end passes.
    if (offset + length > size) {
      error.text = LumpLabel(i, name) + " of " + std::to_string(length) + " bytes at offset " +
                   std::to_string(offset) + " runs past the end of the file (" +
                   std::to_string(size) + " bytes)";
      return std::nullopt;
    }
    wad.lumps.push_back(
        {std::move(name), std::string(bytes.substr(static_cast<std::size_t>(offset),
                                                   static_cast<std::size_t>(length)))});
  }
  return wad;
}

void WadStack::Add(Wad wad) {
  wads_.push_back(std::move(wad));
}

const std::string* WadStack::Find(std::string_view name) const {
  for (auto wad = wads_.rbegin(); wad != wads_.rend(); ++wad) {
    for (auto lump = wad->lumps.rbegin(); lump != wad->lumps.rend(); ++lump) {
      // The pointer leads into the stack's own copy of the lump, so it must not outlive the stack.
      if (SameLumpName(lump->name, name)) return &lump->bytes;
    }
  }
  return nullptr;
}

}  // namespace gameview
