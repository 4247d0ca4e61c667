#pragma once

#include <string>
#include <string_view>

#include "model/game_version.h"

namespace model {

inline constexpr std::string_view kNoTableVersionText = "NO DOOM ENTRY TABLE LOADED";

// The version text of a table as it was read (a table file may hold any text) and the row of
// kGameVersions that text names, found once when the text is set: the two are set together
// and nowhere else, so they cannot disagree. A default one is the no-table text.
class TableVersion {
 public:
  TableVersion() : TableVersion(kNoTableVersionText) {}
  explicit TableVersion(std::string_view text);

  const std::string& Text() const { return text_; }
  // The version the text names; null for a text that is no version's name.
  const GameVersion* Row() const { return row_; }
  // The version of a table that must have one (one read from an executable); a text that
  // names none is a broken precondition (std::invalid_argument).
  const GameVersion& KnownRow() const;

 private:
  std::string text_;
  const GameVersion* row_;
};

}  // namespace model
