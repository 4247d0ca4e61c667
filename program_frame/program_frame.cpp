/*
 * Answers a help or version request itself, otherwise hands a frame over both streams to the
 * program's own function, and turns an exception that escapes from either into an exit status.
 */
#include "program_frame/program_frame.h"

#include <exception>

#include "platform/fatal_ending.h"

namespace program_frame {

FrameRequest FrameRequestOf(const std::vector<std::string>& words) {
  for (const std::string& word : words) {
    // Option values are not told apart here: "--help" standing as an option's value still asks for
    // help.
    if (word == "--") break;
    if (word == "--version") return FrameRequest::kVersion;
    if (word == "--help" || word == "-h") return FrameRequest::kHelp;
  }
  return FrameRequest::kNone;
}

void ProgramFrame::Line(std::string_view text) {
  err_ << texts_.linePrefix << text << '\n' << std::flush;
}

int ProgramFrame::UsageError(std::string_view problem) {
  Line(problem);
  Line(texts_.usageLine);
  return kUsageError;
}

bool ProgramFrame::OutputWritten() {
  if (out_) return true;
  Line("standard output: unable to write it");
  return false;
}

int ProgramFrame::Print(std::string_view text) {
  // The flush comes before the check, since a buffered write may fail only when it is pushed out.
  out_ << text << std::flush;
  return OutputWritten() ? kDone : kFailed;
}

int RunProgram(const ProgramTexts& texts, const std::vector<std::string>& words, std::ostream& out,
               std::ostream& err, const std::function<int(ProgramFrame&)>& run) {
  try {
    ProgramFrame frame(texts, out, err);
    switch (FrameRequestOf(words)) {
      case FrameRequest::kHelp:
        return frame.Print(texts.helpText);
      case FrameRequest::kVersion:
        return frame.Print(std::string(texts.versionLine) + '\n');
      case FrameRequest::kNone:
        break;
    }
    return run(frame);
  } catch (...) {
    const int code = platform::FailureCodeOf(std::current_exception());
    // Written straight to `err`, since `frame` went out of scope with the try block.
    err << texts.linePrefix << platform::kTerminatedText << code << '\n' << std::flush;
    return code;
  }
}

}  // namespace program_frame
