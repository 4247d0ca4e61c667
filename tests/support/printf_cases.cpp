#include "support/printf_cases.h"

namespace support {

const std::vector<PrintfCase>& PrintfCases() {
  static const std::vector<PrintfCase> cases = {
      {"%s done", "%s 100%%", true, true},        // the per cent sign of a format
      {"%s done", "%s 100%)", false, false},      // sprintf reads "%)" as a directive
      {"%s done", "%s % )", false, false},        // a flag and no conversion
      {"%s done", "100% %s", false, false},       // "% %" is no "%%"
      {"%s done", "%s 100%", false, false},       // ends inside a directive
      {"%d left", "%5d left", true, true},        // a width keeps the argument
      {"%s at %d", "%d at %s", false, false},     // moved: the types change places
      {"%s at %d", "at %s", false, true},         // %d dropped: the port takes fewer
      {"%s at %d", "%s at %d %d", false, false},  // one more than the game gives
      {"%d", "%i", true, true},                   // the same signed int
      {"%d", "%u", false, true},                  // unsigned to msgfmt, an int to the port
      {"%c", "%d", false, true},                  // a char as an int
      {"%s", "%-10.3s", true, true},              // flags, width and precision
      {"%s", "%ld", false, false},                // a number for a string
      {"%d", "%*d", false, true},                 // '*' takes an argument of its own
      {"%d", "%hd", false, true},                 // a size of its own
      {"%qd", "%lld", true, true},                // two spellings of one size
      {"%s", "%s%%%%", true, true},               // two per cent signs
  };
  return cases;
}

}  // namespace support
