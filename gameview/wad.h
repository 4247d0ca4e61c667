#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gameview {

// One lump of a WAD: its name (up to 8 characters, upper case as stored, NULs cut) and bytes.
struct WadLump {
  std::string name;
  std::string bytes;
};

// A WAD file read from its bytes: "IWAD" or "PWAD", its lumps in directory order.
struct Wad {
  bool iwad = false;
  std::vector<WadLump> lumps;
};

// What a failed read says, naming the lump where one is at fault ("lump 12 (STCFN065) runs
// past the end of the file"), or the header / directory.
struct WadError {
  std::string text;
};

// Reads a WAD from its bytes; every offset and size is checked against them. Gives the error
// instead for bytes that are no WAD or are damaged.
std::optional<Wad> ReadWad(std::string_view bytes, WadError& error);

// An IWAD followed by PWADs whose lumps override it: a name is looked up from the last WAD
// to the first, and within one WAD from its last lump to its first, as the game does.
class WadStack {
 public:
  void Add(Wad wad);
  // The bytes of the lump of that name (case-insensitive), or nullptr.
  const std::string* Find(std::string_view name) const;
  bool Empty() const { return wads_.empty(); }
  // Every WAD, in the order added.
  const std::vector<Wad>& Wads() const { return wads_; }

 private:
  std::vector<Wad> wads_;
};

}  // namespace gameview
