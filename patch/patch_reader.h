#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "patch/patch_contents.h"

namespace patch {

// Where the reader hands each piece of a patch as it reads it, in the order of their lines.
// A piece's bytes are valid only during the call: they view the patch's bytes where the
// ports take them as they stand, and where they are worked out, the reader's own buffer or
// (read in place) the patch's bytes they were worked out of.
class PatchPieces {
 public:
  virtual ~PatchPieces() = default;
  virtual void TextBlockRead(const TextBlockPiece& block) = 0;
  virtual void StringsLineRead(const AssignmentPiece& line) = 0;
  virtual void CheatLineRead(const AssignmentPiece& line) = 0;
  virtual void IncludeLineRead(const IncludeLinePiece& include) = 0;
};

// Reads a DeHackEd or BEX patch from its bytes the way the source ports read it. A UTF-8
// byte-order mark is passed over and CRLF becomes LF (a lone CR stays a character). The
// first line must be the DeHackEd header in any letter case, unless the first line that is
// neither empty nor a comment opens a BEX section such as [STRINGS]. Gives none for bytes
// that are no patch, before any piece.
std::optional<PatchSummary> ReadPatchPieces(std::string_view bytes, PatchPieces& pieces);

// The same reading with what is worked out of the bytes (a line's code 0 bytes, escapes and
// continuations, a Text block's CRLF) written over the bytes already read, so that nothing
// is held beside them. Afterwards the bytes are no longer the patch.
std::optional<PatchSummary> ReadPatchPiecesInPlace(std::string& bytes, PatchPieces& pieces);

// Whether ReadPatchPieces reads the bytes as a patch; only its first lines are looked at.
bool OpensAsPatch(std::string_view bytes);

// The same reading with every piece kept.
std::optional<PatchContents> ReadPatch(std::string_view bytes);

}  // namespace patch
