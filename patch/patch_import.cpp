#include "patch/patch_import.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include "model/entry_characters.h"
#include "model/entry_kinds.h"
#include "model/entry_store.h"
#include "model/entry_text.h"
#include "model/letter_case.h"
#include "model/printf_items.h"
#include "patch/cheat_key_codes.h"
#include "patch/cheat_names.h"
#include "patch/entry_names.h"
#include "patch/patch_reader.h"
#include "patch/quoted_text.h"
#include "patch/refused_character.h"
#include "patch/text_index.h"

namespace patch {
namespace {

AssignmentPiece PieceOf(const Assignment& line) {
  return {line.line, line.name, line.value, line.parsed};
}

class PatchTaking final : public PatchPieces {
 public:
  explicit PatchTaking(model::EntryTable& table)
      : table_(table),
        names_(EntryNamesOf(table.version.Row())),
        descriptions_(names_->descriptions) {
    // The visible texts as they are before the import, kept in one buffer.
    const int count = std::clamp<int>(table.entryCount, 0, model::kTableTextCapacity);
    std::vector<std::size_t> ends;
    for (int n = 0; n < count; ++n) {
      originalBytes_.append(model::SplitEntryView(table.texts[n]).visibleText);
      ends.push_back(originalBytes_.size());
    }
    std::size_t start = 0;
    for (const std::size_t end : ends) {
      originals_.push_back(std::string_view(originalBytes_).substr(start, end - start));
      start = end;
    }
    for (int n = 0; n < MessageCount(); ++n) {
      longestOriginal_ = std::max(longestOriginal_, originals_[n].size());
    }
    setBy_.assign(originals_.size(), 0);
    lastPieces_.assign(originals_.size(), TakenPiece{});
  }

  // Each piece is taken when it is read, so in the order of the patch's lines, as the ports
  // apply them: where two pieces set one entry, the later one wins.
  void TextBlockRead(const TextBlockPiece& block) override { TakeTextBlock(block); }
  void StringsLineRead(const AssignmentPiece& line) override { TakeStringsLine(line); }
  void CheatLineRead(const AssignmentPiece& line) override { TakeCheatLine(line); }
  void IncludeLineRead(const IncludeLinePiece& include) override { TakeIncludeLine(include); }

  PatchImport Result(const PatchSummary& summary) {
    result_.skippedSections = summary.skippedSections;
    for (TakenPiece& piece : lastPieces_) {
      if (piece.line > 0) result_.taken.push_back(std::move(piece));
    }
    return std::move(result_);
  }

 private:
  int MessageCount() const {
    return std::clamp<int>(table_.firstCheatEntry, 0, static_cast<int>(originals_.size()));
  }

  void Unmatched(int line, std::string text) {
    result_.unmatched.push_back({line, -1, {}, std::move(text)});
  }
  void Refused(int line, int entry, std::string text) {
    result_.refused.push_back(
        {line, entry, entry < 0 ? std::string() : descriptions_[entry], std::move(text)});
  }

  void TakeTextBlock(const TextBlockPiece& block) {
    if (block.headerInOtherCase) {
      Refused(block.line, -1,
              "the Text block is skipped: the ports read its header only as \"Text\" in this "
              "letter case");
      return;
    }
    if (block.unreadableHeader) {
      Refused(block.line, -1, "the Text block's two lengths cannot be read");
      return;
    }
    if (block.cutShort) {
      Refused(block.line, -1, "the Text block runs past the end of the file");
      return;
    }
    std::vector<int> entries = EntriesHolding(block.original, false);
    // No original longer than any is upper-cased: a long one would be copied for nothing.
    if (entries.empty() && block.original.size() <= longestOriginal_) {
      entries = EntriesHolding(model::UpperCase(block.original), true);
      for (const int n : entries) {
        result_.caseMatches.push_back(
            {block.line, n, descriptions_[n], "the original was found in another letter case"});
      }
    }
    if (entries.empty()) {
      Unmatched(block.line, "the Text block's original " + QuotedText(block.original) +
                                " is no text of this table");
    }
    piece_ = {block.line, -1, {}, {}, 0, block.replacement.size()};
    for (const int n : entries) Give(block.line, n, block.replacement);
  }

