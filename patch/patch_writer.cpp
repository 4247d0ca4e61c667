#include "patch/patch_writer.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "model/cheat_codec.h"
#include "model/entry_characters.h"
#include "model/entry_kinds.h"
#include "model/entry_store.h"
#include "model/entry_text.h"
#include "model/game_version.h"
#include "model/printf_items.h"
#include "patch/ascii_case.h"
#include "patch/cheat_key_codes.h"
#include "patch/cheat_names.h"
#include "patch/entry_names.h"
#include "patch/patch_format.h"
#include "patch/port_rules.h"
#include "patch/text_index.h"

namespace patch {
namespace {

// What the entry holds once the edited text is written over base's slot: the edited text
// cut to the slot, the rest of the slot as it was.
std::string WrittenOver(const std::string& baseText, const std::string& edited, bool cheat) {
  if (edited.empty()) return baseText;
  // The length stays that of the base text: "XY" over "ABCDE" gives "XYCDE", and an edited text
  // longer than the slot loses its end.
  std::string result = baseText;
  const std::size_t count = std::min(edited.size(), result.size());
  result.replace(0, count, edited, 0, count);
  // A cheat goes through its stored form and back, so that it is compared with the base as the
  // slot's bytes would show it.
  return cheat ? model::DecodeCheatText(model::EncodeCheatText(result)) : result;
}

struct MessageChange {  // views of the builder's texts
  int entry;
  std::string_view original;
  std::string_view replacement;
  std::string_view mnemonic;  // set when the change goes into [STRINGS]
};

class PatchBuilder {
 public:
  PatchBuilder(const model::EntryTable& base, const std::vector<std::string>& edited,
               const PatchRequest& request)
      : base_(base),
        version_(base.version.KnownRow()),
        style_(request.style),
        request_(request),
        names_(EntryNamesOf(&version_)),
        descriptions_(names_->descriptions),
        mnemonics_(names_->writtenMnemonics) {
    const int count = std::clamp<int>(base.entryCount, 0, model::kTableTextCapacity);
    for (int n = 0; n < count; ++n) {
      const bool cheat = base.IsCheatEntry(n);
      originals_.push_back(model::SplitEntryView(base.texts[n]).visibleText);
      if (n >= static_cast<int>(edited.size()) || edited[n].empty()) {
        replacements_.push_back(originals_.back());  // WrittenOver keeps the base text
      } else {
        // A whole text is the visible text itself, however long; a cheat stays in its slot.
        const std::string written =
            request.beyondSlot && !cheat ? edited[n] : WrittenOver(base.texts[n], edited[n], cheat);
        const std::string_view visible = request.beyondSlot && !cheat
                                             ? std::string_view(written)
                                             : model::SplitEntryView(written).visibleText;
        if (visible == originals_.back()) {
          replacements_.push_back(originals_.back());
        } else {
          replacements_.push_back(changedTexts_.emplace_back(visible));
        }
      }
    }
  }

  PatchExport Build() {
    std::vector<MessageChange> strings;
    std::vector<MessageChange> texts;
    SortMessageChanges(strings, texts);
    std::string cheatLines = CheatLines();

    std::string& out = result_.bytes;
    out += std::string(kPatchHeader) + "\n";
    out += std::string(kPatchComment) + "\n";
    out += std::string(kDoomVersionStart) + std::to_string(version_.patchDoomVersion) + "\n";
    out += std::string(kPatchFormatLine) + "\n";
    if (style_ == PatchStyle::kBex) out += std::string(kExtendedStringsComment) + "\n";
    if (LongStrings()) out += std::string(kLongStringsComment) + "\n";
    out += "\n";
    if (!strings.empty()) {
      out += std::string(kStringsSection) + "\n";
      for (const MessageChange& change : strings) {
        out.append(change.mnemonic).append(" = ").append(EscapedValue(change.replacement));
        out += "\n";
      }
      out += "\n";
    }
    for (const MessageChange& change : texts) {
      out += std::string(kTextSection) + " " + std::to_string(change.original.size()) + " " +
             std::to_string(change.replacement.size()) + "\n";
      out.append(change.original).append(change.replacement).append("\n\n");
    }
    if (!cheatLines.empty()) out += std::string(kCheatBlockStart) + "\n" + cheatLines + "\n";
    return result_;
  }

 private:
  bool Changed(int n) const { return originals_[n] != replacements_[n]; }
  bool LongStrings() const {
    return request_.longStrings && request_.target != nullptr &&
           request_.target->longStringsComment;
  }
  int MessageCount() const {
    return std::min<int>(base_.firstCheatEntry, static_cast<int>(originals_.size()));
  }
  const std::string& Description(int n) const { return descriptions_[n]; }
  std::string Named(int n) const {
    return "entry " + std::to_string(n) + " (" + Description(n) + ")";
  }

