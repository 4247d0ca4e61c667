#pragma once

#include <string_view>

#include "catalog/po_catalog.h"

namespace catalog {

// A PO file from its whole bytes: UTF-8 (a BOM is skipped), LF or CRLF lines. Any bytes are
// safe to give it: a fault is an error with its line, never a crash.
PoReading ReadPo(std::string_view bytes);

}  // namespace catalog
