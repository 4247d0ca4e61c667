/*
 * Finds the compiled terminfo file of a terminal type and turns its bytes into flags, numbers and
 * strings. ReadTerminfoEntry tries the directories in order of precedence, FileText loads a
 * candidate and ParseTerminfoEntry checks its header and sizes before reading the sections. Values
 * are stored by position, so a caller gets the place for a name from CapabilityIndex and must
 * compare it with the size of the vector, since an entry may hold fewer values than that.
 */
#include "platform/posix/terminfo_entry.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

// The index counts within one kind only, so the same number can recur: 28 is bce among the flags
// and smcup among the strings.
struct NamedCapability {
  const char* name;
  CapabilityKind kind;
  int index;
};

// Only the capabilities asked for, at their place in the standard order (term.h).
constexpr NamedCapability kCapabilities[] = {
    {"am", CapabilityKind::kFlag, 1},        {"xenl", CapabilityKind::kFlag, 4},
    {"msgr", CapabilityKind::kFlag, 14},     {"ccc", CapabilityKind::kFlag, 27},
    {"bce", CapabilityKind::kFlag, 28},      {"cols", CapabilityKind::kNumber, 0},
    {"lines", CapabilityKind::kNumber, 2},   {"colors", CapabilityKind::kNumber, 13},
    {"bel", CapabilityKind::kString, 1},     {"cr", CapabilityKind::kString, 2},
    {"clear", CapabilityKind::kString, 5},   {"hpa", CapabilityKind::kString, 8},
    {"cup", CapabilityKind::kString, 10},    {"civis", CapabilityKind::kString, 13},
    {"cub1", CapabilityKind::kString, 14},   {"cnorm", CapabilityKind::kString, 16},
    {"cuf1", CapabilityKind::kString, 17},   {"smacs", CapabilityKind::kString, 25},
    {"blink", CapabilityKind::kString, 26},  {"bold", CapabilityKind::kString, 27},
    {"smcup", CapabilityKind::kString, 28},  {"rev", CapabilityKind::kString, 34},
    {"ech", CapabilityKind::kString, 37},    {"rmacs", CapabilityKind::kString, 38},
    {"sgr0", CapabilityKind::kString, 39},   {"rmcup", CapabilityKind::kString, 40},
    {"kbs", CapabilityKind::kString, 55},    {"kdch1", CapabilityKind::kString, 59},
    {"kcud1", CapabilityKind::kString, 61},  {"kf1", CapabilityKind::kString, 66},
    {"kf2", CapabilityKind::kString, 68},    {"kf3", CapabilityKind::kString, 69},
    {"kf4", CapabilityKind::kString, 70},    {"kf5", CapabilityKind::kString, 71},
    {"kf6", CapabilityKind::kString, 72},    {"kf7", CapabilityKind::kString, 73},
    {"kf8", CapabilityKind::kString, 74},    {"khome", CapabilityKind::kString, 76},
    {"kich1", CapabilityKind::kString, 77},  {"kcub1", CapabilityKind::kString, 79},
    {"knp", CapabilityKind::kString, 81},    {"kpp", CapabilityKind::kString, 82},
    {"kcuf1", CapabilityKind::kString, 83},  {"kcuu1", CapabilityKind::kString, 87},
    {"rmkx", CapabilityKind::kString, 88},   {"smkx", CapabilityKind::kString, 89},
    {"cub", CapabilityKind::kString, 111},   {"cuf", CapabilityKind::kString, 112},
    {"acsc", CapabilityKind::kString, 146},  {"enacs", CapabilityKind::kString, 155},
    {"kend", CapabilityKind::kString, 164},  {"kent", CapabilityKind::kString, 165},
    {"kf25", CapabilityKind::kString, 230},  {"op", CapabilityKind::kString, 297},
    {"oc", CapabilityKind::kString, 298},    {"initc", CapabilityKind::kString, 299},
    {"setaf", CapabilityKind::kString, 359}, {"setab", CapabilityKind::kString, 360},
};

