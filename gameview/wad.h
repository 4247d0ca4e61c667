#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gameview {

inline constexpr std::int64_t kWadHeaderSize = 12;
inline constexpr std::int64_t kWadDirectoryEntrySize = 16;

// One lump of a WAD's directory: its name (up to 8 characters, upper case as stored, NULs cut)
// and where its bytes lie in the file, inside it as the directory was checked.
struct WadLump {
  std::string name;
  std::int64_t offset = 0;
  std::int64_t size = 0;
};

// Where the bytes of a WAD's lumps come from: the file itself, read a lump at a time when the
// lump is first used, so that a WAD's thousands of lumps the game's texts never draw with are
// never read; or bytes already in memory.
class WadBytes {
 public:
  virtual ~WadBytes() = default;
  // The size bytes at offset, which the directory places inside the file; they stay valid
  // while this lives. None when they could not be read.
  virtual std::optional<std::string_view> Read(std::int64_t offset, std::int64_t size) const = 0;
};

// A WAD: "IWAD" or "PWAD", its directory in order, and where its lumps' bytes are read from.
struct Wad {
  bool iwad = false;
  std::vector<WadLump> lumps;
  std::shared_ptr<const WadBytes> bytes;

  // The lump's bytes (one of this WAD's lumps); none when they could not be read.
  std::optional<std::string_view> BytesOf(const WadLump& lump) const;
};

// What a failed read says, naming the lump where one is at fault ("lump 12 (STCFN065) runs
// past the end of the file"), or the header / directory.
struct WadError {
  std::string text;
};

// A WAD's header: its kind and where its directory lies, inside the file.
struct WadHeader {
  bool iwad = false;
  std::int64_t lumpCount = 0;
  std::int64_t directoryOffset = 0;
  std::int64_t DirectorySize() const { return lumpCount * kWadDirectoryEntrySize; }
};

// Reads the header from the file's first bytes (kWadHeaderSize of them, or all of a shorter
// file) and checks it against the file's size.
std::optional<WadHeader> ReadWadHeader(std::string_view headerBytes, std::int64_t fileSize,
                                       WadError& error);

// Reads the directory from its bytes (the header's DirectorySize() of them), checking every
// lump's offset and size against the file's size; the WAD reads its lumps from `bytes`.
std::optional<Wad> ReadWadDirectory(const WadHeader& header, std::string_view directoryBytes,
                                    std::int64_t fileSize, std::shared_ptr<const WadBytes> bytes,
                                    WadError& error);

// Reads a WAD whose whole file is in memory, every offset and size checked as above; the WAD
// keeps a copy of the bytes, and its lumps are views of that. Gives the error instead for
// bytes that are no WAD or are damaged.
std::optional<Wad> ReadWad(std::string_view bytes, WadError& error);

// An IWAD followed by PWADs whose lumps override it: a name finds the last WAD's lump of that
// name, and within one WAD its last lump of that name, as the game's search from the end does.
// The names are kept sorted, so that a look-up in the thousands of an IWAD's lumps is a binary
// search.
class WadStack {
 public:
  void Add(Wad wad);
  // The bytes of the lump of that name (case-insensitive); none when no WAD holds it or its
  // bytes could not be read (the reader of the file then knows).
  std::optional<std::string_view> Find(std::string_view name) const;
  bool Empty() const { return wads_.empty(); }
  // Every WAD, in the order added.
  const std::vector<Wad>& Wads() const { return wads_; }

 private:
  struct NamedLump {
    std::uint64_t key;  // the upper-cased name, packed
    std::uint32_t wad;
    std::uint32_t lump;
  };
  std::vector<Wad> wads_;
  // Every lump of every WAD by name, and for one name in the order added.
  std::vector<NamedLump> byName_;
};

}  // namespace gameview
