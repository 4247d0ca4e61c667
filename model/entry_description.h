#pragma once

#include <string>
#include <string_view>

namespace model {

// The description of entry number n in the entry numbering of DOOM 1.666 (0 to 183); an
// empty text for other numbers.
std::string BaseDescription(int number);

// The description of entry n of the named version; an empty text for a name that is none of
// the three versions and for numbers outside 0 to the version's last entry.
std::string EntryDescription(std::string_view versionName, int number);

}  // namespace model