// The first two bytes of a file, in octal; they also decide whether its numbers take two bytes
// (this one) or four (the next).
constexpr int kLegacyMagic = 0432;
constexpr int kWideNumbersMagic = 01036;
// Six two-byte values: the magic number and five section sizes.
constexpr std::size_t kHeaderBytes = 12;

// The caller makes sure that both bytes exist. The unsigned casts keep a high byte from spreading
// its sign over the other, and the last cast restores the sign of the whole: FF FF gives -1.
int LittleShort(std::string_view bytes, std::size_t at) {
  const auto low = static_cast<unsigned char>(bytes[at]);
  const auto high = static_cast<unsigned char>(bytes[at + 1]);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

// Goes from the highest byte down, so 00 01 00 00 gives 256.
int LittleLong(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return static_cast<std::int32_t>(value);
}

// An entry is a few kilobytes (curses reads at most 32 kB of one); no more than this is read of
// a file found where an entry should be, so that a device or a huge file named so cannot keep
// the program reading.
constexpr std::size_t kMostEntryBytes = std::size_t{1} << 20;

// Read with the system's calls: the C++ file streams would set up their locale machinery, a
// good part of the memory saved by not linking curses.
std::optional<std::string> FileText(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string text;
  char buffer[4096];
  while (text.size() < kMostEntryBytes) {
    const ssize_t got = read(fd, buffer, std::min(sizeof buffer, kMostEntryBytes - text.size()));
    // A signal that interrupts the call is no end of the file, so the read is tried again.
    if (got < 0 && errno == EINTR) continue;
    // An error ends the reading as the end of the file does; the parser then judges what was read.
    if (got <= 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  close(fd);
  return text;
}

// The entry's file in one directory of the database: by first letter, or by its two hex digits.
std::optional<TerminfoEntry> ReadFromDirectory(const std::string& directory,
                                               const std::string& terminalType) {
  // With an empty directory the path would start at the root of the file system.
  if (directory.empty()) return std::nullopt;
  char hex[3];
  // The cast keeps a character above 127 from being sign-extended to more than the two digits hex
  // has room for; 'x' gives "78".
  std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(terminalType[0]));
  for (const std::string& folder : {std::string(1, terminalType[0]), std::string(hex)}) {
    if (const std::optional<std::string> bytes =
            FileText(directory + "/" + folder + "/" + terminalType)) {
      // The first file that opens decides for this directory: if it does not parse, the other
      // folder is not tried and the search goes on with the caller's next directory.
      return ParseTerminfoEntry(*bytes);
    }
  }
  return std::nullopt;
}

// Searched in this order; the first entry that parses is taken.
constexpr const char* kSystemDirectories[] = {"/etc/terminfo", "/lib/terminfo",
                                              "/usr/share/terminfo"};

std::optional<TerminfoEntry> ReadFromSystemDirectories(const std::string& terminalType) {
  for (const char* directory : kSystemDirectories) {
    if (auto entry = ReadFromDirectory(directory, terminalType)) return entry;
  }
  return std::nullopt;
}

}  // namespace

// Name and kind must both match, so "cols" asked for as a string gives nothing, as does a name
// outside the table.
std::optional<int> CapabilityIndex(std::string_view name, CapabilityKind kind) {
  for (const NamedCapability& capability : kCapabilities) {
    if (capability.kind == kind && name == capability.name) return capability.index;
  }
  return std::nullopt;
}

// The sections follow one another: header, names, flags, numbers, string offsets, string table.
// With 20 bytes of names and 29 flags, the flags start at 32 and end at 61, so the numbers start
// at 62. Bytes after the string table are ignored.
std::optional<TerminfoEntry> ParseTerminfoEntry(std::string_view bytes) {
  if (bytes.size() < kHeaderBytes) return std::nullopt;
  const int magic = LittleShort(bytes, 0);
  if (magic != kLegacyMagic && magic != kWideNumbersMagic) return std::nullopt;
  const std::size_t numberBytes = magic == kLegacyMagic ? 2 : 4;
  const int nameBytes = LittleShort(bytes, 2);
  const int flagCount = LittleShort(bytes, 4);
  const int numberCount = LittleShort(bytes, 6);
  const int stringCount = LittleShort(bytes, 8);
  const int tableBytes = LittleShort(bytes, 10);
  // The sizes are read as signed values; a negative one would become a huge offset in the casts
  // below.
  if (nameBytes < 0 || flagCount < 0 || numberCount < 0 || stringCount < 0 || tableBytes < 0) {
    return std::nullopt;
  }
  std::size_t at = kHeaderBytes + static_cast<std::size_t>(nameBytes);
  const std::size_t flagsAt = at;
  at += static_cast<std::size_t>(flagCount);
  // The numbers start on an even byte.
  if (at % 2 != 0) ++at;
  const std::size_t numbersAt = at;
  at += numberBytes * static_cast<std::size_t>(numberCount);
  const std::size_t offsetsAt = at;
  at += 2 * static_cast<std::size_t>(stringCount);
  const std::size_t tableAt = at;
  at += static_cast<std::size_t>(tableBytes);
  // This one check covers all the sections, so the loops below read flags, numbers and offsets
  // without checking again.
  if (at > bytes.size()) return std::nullopt;

  TerminfoEntry entry;
  for (int i = 0; i < flagCount; ++i) entry.flags.push_back(bytes[flagsAt + i] == 1);
  for (int i = 0; i < numberCount; ++i) {
    const std::size_t place = numbersAt + numberBytes * static_cast<std::size_t>(i);
    const int value = numberBytes == 2 ? LittleShort(bytes, place) : LittleLong(bytes, place);
    // Absent and cancelled numbers are negative in the file and both become -1.
    entry.numbers.push_back(value >= 0 ? value : -1);
  }
  const std::string_view table = bytes.substr(tableAt, static_cast<std::size_t>(tableBytes));
  for (int i = 0; i < stringCount; ++i) {
    const int offset = LittleShort(bytes, offsetsAt + 2 * static_cast<std::size_t>(i));
    // Negative: absent (-1) or cancelled (-2).
    if (offset < 0) {
      // The placeholder keeps the strings after it at their own index.
      entry.strings.emplace_back();
      continue;
    }
    // An offset counts from the start of the table, and the string runs to the next null byte: in
    // "ab\0cd\0", offset 3 gives "cd". An offset outside the table or a string without an end
    // rejects the whole entry.
    const std::size_t end = table.find('\0', static_cast<std::size_t>(offset));
    if (static_cast<std::size_t>(offset) >= table.size() || end == std::string_view::npos) {
      return std::nullopt;
    }
    entry.strings.emplace_back(std::string(table.substr(offset, end - offset)));
  }
  return entry;
}

std::optional<TerminfoEntry> ReadTerminfoEntry(const std::string& terminalType) {
  // The type is used as a file name and its first character picks the folder, so it must not be
  // empty or lead to another directory.
  if (terminalType.empty() || terminalType.find('/') != std::string::npos || terminalType == "." ||
      terminalType == "..") {
    return std::nullopt;
  }
  // An entry missing or unreadable here does not end the search; the later places are still tried.
  if (const char* terminfo = std::getenv("TERMINFO"); terminfo != nullptr && *terminfo != '\0') {
    if (auto entry = ReadFromDirectory(terminfo, terminalType)) return entry;
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    if (auto entry = ReadFromDirectory(std::string(home) + "/.terminfo", terminalType)) {
      return entry;
    }
  }
  if (const char* list = std::getenv("TERMINFO_DIRS"); list != nullptr && *list != '\0') {
    const std::string directories = list;
    std::size_t start = 0;
    // The comparison includes the size so that an empty member after a final colon counts: for
    // "/a:" the second round starts at 3, the size, and tries the system directories.
    while (start <= directories.size()) {
      std::size_t end = directories.find(':', start);
      if (end == std::string::npos) end = directories.size();
      const std::string directory = directories.substr(start, end - start);
      // An empty member stands for the system's own directories.
      auto entry = directory.empty() ? ReadFromSystemDirectories(terminalType)
                                     : ReadFromDirectory(directory, terminalType);
      if (entry) return entry;
      start = end + 1;
    }
  }
  return ReadFromSystemDirectories(terminalType);
}

}  // namespace platform
