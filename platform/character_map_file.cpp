/*
 * Turns a name given by the user into a character map, trying the built-in maps before the file
 * system, so a file that shares a built-in map's name is reached only by another spelling, such as
 * one with a directory. One function returns a map by value; the other builds on it and returns a
 * pointer that stays valid for the rest of the run.
 */
#include "platform/character_map_file.h"

#include <deque>

#include "platform/path_parts.h"
#include "platform/whole_file.h"

namespace platform {
namespace {

using model::CharacterMap;

// A mapping file is a few kilobytes; anything far larger is not one.
constexpr int64_t kLargestMappingFile = 1 << 20;

}  // namespace

std::optional<CharacterMap> CharacterMapNamed(const std::string& nameOrFile, std::string& error) {
  if (const CharacterMap* builtIn = CharacterMap::BuiltIn(nameOrFile)) return *builtIn;
  std::string bytes;
  const WholeFileRead read = ReadWholeFile(nameOrFile, kLargestMappingFile, bytes);
  // Tested before Ok() so that an oversized file gets its own message instead of the general read
  // error.
  if (read.tooLarge) {
    error = nameOrFile + " is larger than 1 MiB, too large for a character map";
    return std::nullopt;
  }
  if (!read.Ok()) {
    std::string names;
    for (const std::string& name : CharacterMap::BuiltInNames()) {
      names += (names.empty() ? "" : ", ") + name;
    }
    // A missing file or path may be a mistyped map name, so that message lists the built-in names;
    // any other failure shows the result's number.
    error = read.result == FileResult::kFileNotFound || read.result == FileResult::kPathNotFound
                ? "no character map " + nameOrFile + ": no built-in map has that name (" + names +
                      ") and no file either"
                : "cannot read the character map " + nameOrFile + " (error " +
                      std::to_string(ResultCode(read.result)) + ")";
    return std::nullopt;
  }
  std::string fault;
  std::optional<CharacterMap> map =
      CharacterMap::FromMappingFile(SplitPath(nameOrFile).Name(), bytes, fault);
  if (!map) error = "the character map " + nameOrFile + " is not a mapping file: " + fault;
  return map;
}

const CharacterMap* KeptCharacterMap(const std::string& nameOrFile, std::string& error) {
  if (const CharacterMap* builtIn = CharacterMap::BuiltIn(nameOrFile)) return builtIn;
  // A deque's push_back leaves its existing elements where they are, so pointers handed out
  // earlier stay valid; a vector could move them. Naming the same file twice stores two maps.
  static std::deque<CharacterMap> kept;
  std::optional<CharacterMap> map = CharacterMapNamed(nameOrFile, error);
  if (!map) return nullptr;
  kept.push_back(std::move(*map));
  return &kept.back();
}

}  // namespace platform
