/*
 * Looks the version text up once, at construction; KnownRow turns a missing row into an exception.
 */
#include "model/table_version.h"

#include <stdexcept>

namespace model {

TableVersion::TableVersion(std::string_view text) : text_(text), row_(FindGameVersion(text)) {}

const GameVersion& TableVersion::KnownRow() const {
  // Callers that accept any text test Row() for null instead.
  if (!row_) throw std::invalid_argument("no game version is named " + text_);
  return *row_;
}

}  // namespace model