  void LeaveOut(int n, std::string reason) {
    result_.leftOut.push_back({n, Description(n), std::move(reason)});
  }

  // The first message entry other than n with n's key (its original or its mnemonic) whose
  // new text differs from n's, if any. The index of the keys is made on the first call, since
  // a patch often changes few entries.
  std::optional<int> Disagreeing(int n, std::optional<TextIndex>& index,
                                 const std::vector<std::string_view>& keys) const {
    // The index covers the message entries, so keys needs at least MessageCount() elements and n
    // must be a message entry. It is not made again for other keys, so each index must be passed
    // with the same list every time.
    if (!index) {
      index.emplace(std::vector<std::string_view>(keys.begin(), keys.begin() + MessageCount()));
    }
    // Unchanged entries count as well. If entries 3 and 7 both hold "OK" and 3 alone becomes
    // "YES", 7 still holds "OK" and is returned for 3.
    for (const int m : index->EntriesOf(keys[n])) {
      if (m != n && replacements_[m] != replacements_[n]) return m;
    }
    return std::nullopt;
  }

  // False does not leave the change out; it sends it to a Text block, which has rules of its own.
  bool FitsStrings(int n, const std::string& mnemonic) {
    const std::string_view text = replacements_[n];
    if (style_ != PatchStyle::kBex || mnemonic.empty()) return false;
    // The Boom family never assigns a blank value, so an emptied text goes into a Text block.
    if (text.empty() || IsPortSpace(text.front()) || IsPortSpace(text.back())) return false;
    // EscapedValue escapes line breaks alone, so a backslash followed by an n in the text itself
    // would look the same as an escaped line break.
    if (text.find('\\') != std::string::npos) return false;
    // Every entry of the same mnemonic gets this one value.
    if (mnemonicKeys_.empty()) mnemonicKeys_.assign(mnemonics_.begin(), mnemonics_.end());
    return !Disagreeing(n, byMnemonic_, mnemonicKeys_);
  }

  // The rule a change breaks, or an empty text.
  std::string BrokenRule(int n, bool textBlock) const {
    const std::string_view original = originals_[n];
    const std::string_view replacement = replacements_[n];
    const bool carried =
        model::FirstUncarried(model::EntryKind::kMessage, replacement) == std::string::npos;
    // A visible text holds no stop byte, so what a patch cannot carry is a carriage return.
    if (!carried) return "its text holds a carriage return";
    if (model::IsCFormat(original)) {
      const std::string fault =
          model::PrintfFault(original, replacement, model::FormatComparison::kChocolateDoom);
      if (!fault.empty()) return fault;
    }
    if (textBlock && original.empty()) {
      return "its original text is empty, so no port could find it";
    }
    if (request_.target != nullptr) return PastTargetLimit(n, textBlock);
    if (!textBlock) return {};
    const std::size_t limit = PortTextLimit(original.size());
    if (replacement.size() > limit) {
      return "its text has " + std::to_string(replacement.size()) +
             " characters; for this original a port takes at most " + std::to_string(limit);
    }
    return {};
  }

  // The target's own limit for the text of entry n, broken: in words, else an empty text.
  std::string PastTargetLimit(int n, bool textBlock) const {
    const model::GameTarget& target = *request_.target;
    const std::size_t length = replacements_[n].size();
    const std::size_t room = model::EntryRoom(base_, n);
    const std::optional<std::size_t> limit =
        TargetTextLimit(target, textBlock, originals_[n].size(), room, LongStrings());
    if (!limit || length <= *limit) return {};
    const model::LengthRule rule = textBlock ? target.textBlockLength : target.stringsLength;
    if (rule == model::LengthRule::kSlot) {
      return "its text has " + std::to_string(length) +
             " bytes; the executable's slot has room for " + std::to_string(room);
    }
    return "its text has " + std::to_string(length) + " characters; for this original " +
           std::string(target.title) + " takes at most " + std::to_string(*limit) +
           (target.longStringsComment ? " (any length with --long)" : "");
  }

  // A written text the target never shows is named, since the patch cannot change that.
  void NoteUnshown(int n) {
    if (request_.target == nullptr) return;
    if (const std::string why = WhyNotShown(*request_.target, model::IsQuitMessage(version_, n));
        !why.empty()) {
      result_.warnings.push_back(
          {n, Description(n), std::string(request_.target->title) + " never shows it: it " + why});
    }
  }

