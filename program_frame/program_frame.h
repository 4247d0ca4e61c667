#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// What every batch program (tbldeh, tblview) does the same way around its own commands: the
// help and the version line, the usage error, the fatal ending and the exit statuses.
namespace program_frame {

// The exit statuses, for scripts. A fatal ending gives its failure's number instead, which is
// none of these.
inline constexpr int kDone = 0;        // everything asked for was done
inline constexpr int kFailed = 1;      // an input could not be read or the output not written
inline constexpr int kUsageError = 2;  // the words ask for nothing the program does
inline constexpr int kPartlyDone = 3;  // the output was written, but standard error names what
                                       // of it is not as asked (left out, cut)

// A program's own words in the frame's lines.
struct ProgramTexts {
  std::string_view linePrefix;   // starts every line on standard error, "tbldeh: "
  std::string_view usageLine;    // the line after a usage error's problem
  std::string_view helpText;     // --help's text, whole lines
  std::string_view versionLine;  // --version's line, without its line end
};

// What the words ask of the frame itself: --help (or -h) or --version, standing anywhere
// before "--" among the program's own words; the first of them counts.
enum class FrameRequest { kNone, kHelp, kVersion };
FrameRequest FrameRequestOf(const std::vector<std::string>& words);

// The lines a program prints through the frame: on standard error each after the prefix.
class ProgramFrame {
 public:
  ProgramFrame(const ProgramTexts& texts, std::ostream& out, std::ostream& err)
      : texts_(texts), out_(out), err_(err) {}

  const ProgramTexts& texts() const { return texts_; }

  // One line of standard error.
  void Line(std::string_view text);
  // The problem and then the usage line; gives kUsageError.
  int UsageError(std::string_view problem);
  // Whether all that was sent to standard output got there. A full disk or a closed pipe
  // behind it is named on standard error and must not pass for a written output.
  bool OutputWritten();
  // The text to standard output: kDone once it got there, else kFailed.
  int Print(std::string_view text);

 private:
  const ProgramTexts& texts_;
  std::ostream& out_;
  std::ostream& err_;
};

// One run of a program on its argument words: the help or the version line when the words
// ask for one, else what `run` returns. A failure nothing handled ends the run with the prefix,
// "PROGRAM TERMINATED DUE TO ERROR " and the failure's number (platform::FailureCodeOf), which
// is the status, as every program of the project ends.
int RunProgram(const ProgramTexts& texts, const std::vector<std::string>& words, std::ostream& out,
               std::ostream& err, const std::function<int(ProgramFrame&)>& run);

}  // namespace program_frame
