/*
 * Narrows a view from both ends without copying, so the result is valid only while the caller's
 * bytes are.
 */
#include "model/text_line.h"

namespace model {

std::string_view TrimmedLine(std::string_view line) {
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  // A CR is dropped here only, so one at the front stays.
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) {
    line.remove_suffix(1);
  }
  return line;
}

}  // namespace model