  void SortMessageChanges(std::vector<MessageChange>& strings, std::vector<MessageChange>& texts) {
    std::map<std::string_view, bool> blockWritten;
    std::map<std::string, bool> lineWritten;
    for (int n = 0; n < MessageCount(); ++n) {
      if (!Changed(n)) continue;
      if (const auto other = Disagreeing(n, byOriginal_, originals_)) {
        LeaveOut(n, "it shares its original text with " + Named(*other) +
                        ", which gets another text; a patch can replace it only once");
        continue;
      }
      const std::string& mnemonic = mnemonics_[n];
      const bool asString = FitsStrings(n, mnemonic);
      if (const std::string rule = BrokenRule(n, !asString); !rule.empty()) {
        LeaveOut(n, rule);
        continue;
      }
      ++result_.textsWritten;
      NoteUnshown(n);
      if (asString) {
        if (!lineWritten[mnemonic])
          strings.push_back({n, originals_[n], replacements_[n], mnemonic});
        lineWritten[mnemonic] = true;
      } else if (!blockWritten[originals_[n]]) {
        blockWritten[originals_[n]] = true;
        texts.push_back({n, originals_[n], replacements_[n], {}});
      }
    }
  }

  // A port measures a cheat against the sequence it holds itself, which base's original
  // matches unless base was changed.
  std::size_t PortSequenceLength(int n, const CheatName& name) const {
    return std::min(originals_[n].size(), static_cast<std::size_t>(name.portLength));
  }

  std::string CheatLines() {
    std::string lines;
    for (int n = base_.firstCheatEntry; n < static_cast<int>(originals_.size()); ++n) {
      if (!Changed(n)) continue;
      const CheatName* name = CheatNameForDescription(Description(n));
      const std::string_view sequence = replacements_[n];
      const std::optional<std::string> codes = KeyCodesForShown(sequence);
      // The order of the tests matters: the later ones read *name, and the last branch reads
      // *codes, so a missing name or code must be caught before.
      if (name == nullptr) {
        LeaveOut(n, "no Cheat block line names this cheat");
      } else if (sequence.empty()) {
        LeaveOut(n, "an empty cheat sequence would answer to any key");
      } else if (sequence.size() > PortSequenceLength(n, *name)) {
        LeaveOut(n, "its sequence has " + std::to_string(sequence.size()) +
                        " keys; the ports cut it to the original's " +
                        std::to_string(PortSequenceLength(n, *name)));
      } else if (!codes) {
        LeaveOut(n, "it holds a character with no key code in a patch (the tab or PGUP sign)");
      } else {
        // This is a warning and no refusal: with a length of 6, a sequence of 5 keys is noted and
        // still written.
        if (name->takesDigits && sequence.size() < PortSequenceLength(n, *name)) {
          result_.warnings.push_back({n, Description(n),
                                      "its sequence is shorter than the original's " +
                                          std::to_string(PortSequenceLength(n, *name)) +
                                          " keys; Chocolate Doom turns such a cheat off"});
        }
        lines += std::string(name->patchName) + " = " + *codes + "\n";
        ++result_.cheatsWritten;
      }
    }
    return lines;
  }

  // A raw line break would end the [STRINGS] line early. FitsStrings lets no backslash through, so
  // each one in the value belongs to an escaped line break.
  static std::string EscapedValue(std::string_view text) {
    std::string value;
    for (const char c : text) {
      if (c == '\n') {
        value += "\\n";
      } else {
        value += c;
      }
    }
    return value;
  }

  const model::EntryTable& base_;
  const model::GameVersion& version_;
  PatchStyle style_;
  const PatchRequest& request_;
  // Keeps alive the lists that the next two members refer to. It must stay declared before them,
  // because members are initialised in the order of their declaration.
  std::shared_ptr<const EntryNames> names_;
  const std::vector<std::string>& descriptions_;
  const std::vector<std::string>& mnemonics_;   // empty for an entry [STRINGS] cannot name
  std::vector<std::string_view> originals_;     // into base_
  std::vector<std::string_view> replacements_;  // into base_ or changedTexts_
  std::deque<std::string> changedTexts_;        // which keeps its texts where they are
  std::vector<std::string_view> mnemonicKeys_;  // views of mnemonics_
  std::optional<TextIndex> byOriginal_;         // for Disagreeing
  std::optional<TextIndex> byMnemonic_;
  PatchExport result_;
};

}  // namespace

PatchExport ExportPatch(const model::EntryTable& base, const std::vector<std::string>& edited,
                        PatchStyle style) {
  PatchRequest request;
  request.style = style;
  return ExportPatch(base, edited, request);
}

PatchExport ExportPatch(const model::EntryTable& base, const std::vector<std::string>& edited,
                        const PatchRequest& request) {
  return PatchBuilder(base, edited, request).Build();
}

}  // namespace patch
