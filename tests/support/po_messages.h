#pragma once

#include <string>

#include "catalog/po_catalog.h"

namespace support {

// Where two catalogs' messages differ in anything but their line numbers (which a catalog
// written anew has others of): the first difference in words, or the empty text.
std::string PoMessagesDiffer(const catalog::PoCatalog& expected, const catalog::PoCatalog& actual);

}  // namespace support
