/*
 * Shows storage messages either through another UI, minus the busy boxes in quiet mode, or as
 * plain lines on a stream.
 */
#include "tools/tblpatch/tblpatch_boxes.h"

namespace tools::tblpatch {

void PatchBoxes::ShowBusy(const std::string& text) {
  if (!quiet_) shown_.ShowBusy(text);
}

void PatchBoxes::HideBusy() {
  if (!quiet_) shown_.HideBusy();
}

void PatchBoxes::MessageBox(const std::string& title, const std::string& text) {
  shown_.MessageBox(title, text);
}

bool PatchBoxes::AskYesNo(const std::string&, const std::string&) {
  return false;
}

void LineBoxes::ShowBusy(const std::string& text) {
  out_ << text << '\n' << std::flush;
}

void LineBoxes::MessageBox(const std::string& title, const std::string& text) {
  // With a ';' the title is not printed: "a;b" gives the lines "a" and "b".
  if (text.find(';') == std::string::npos) {
    out_ << title << ": " << text << '\n';
  } else {
    std::string line;
    for (const char c : text) {
      if (c == ';') {
        out_ << line << '\n';
        line.clear();
      } else {
        line += c;
      }
    }
    // The part after the last ';' is still held here; it is empty when the text ends in one.
    out_ << line << '\n';
  }
  out_ << std::flush;
}

bool LineBoxes::AskYesNo(const std::string&, const std::string&) {
  return false;
}

}  // namespace tools::tblpatch
