/*
 * Plays a script of keys, actions and idle polls in place of a real keyboard. KeyNext clears what
 * stands before the next key, ReadKey and KeyWaiting report that key or count an idle poll that
 * advances the clock, and WaitForKey permits the next idle poll.
 */
#include "platform/headless_console.h"

#include <cmath>

namespace platform {

void ScriptedKeyboard::TypeText(const std::string& text) {
  for (char c : text) Type(std::string(1, c));
}

bool ScriptedKeyboard::KeyNext() {
  while (!script_.empty()) {
    Step& step = script_.front();
    if (auto* action = std::get_if<std::function<void()>>(&step)) {
      // Moved out and removed before it runs, so that an action that reads keys or changes the
      // script does not meet itself again.
      auto run = std::move(*action);
      script_.pop_front();
      run();
      continue;
    }
    if (auto* idle = std::get_if<IdlePolls>(&step)) {
      if (idle->count > 0) return false;
      script_.pop_front();
      continue;
    }
    return true;
  }
  return false;
}

void ScriptedKeyboard::IdlePoll() {
  if (!waitedSinceIdlePoll_) throw PolledWithoutWaiting();
  waitedSinceIdlePoll_ = false;
  clock_.Advance(idleStep_);
  if (!script_.empty()) {
    // A count of 2 gives two empty polls; KeyNext then drops the step at 0 and lets the following
    // key through.
    if (auto* idle = std::get_if<IdlePolls>(&script_.front())) --idle->count;
    return;
  }
  if (++idlePolls_ > idleLimit_) throw KeyScriptExhausted();
}

bool ScriptedKeyboard::ScriptDone() {
  KeyNext();
  return script_.empty();
}

std::string ScriptedKeyboard::ReadKey() {
  ++polls_;
  if (!KeyNext()) {
    IdlePoll();
    return std::string();
  }
  idlePolls_ = 0;
  waitedSinceIdlePoll_ = true;
  std::string keyText = std::get<std::string>(script_.front());
  script_.pop_front();
  // Like the BIOS, the INS key flips the toggle and is still delivered as a key.
  if (key::IsExtended(keyText, key::kIns)) insert_ = !insert_;
  return keyText;
}

bool ScriptedKeyboard::KeyWaiting() {
  ++polls_;
  if (KeyNext()) return true;
  IdlePoll();
  return false;
}

void ScriptedKeyboard::WaitForKey(double seconds) {
  waits_.push_back(seconds);
  waitedSinceIdlePoll_ = true;
  if (KeyNext()) return;
  // With the script empty no key can end an endless wait, so it throws; a finite wait returns and
  // leaves the clock to the next idle poll.
  if (script_.empty() && std::isinf(seconds)) throw KeyScriptExhausted();
}

std::string HeadlessConsole::RowText(int row, int fromColumn, int toColumn) const {
  std::string text;
  for (int column = fromColumn; column <= toColumn; ++column) {
    text.push_back(static_cast<char>(screen.At(column, row).character));
  }
  return text;
}

}  // namespace platform