  void TakeStringsLine(const AssignmentPiece& line) {
    if (!line.parsed) {
      Unmatched(line.line, "a [STRINGS] line without \"=\"");
      return;
    }
    bool found = false;
    for (const int n : names_->NamedBy(line.name)) {
      if (n >= MessageCount()) break;
      if (!found) piece_ = {line.line, -1, {}, std::string(line.name), 0, line.value.size()};
      found = true;
      Give(line.line, n, line.value);
    }
    if (!found) {
      Unmatched(line.line, "the mnemonic " + QuotedText(line.name) + " names no entry of " +
                               table_.version.Text());
    }
  }

  void TakeCheatLine(const AssignmentPiece& line) {
    if (!line.parsed) {
      Unmatched(line.line, "a Cheat line without \"=\"");
      return;
    }
    const CheatName* name = CheatNameForPatchName(line.name);
    for (int n = MessageCount(); name != nullptr && n < static_cast<int>(originals_.size()); ++n) {
      if (descriptions_[n] != name->description) continue;
      if (line.value.empty()) {
        Refused(line.line, n, "an empty cheat sequence would answer to any key");
        NoteKept(n);
      } else if (const ShownCheat cheat = ShownForKeyCodes(line.value); cheat.unpairedAt) {
        Refused(line.line, n,
                RefusedCharacter(line.value, *cheat.unpairedAt, "key code") +
                    " cannot go into this entry");
        NoteKept(n);
      } else {
        Give(line.line, n, cheat.shown);
      }
      return;
    }
    Unmatched(line.line,
              "the cheat " + QuotedText(line.name) + " names no entry of " + table_.version.Text());
  }

  // Not followed: the Boom-family ports disagree on where the named file is.
  void TakeIncludeLine(const IncludeLinePiece& include) {
    if (include.unreadable) {
      Refused(include.line, -1, "an INCLUDE line that names no file as the ports read it");
      return;
    }
    Refused(include.line, -1,
            "INCLUDE is not followed: import " + QuotedText(include.file) + " on its own" +
                (include.noText ? ", without its Text blocks" : ""));
  }

  // Take, and where the patch set the entry before and this value cannot go in, the report
  // says that the entry keeps the earlier one (a port would end with this one).
  // (`value` is a text or a Cheat line's shown sequence.)
  void Give(int line, int n, std::string_view value) {
    const std::size_t refusedBefore = result_.refused.size();
    Take(line, n, value);
    if (result_.refused.size() == refusedBefore) {
      setBy_[n] = line;
      if (n < MessageCount()) {
        lastPieces_[n] = piece_;
        lastPieces_[n].entry = n;
        lastPieces_[n].description = descriptions_[n];
        lastPieces_[n].quitMessage =
            table_.version.Row() != nullptr && model::IsQuitMessage(*table_.version.Row(), n);
        lastPieces_[n].originalLength = originals_[n].size();
      }
    } else {
      NoteKept(n);
    }
  }
  void NoteKept(int n) {
    if (setBy_[n] > 0) {
      result_.refused.back().text +=
          "; the entry keeps the text line " + std::to_string(setBy_[n]) + " gave it";
    }
  }

  // Takes what a patch carries into an entry and nothing else, so that exporting the entry
  // again writes the same bytes.
  void Take(int line, int n, std::string_view text) {
    const model::EntryKind kind = model::KindOfEntry(table_, n);
    if (const std::size_t at = model::FirstUncarried(kind, text); at != std::string::npos) {
      Refused(line, n, RefusedCharacter(text, at, "character code") + " cannot go into this entry");
      return;
    }
    // As the port checks a formatted text before it formats it; it keeps the original instead.
    if (n < MessageCount() && model::IsCFormat(originals_[n])) {
      const std::string fault =
          model::PrintfFault(originals_[n], text, model::FormatComparison::kChocolateDoom);
      if (!fault.empty()) {
        Refused(line, n, fault);
        return;
      }
    }
    const std::size_t room = model::EntryRoom(table_, n);
    if (text.size() > room) {
      Refused(line, n,
              "its text has " + std::to_string(text.size()) +
                  " characters; the entry has room for " + std::to_string(room));
      return;
    }
    model::StoreEntry(table_, n, text);
    ++(kind == model::EntryKind::kCheat ? result_.cheatsTaken : result_.textsTaken);
  }

