#pragma once

#include <string_view>

namespace model {

// A line of a text file without the blanks and tabs around it, nor the CR a file written on
// DOS or Windows leaves before its line end: how a mapping file's columns and a catalog
// header's field values are read.
std::string_view TrimmedLine(std::string_view line);

}  // namespace model
