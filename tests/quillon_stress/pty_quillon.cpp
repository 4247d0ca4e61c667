/*
 * Drives the editor over a pseudo-terminal, sending raw key bytes and searching the output stream
 * for text. The waits share mark_, an offset into that stream. Sending keys sets it to the current
 * end; a window wait searches from there, then moves it to the new end, so text drawn earlier
 * cannot satisfy a later wait.
 */
#include "pty_quillon.h"

#include <chrono>
#include <thread>

namespace quillon_stress {
namespace {

// Longer than one keyboard poll of the editor and than its wait for the rest of an Escape
// sequence.
constexpr auto kSettle = std::chrono::milliseconds(150);

}  // namespace

PtyQuillon::PtyQuillon() : session_(80, 25) {}

bool PtyQuillon::Start(const std::vector<std::string>& arguments) {
  mark_ = 0;
  return session_.Start(std::string(QUILL_BIN_DIR) + "/quillon", arguments, dir_.path());
}

bool PtyQuillon::StartOn(const std::string& fileName) {
  if (!Start({fileName})) return false;
  const bool shown = session_.WaitForText("ENTRY VIEW") && session_.WaitForQuiet(0.2);
  mark_ = session_.output().size();
  return shown;
}

void PtyQuillon::Keys(const std::string& bytes) {
  mark_ = session_.output().size();
  session_.Send(bytes);
  session_.WaitForQuiet(0.05, 10);
}

bool PtyQuillon::WaitForWindow(const std::string& text) {
  const bool shown = session_.WaitForText(text, mark_);
  session_.Pump(std::chrono::duration<double>(kSettle).count());
  mark_ = session_.output().size();
  return shown;
}

void PtyQuillon::Goto(int number) {
  Keys("g");
  WaitForWindow("GOTO ENTRY");
  // Entry 21 goes out as Ctrl+U, 2, 1, carriage return in one send.
  Keys(keys::kClearLine + std::to_string(number) + keys::kEnter);
}

int PtyQuillon::Exit() {
  Keys(keys::kEscape);
  if (!WaitForWindow("QUILLON?")) return -1;
  Keys("y");
  if (!WaitForWindow("Had a problem")) return -1;
  Keys(keys::kEnter);
  return session_.WaitForExit();
}

}  // namespace quillon_stress