  // The message entries whose original is text (in upper case where upperCase), in entry
  // order, from an index made on the first Text block that needs it (the originals are those
  // of the table before the import changed anything).
  std::vector<int> EntriesHolding(std::string_view text, bool upperCase) {
    std::optional<TextIndex>& index = upperCase ? ignoringCase_ : exactly_;
    if (!index) {
      if (upperCase) {
        for (int n = 0; n < MessageCount(); ++n) {
          upperOriginals_.push_back(model::UpperCase(originals_[n]));
        }
      }
      if (upperCase) {
        index.emplace(
            std::vector<std::string_view>(upperOriginals_.begin(), upperOriginals_.end()));
      } else {
        index.emplace(
            std::vector<std::string_view>(originals_.begin(), originals_.begin() + MessageCount()));
      }
    }
    return index->EntriesOf(text);
  }

  model::EntryTable& table_;
  std::shared_ptr<const EntryNames> names_;
  const std::vector<std::string>& descriptions_;
  std::string originalBytes_;
  std::vector<std::string_view> originals_;  // into originalBytes_
  std::size_t longestOriginal_ = 0;          // of the message entries
  std::vector<std::string> upperOriginals_;  // of the message entries
  std::optional<TextIndex> exactly_;         // of the originals of the message entries
  std::optional<TextIndex> ignoringCase_;    // of upperOriginals_
  std::vector<int> setBy_;                   // the line that last gave each entry a text, or 0
  TakenPiece piece_;                         // the piece being taken
  std::vector<TakenPiece> lastPieces_;       // by entry: what gave it its text (line 0: none)
  PatchImport result_;
};

}  // namespace

PatchImport ImportPatch(const PatchContents& contents, model::EntryTable& table) {
  PatchTaking taking(table);
  // The kept lists merged back into the order of their lines.
  std::size_t text = 0, strings = 0, cheat = 0, include = 0;
  constexpr int kEnd = std::numeric_limits<int>::max();
  for (;;) {
    const int textLine = text < contents.texts.size() ? contents.texts[text].line : kEnd;
    const int stringsLine =
        strings < contents.strings.size() ? contents.strings[strings].line : kEnd;
    const int cheatLine = cheat < contents.cheats.size() ? contents.cheats[cheat].line : kEnd;
    const int includeLine =
        include < contents.includes.size() ? contents.includes[include].line : kEnd;
    const int next = std::min({textLine, stringsLine, cheatLine, includeLine});
    if (next == kEnd) break;
    if (next == textLine) {
      const TextBlock& block = contents.texts[text++];
      taking.TextBlockRead({block.line, block.original, block.replacement, block.cutShort,
                            block.unreadableHeader, block.headerInOtherCase});
    } else if (next == stringsLine) {
      taking.StringsLineRead(PieceOf(contents.strings[strings++]));
    } else if (next == cheatLine) {
      taking.CheatLineRead(PieceOf(contents.cheats[cheat++]));
    } else {
      const IncludeLine& line = contents.includes[include++];
      taking.IncludeLineRead({line.line, line.file, line.noText, line.unreadable});
    }
  }
  return taking.Result(contents);
}

PatchImport ImportPatchAsRead(std::string& bytes, model::EntryTable& table, PatchSummary& summary) {
  PatchTaking taking(table);
  summary = ReadPatchPiecesInPlace(bytes, taking).value_or(PatchSummary{});
  return taking.Result(summary);
}

}  // namespace patch
