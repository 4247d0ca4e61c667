#pragma once

#include <string>

#include "catalog/po_catalog.h"

namespace catalog {

// What a PO file of the catalog holds, laid out as gettext's own tools write it.
std::string WritePo(const PoCatalog& catalog);

}  // namespace catalog
