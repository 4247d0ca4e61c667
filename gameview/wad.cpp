/*
 * Turns a WAD's bytes into a checked list of lumps and finds lumps by name across several WADs.
 * The header is checked first, and its count and offset then say which bytes hold the directory; a
 * caller can run both steps in one call or fetch the two pieces itself. A refusal returns none
 * with the reason in the error. Reading the directory touches no lump's bytes, and the sorted name
 * index is brought up to date with each WAD added.
 */
#include "gameview/wad.h"

#include <algorithm>
#include <iterator>

#include "gameview/wad_bytes.h"

namespace gameview {
namespace {

constexpr std::size_t kNameSize = 8;

// The name as the game compares it: the 8 bytes up to the first NUL.
std::string LumpName(std::string_view bytes, std::size_t at) {
  // A name that fills all 8 bytes has no NUL and stays whole, as STCFN065 does; one stored as
  // MAP01 and three NULs comes out as 5 characters.
  std::string name(bytes.substr(at, kNameSize));
  if (const std::size_t nul = name.find('\0'); nul != std::string::npos) name.resize(nul);
  return name;
}

std::string LumpLabel(std::int64_t index, const std::string& name) {
  return "lump " + std::to_string(index) + " (" + ShownName(name) + ")";
}

// A whole WAD file held in memory, each lump a view of it.
class HeldWadBytes final : public WadBytes {
 public:
  explicit HeldWadBytes(std::string_view bytes) : bytes_(bytes) {}
  std::optional<std::string_view> Read(std::int64_t offset, std::int64_t size) const override {
    return std::string_view(bytes_).substr(static_cast<std::size_t>(offset),
                                           static_cast<std::size_t>(size));
  }

