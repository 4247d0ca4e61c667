// Our reading of terminfo entries and filling of their parameters, against ncurses' own.
#include <curses.h>
#include <gtest/gtest.h>
#include <term.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/posix/terminfo.h"
#include "platform/posix/terminfo_entry.h"
#include "platform/posix/terminfo_parameters.h"

namespace platform {
namespace {

// Holds the terminfo reader against ncurses on the entries installed here, and against entries and
// formats written by hand for the rest. The two comparing tests walk these lists, load each type
// into ncurses through CursesEntry and ask both sides the same question. The later tests go one
// layer down, giving bytes to ParseTerminfoEntry and folders to ReadTerminfoEntry. ncurses keeps
// its current terminal in a global, so a CursesEntry has to live as long as its answers are used.
constexpr const char* kTerminalTypes[] = {"xterm", "xterm-256color", "screen", "tmux-256color",
                                          "linux", "vt100",          "vt220",  "ansi",
                                          "rxvt",  "putty"};
constexpr const char* kFlagNames[] = {"am", "xenl", "msgr", "ccc", "bce"};
constexpr const char* kNumberNames[] = {"colors"};
constexpr const char* kStringNames[] = {
    "bel",   "cr",    "clear", "hpa",  "cup",   "civis", "cub1", "cnorm", "cuf1",  "smacs",
    "blink", "bold",  "smcup", "rev",  "ech",   "rmacs", "sgr0", "rmcup", "kbs",   "kdch1",
    "kcud1", "kf1",   "kf2",   "kf3",  "kf4",   "kf5",   "kf6",  "kf7",   "kf8",   "khome",
    "kich1", "kcub1", "knp",   "kpp",  "kcuf1", "kcuu1", "rmkx", "smkx",  "cub",   "cuf",
    "acsc",  "enacs", "kend",  "kent", "kf25",  "op",    "oc",   "initc", "setaf", "setab"};

// Looks only in folders named by first letter, such as /lib/terminfo/v/vt100. A type not found
// there is skipped rather than failed.
bool Installed(const char* terminalType) {
  for (const char* directory : {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"}) {
    const std::string path = std::string(directory) + "/" + terminalType[0] + "/" + terminalType;
    if (std::filesystem::exists(path)) return true;
  }
  return false;
}

// ncurses' view of one entry, read with the same name.
struct CursesEntry {
  explicit CursesEntry(const char* terminalType) {
    int status = 0;
    // With a status pointer given, setupterm returns an error for an unknown type instead of
    // printing a message and ending the program.
    ok = setupterm(terminalType, -1, &status) == OK;
  }
  ~CursesEntry() {
    // Frees the terminal that setupterm made current; after a failed setup there is none of ours
    // to free.
    if (ok) del_curterm(cur_term);
  }
  bool ok = false;
};

TEST(TerminfoReader, CapabilitiesAreThoseNcursesReads) {
  int compared = 0;
  for (const char* type : kTerminalTypes) {
    if (!Installed(type)) continue;
    ++compared;
    const CursesEntry curses(type);
    ASSERT_TRUE(curses.ok) << type;
    ASSERT_TRUE(SetUpTerminfo(type, -1)) << type;
    for (const char* name : kStringNames) {
      const char* theirs = tigetstr(name);
      // tigetstr answers -1 for a name that is no string capability and null for one the entry
      // lacks. The first would be a mistake in the list and must not be read as text; the second
      // counts as empty.
      ASSERT_NE(theirs, reinterpret_cast<const char*>(-1)) << name;
      EXPECT_EQ(TerminfoString(name), theirs == nullptr ? "" : theirs) << type << " " << name;
    }
    for (const char* name : kFlagNames) {
      // tigetflag gives 0 for an absent flag and -1 for a name that is no flag; both count as
      // false.
      EXPECT_EQ(TerminfoFlag(name), tigetflag(name) > 0) << type << " " << name;
    }
    for (const char* name : kNumberNames) {
      // tigetnum gives -2 for a name that is no number and -1 for an absent one; max folds both
      // into -1.
      EXPECT_EQ(TerminfoNumber(name), std::max(tigetnum(name), -1)) << type << " " << name;
    }
    // Not a capability asked for, or not one of strings: absent either way.
    EXPECT_EQ(TerminfoString("am"), "");
    EXPECT_EQ(TerminfoNumber("cup"), -1);
    EXPECT_FALSE(TerminfoFlag("colors"));
    DropTerminfo();
  }
  // Without this, a machine with hardly any entries installed would pass by skipping nearly
  // everything.
  EXPECT_GT(compared, 3) << "too few terminal types installed to compare with";
}

TEST(TerminfoReader, ParametersAreFilledAsNcursesFillsThem) {
  // The values cross the points where output changes form: one, two and three digits, and colours
  // below 8, from 8 to 15 and above.
  constexpr int kValues[] = {0, 1, 9, 10, 79, 24, 255};
  for (const char* type : kTerminalTypes) {
    if (!Installed(type)) continue;
    const CursesEntry curses(type);
    ASSERT_TRUE(curses.ok) << type;
    for (const char* name : kStringNames) {
      const char* format = tigetstr(name);
      if (format == nullptr) continue;
      for (int first : kValues) {
        for (int second : kValues) {
          const std::array<int, 9> parameters = {first, second, second, first, 0, 0, 0, 0, 0};
          // Some curses headers declare tparm's format as plain char*, hence a copy that may be
          // written to.
          std::string writable = format;
          // ncurses' tparm takes variable arguments and reads them as long, so an int passed as it
          // is could be read wrongly.
          const char* theirs = tparm(writable.data(), long{first}, long{second}, long{second},
                                     long{first}, 0L, 0L, 0L, 0L, 0L);
          ASSERT_NE(theirs, nullptr) << type << " " << name;
          // tparm reuses its result buffer, so the text is compared before the next call.
          EXPECT_EQ(FillTerminfoParameters(format, parameters), std::string(theirs))
              << type << " " << name << " " << first << " " << second;
        }
      }
    }
  }
}

// Each operation of the language on its own, where the installed entries may not use it.
TEST(TerminfoReader, TheParameterLanguagesOperations) {
  struct Case {
    const char* format;
    std::array<int, 9> parameters;
    const char* filled;
  };
  // Operators take the second operand from the top of the stack: with 3 kept in a and 10 in Z,
  // pushing Z then a and subtracting gives 10 - 3 = 7. Division and remainder by zero give 0, and
  // an empty stack gives 0 or empty text. In the colour formats 12 fails the test for below 8 and
  // passes the one for below 16, giving 9 and then 12 - 8 = 4, so "94". Padding such as $<5> is
  // left in the text.
  const Case cases[] = {
      {"%%%p1%d", {7}, "%7"},
      {"%p1%c", {'A'}, "A"},
      {"%p1%x|%p1%X|%p1%o|%p1%#x", {255}, "ff|FF|377|0xff"},
      {"%p1%3d|%p1%-3d|%p1%03d|%p1%:-3d.", {5}, "  5|5  |005|5  ."},
      {"%p1%+d", {5}, "+5"},
      {"%p9%d%p8%d", {0, 0, 0, 0, 0, 0, 0, 2, 1}, "12"},
      {"%p1%Pa%p2%PZ%gZ%ga%-%d", {3, 10}, "7"},
      {"%'x'%c%{42}%d", {}, "x42"},
      {"%p1%p2%+%d %p1%p2%-%d %p1%p2%*%d %p1%p2%/%d %p1%p2%m%d", {17, 5}, "22 12 85 3 2"},
      {"%p1%p2%/%d%p1%p2%m%d", {17, 0}, "00"},
      {"%p1%p2%&%d %p1%p2%|%d %p1%p2%^%d", {12, 10}, "8 14 6"},
      {"%p1%p2%=%d%p1%p2%>%d%p1%p2%<%d", {3, 2}, "010"},
      {"%p1%p2%A%d%p1%p2%O%d", {0, 4}, "01"},
      {"%p1%!%d%p1%~%d", {0}, "1-1"},
      {"%i%p1%d;%p2%d", {0, 9}, "1;10"},
      {"%?%p1%t1%e0%;", {5}, "1"},
      {"%?%p1%t1%e0%;", {0}, "0"},
      {"%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;", {2}, "32"},
      {"%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;", {12}, "94"},
      {"%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;", {200}, "38;5;200"},
      {"%?%p1%t%?%p2%tA%eB%;%eC%;", {1, 0}, "B"},
      {"%?%p1%t%?%p2%tA%eB%;%eC%;", {0, 1}, "C"},
      {"%s|%l%d", {}, "|0"},
      {"\033[%p1%d$<5>m", {4}, "\033[4$<5>m"},
  };
  for (const Case& check : cases) {
    EXPECT_EQ(FillTerminfoParameters(check.format, check.parameters), check.filled) << check.format;
  }
}

// A compiled entry put together here: names, flags, numbers and strings.
std::string CompiledEntry(int magic, const std::string& names, const std::vector<char>& flags,
                          const std::vector<int>& numbers, const std::vector<int>& offsets,
                          const std::string& table) {
  std::string bytes;
  // Low byte first, whatever the machine's own order; -1 becomes FF FF, the mark of an absent
  // value.
  const auto put16 = [&bytes](int value) {
    bytes.push_back(static_cast<char>(value & 0xFF));
    bytes.push_back(static_cast<char>((value >> 8) & 0xFF));
  };
  put16(magic);
  // The size of the names counts their closing zero byte.
  put16(static_cast<int>(names.size() + 1));
  put16(static_cast<int>(flags.size()));
  put16(static_cast<int>(numbers.size()));
  put16(static_cast<int>(offsets.size()));
  put16(static_cast<int>(table.size()));
  bytes += names;
  bytes.push_back('\0');
  bytes.insert(bytes.end(), flags.begin(), flags.end());
  // Numbers begin at an even offset. The header is 12 bytes, so names and flags decide: 9 + 2 = 11
  // bytes for "tst|test" need one byte of padding.
  if (bytes.size() % 2 != 0) bytes.push_back('\0');
  for (int number : numbers) {
    put16(number);
    // The wide format stores numbers in 32 bits, so the upper half follows, all ones for a
    // negative number to keep its sign. Offsets stay at 16 bits in both formats.
    if (magic == 01036) put16(number < 0 ? 0xFFFF : number >> 16);
  }
  for (int offset : offsets) put16(offset);
  return bytes + table;
}

TEST(TerminfoReader, BothFormatsOfEntryAreRead) {
  for (int magic : {0432, 01036}) {
    // Names of odd length, so that the numbers wait for an even byte.
    const std::string bytes = CompiledEntry(magic, "tst|test", {0, 1}, {80, -1, 24}, {-1, 0, 3, -2},
                                            std::string("ab\0xyz\0", 7));
    // Offsets 0 and 3 point at "ab" and "xyz" in the table; the negative ones, -1 for absent and
    // -2 for cancelled, both leave a string without a value.
    const std::optional<TerminfoEntry> entry = ParseTerminfoEntry(bytes);
    ASSERT_TRUE(entry) << magic;
    EXPECT_EQ(entry->flags, (std::vector<bool>{false, true}));
    EXPECT_EQ(entry->numbers, (std::vector<int>{80, -1, 24}));
    ASSERT_EQ(entry->strings.size(), 4u);
    EXPECT_FALSE(entry->strings[0]);
    EXPECT_EQ(entry->strings[1], "ab");
    EXPECT_EQ(entry->strings[2], "xyz");
    EXPECT_FALSE(entry->strings[3]);
  }
  // Numbers past 16 bits in the wide format.
  std::string wide = CompiledEntry(01036, "w", {}, {0}, {}, "");
  // With no strings and no table the number is the last four bytes, and the second from the end is
  // worth 65536.
  wide[wide.size() - 2] = 1;  // 0x00010000
  ASSERT_TRUE(ParseTerminfoEntry(wide));
  EXPECT_EQ(ParseTerminfoEntry(wide)->numbers[0], 65536);
}

TEST(TerminfoReader, ADamagedEntryIsRefused) {
  const std::string good = CompiledEntry(0432, "t", {1}, {80}, {0}, std::string("ab\0", 3));
  // The undamaged entry must be accepted, or the refusals of its altered copies would prove
  // nothing.
  ASSERT_TRUE(ParseTerminfoEntry(good));
  struct Damage {
    const char* what;
    std::string bytes;
  };
  std::string badMagic = good;
  badMagic[0] = 0x1B;
  std::string namesPastFile = good;
  // Byte 2 is the low byte of the names' size: 127 bytes claimed in an entry of 23.
  namesPastFile[2] = 0x7F;
  std::string tablePastFile = good;
  // Byte 10 is the low byte of the table's size, now 64 instead of 3.
  tablePastFile[10] = 0x40;
  std::string negativeCount = good;
  // Byte 9 is the high byte of the count of strings: 1 becomes 0x8001, negative as a signed 16-bit
  // number.
  negativeCount[9] = static_cast<char>(0x80);
  const Damage damages[] = {
      {"empty", ""},
      {"header cut", good.substr(0, 7)},
      {"no magic", badMagic},
      {"names past the file", namesPastFile},
      {"table past the file", tablePastFile},
      {"table cut", good.substr(0, good.size() - 1)},
      {"negative count", negativeCount},
      {"offset past the table", CompiledEntry(0432, "t", {}, {}, {9}, std::string("ab\0", 3))},
      {"string not ended", CompiledEntry(0432, "t", {}, {}, {0}, "abc")},
  };
  for (const Damage& damage : damages) {
    EXPECT_FALSE(ParseTerminfoEntry(damage.bytes)) << damage.what;
  }
}

// $TERMINFO first, then by two hex digits where there is no folder by first letter.
TEST(TerminfoReader, EntriesAreFoundWhereNcursesLooks) {
  // The process id keeps test runs at the same time out of each other's folders.
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("terminfo_reader_" + std::to_string(getpid()));
  const std::string entry = CompiledEntry(0432, "zz-test", {}, {}, {0}, std::string("own\0", 4));
  std::filesystem::create_directories(root / "first" / "z");
  // 7a is the character code of z in hex.
  std::filesystem::create_directories(root / "second" / "7a");
  std::ofstream(root / "first" / "z" / "zz-test", std::ios::binary) << entry;
  std::ofstream(root / "second" / "7a" / "zz-hex", std::ios::binary)
      << CompiledEntry(0432, "zz-hex", {}, {}, {0}, std::string("hex\0", 4));
  // A device where an entry should be is read no further than an entry could be long.
  std::filesystem::create_symlink("/dev/zero", root / "first" / "z" / "zz-zero");
  const char* const savedTerminfo = std::getenv("TERMINFO");
  const char* const savedDirs = std::getenv("TERMINFO_DIRS");
  // setenv may invalidate what getenv returned, so the values are copied; the pointers then only
  // tell an unset variable from an empty one.
  const std::string keptTerminfo = savedTerminfo ? savedTerminfo : "";
  const std::string keptDirs = savedDirs ? savedDirs : "";
  setenv("TERMINFO", (root / "first").c_str(), 1);
  // The first directory does not exist, so the search has to pass over it to reach the second.
  setenv("TERMINFO_DIRS", ((root / "nowhere").string() + ":" + (root / "second").string()).c_str(),
         1);
  const auto own = ReadTerminfoEntry("zz-test");
  const auto hex = ReadTerminfoEntry("zz-hex");
  // Neither folder made here holds vt100, so it must come from the system's own places although
  // both variables are set.
  const auto system = ReadTerminfoEntry("vt100");
  const auto missing = ReadTerminfoEntry("zz-none");
  const auto escaping = ReadTerminfoEntry("../z/zz-test");
  const auto endless = ReadTerminfoEntry("zz-zero");
  // All reads are done by now, and the checks wait until after the cleanup: a failed ASSERT
  // returns at once and would leave the changed environment and the folders behind.
  savedTerminfo ? setenv("TERMINFO", keptTerminfo.c_str(), 1) : unsetenv("TERMINFO");
  savedDirs ? setenv("TERMINFO_DIRS", keptDirs.c_str(), 1) : unsetenv("TERMINFO_DIRS");
  // Removes the link to the device, not what it points to.
  std::filesystem::remove_all(root);
  ASSERT_TRUE(own);
  EXPECT_EQ(own->strings[0], "own");
  ASSERT_TRUE(hex);
  EXPECT_EQ(hex->strings[0], "hex");
  EXPECT_TRUE(system);
  EXPECT_FALSE(missing);
  EXPECT_FALSE(escaping);
  EXPECT_FALSE(endless);
}

}  // namespace
}  // namespace platform
