#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace support {

// An entry table file read from its bytes by the layout alone, independently of the storage
// reader, in the reader's order: signature, version text, the two header numbers, then one
// record after the other, each text taken through its record.
struct TableFileReading {
  enum class Ending {
    kNotATable,      // wrong signature or a version text of more than 20 bytes
    kRefusedCount,   // a last entry number outside the bounds given
    kFailed,         // the file ends inside the header or a record
    kRecordPastEnd,  // a record reaches outside the file (negative values included)
    kLoaded,
  };
  Ending ending = Ending::kNotATable;
  bool versionTextRead = false;
  std::string versionText;
  bool lastEntryRead = false;
  int lastEntry = 0;
  bool firstCheatEntryRead = false;
  int firstCheatEntry = 0;
  std::vector<std::string> texts;  // the entries read before the ending
};

TableFileReading ReadTableFileBytes(std::string_view bytes, int lowestLastEntry,
                                    int highestLastEntry);

}  // namespace support