 private:
  // The views handed out point into this copy, so they last only as long as this object.
  std::string bytes_;
};

}  // namespace

std::optional<std::string_view> Wad::BytesOf(const WadLump& lump) const {
  // An empty lump is there but has no bytes, which is not the same as none; no read is made for
  // it.
  if (lump.size == 0) return std::string_view();
  return bytes ? bytes->Read(lump.offset, lump.size) : std::nullopt;
}

std::optional<WadHeader> ReadWadHeader(std::string_view headerBytes, std::int64_t fileSize,
                                       WadError& error) {
  // Both sizes matter: the reads below go up to byte 11 of the bytes handed in, whatever the
  // file's size says.
  if (fileSize < kWadHeaderSize || static_cast<std::int64_t>(headerBytes.size()) < kWadHeaderSize) {
    error.text = "the file is " + std::to_string(fileSize) + " bytes long, too short for a WAD's " +
                 std::to_string(kWadHeaderSize) + "-byte header";
    return std::nullopt;
  }
  const std::string_view magic = headerBytes.substr(0, 4);
  if (magic != "IWAD" && magic != "PWAD") {
    error.text = "the file does not start with IWAD or PWAD: no WAD";
    return std::nullopt;
  }
  WadHeader header;
  header.iwad = magic == "IWAD";
  // Read as signed, so a stored FF FF FF FF arrives as -1 and is refused below.
  header.lumpCount = LittleInt32(headerBytes, 4);
  header.directoryOffset = LittleInt32(headerBytes, 8);
  if (header.lumpCount < 0) {
    error.text =
        "the header gives a negative lump count (" + std::to_string(header.lumpCount) + ")";
    return std::nullopt;
  }
  if (header.directoryOffset < 0) {
    error.text = "the header gives a negative directory offset (" +
                 std::to_string(header.directoryOffset) + ")";
    return std::nullopt;
  }
  // Both are at most 2^31, so the directory's end cannot overflow 64 bits; the count is
  // refused before anything is allocated or read for it.
  if (header.directoryOffset + header.DirectorySize() > fileSize) {
    error.text = "the directory of " + std::to_string(header.lumpCount) + " lumps at offset " +
                 std::to_string(header.directoryOffset) + " runs past the end of the file (" +
                 std::to_string(fileSize) + " bytes)";
    return std::nullopt;
  }
  return header;
}

std::optional<Wad> ReadWadDirectory(const WadHeader& header, std::string_view directoryBytes,
                                    std::int64_t fileSize, std::shared_ptr<const WadBytes> bytes,
                                    WadError& error) {
  if (static_cast<std::int64_t>(directoryBytes.size()) < header.DirectorySize()) {
    error.text = "the directory of " + std::to_string(header.lumpCount) + " lumps is " +
                 std::to_string(directoryBytes.size()) + " bytes long, not " +
                 std::to_string(header.DirectorySize());
    return std::nullopt;
  }
  Wad wad;
  wad.iwad = header.iwad;
  wad.bytes = std::move(bytes);
  // The header must be one ReadWadHeader passed: a negative count would slip past the size check
  // above and turn into a huge reservation here.
  wad.lumps.reserve(static_cast<std::size_t>(header.lumpCount));
  for (std::int64_t i = 0; i < header.lumpCount; ++i) {
    const auto entry = static_cast<std::size_t>(i * kWadDirectoryEntrySize);
    // An entry is 4 bytes of offset, 4 of size and 8 of name, so lump 2 starts at byte 32 and its
    // name at 40.
    WadLump lump{LumpName(directoryBytes, entry + 8), LittleInt32(directoryBytes, entry),
                 LittleInt32(directoryBytes, entry + 4)};
    // This has to come before the end check, which an offset of -10 with a size of 20 would pass.
    if (lump.offset < 0) {
      error.text =
          LumpLabel(i, lump.name) + " has a negative offset (" + std::to_string(lump.offset) + ")";
      return std::nullopt;
    }
    if (lump.size < 0) {
      error.text =
          LumpLabel(i, lump.name) + " has a negative size (" + std::to_string(lump.size) + ")";
      return std::nullopt;
    }
    // Two 32-bit values added in 64 bits cannot overflow; a lump ending exactly at the file's end
    // is accepted.
    if (lump.offset + lump.size > fileSize) {
      error.text = LumpLabel(i, lump.name) + " of " + std::to_string(lump.size) +
                   " bytes at offset " + std::to_string(lump.offset) +
                   " runs past the end of the file (" + std::to_string(fileSize) + " bytes)";
      return std::nullopt;
    }
    wad.lumps.push_back(std::move(lump));
  }
  return wad;
}

std::optional<Wad> ReadWad(std::string_view bytes, WadError& error) {
  const auto size = static_cast<std::int64_t>(bytes.size());
  const std::optional<WadHeader> header =
      ReadWadHeader(bytes.substr(0, kWadHeaderSize), size, error);
  if (!header) return std::nullopt;
  const std::string_view directory =
      bytes.substr(static_cast<std::size_t>(header->directoryOffset),
                   static_cast<std::size_t>(header->DirectorySize()));
  return ReadWadDirectory(*header, directory, size, std::make_shared<HeldWadBytes>(bytes), error);
}

void WadStack::Add(Wad wad) {
  const std::uint32_t wadIndex = static_cast<std::uint32_t>(wads_.size());
  // The entries before this point are already sorted; those appended from here on are not yet.
  const std::ptrdiff_t earlier = static_cast<std::ptrdiff_t>(byName_.size());
  for (std::size_t lump = 0; lump < wad.lumps.size(); ++lump) {
    byName_.push_back(
        NamedLump{LumpNameKey(wad.lumps[lump].name), wadIndex, static_cast<std::uint32_t>(lump)});
  }
  wads_.push_back(std::move(wad));
  // Stable both: among lumps of one name the order of the WADs and of their directories stays,
  // so the last of them is the one found.
  const auto byKey = [](const NamedLump& a, const NamedLump& b) { return a.key < b.key; };
  std::stable_sort(byName_.begin() + earlier, byName_.end(), byKey);
  std::inplace_merge(byName_.begin(), byName_.begin() + earlier, byName_.end(), byKey);
}

std::optional<std::string_view> WadStack::Find(std::string_view name) const {
  // A NUL packs as zero, so without this test AB followed by a NUL would get the key of plain AB.
  if (name.substr(0, 8).find('\0') != std::string_view::npos) return std::nullopt;  // no lump's
  const std::uint64_t key = LumpNameKey(name);
  // The search lands just past the last entry with this key, so the one before it wins: among keys
  // A, B, B, C a search for B lands on C and steps back to the second B.
  const auto after = std::upper_bound(
      byName_.begin(), byName_.end(), key,
      [](std::uint64_t wanted, const NamedLump& lump) { return wanted < lump.key; });
  if (after == byName_.begin() || std::prev(after)->key != key) return std::nullopt;
  const Wad& wad = wads_[std::prev(after)->wad];
  // When this lump cannot be read the result is none; an earlier WAD's lump of the same name is
  // not tried.
  return wad.BytesOf(wad.lumps[std::prev(after)->lump]);
}

}  // namespace gameview
