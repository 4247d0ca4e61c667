/*
 * Expands a terminfo string by interpreting it as a small stack program. Run copies plain
 * characters and hands each "%" to Operation, which first tries a printf-like conversion through
 * Formatted and otherwise executes a one-character operator. Operators pass values through a
 * shared stack, and all of them advance the same read position, so a conditional works simply by
 * moving that position past the branch not taken.
 */
#include "platform/posix/terminfo_parameters.h"

#include <cctype>
#include <cstdio>
#include <string_view>
#include <vector>

namespace platform {
namespace {

// Holds the state of one expansion: Run reads on from at_ and appends to out_, so an object serves
// for a single run. The format is held by reference and must outlive it; the parameters are a
// copy, because %i changes them.
class Filler {
 public:
  Filler(const std::string& format, const std::array<int, 9>& parameters)
      : format_(format), parameters_(parameters) {}

  std::string Run() {
    while (at_ < format_.size()) {
      const char c = format_[at_++];
      // A lone "%" at the very end has no operator after it and is copied as it stands.
      if (c != '%' || at_ >= format_.size()) {
        out_.push_back(c);
        continue;
      }
      Operation();
    }
    return out_;
  }

 private:
  // The parameters are numbers, so the stack holds numbers alone: a text (%s, %l) is empty.
  void Push(int number) { stack_.push_back(number); }
  // An empty stack yields 0, so a malformed string still expands.
  int Pop() {
    if (stack_.empty()) return 0;
    const int top = stack_.back();
    stack_.pop_back();
    return top;
  }

  // %[[:]flags][width[.precision]][doxXs]
  bool Formatted() {
    // Scans ahead without moving at_, because "+" and "-" are also operators: in "%+%d" the scan
    // takes "+", meets "%" and returns false, and Operation then reads "+" as an addition.
    std::size_t scan = at_;
    if (scan < format_.size() && format_[scan] == ':') ++scan;
    std::string conversionText = "%";
    while (scan < format_.size() &&
           std::string_view("-+# ").find(format_[scan]) != std::string_view::npos) {
      conversionText.push_back(format_[scan++]);
    }
    while (scan < format_.size() &&
           (std::isdigit(static_cast<unsigned char>(format_[scan])) || format_[scan] == '.')) {
      conversionText.push_back(format_[scan++]);
    }
    if (scan >= format_.size() ||
        std::string_view("doxXs").find(format_[scan]) == std::string_view::npos) {
      return false;
    }
    const char conversion = format_[scan];
    conversionText.push_back(conversion);
    at_ = scan + 1;
    char buffer[256];
    if (conversion == 's') {
      Pop();
      std::snprintf(buffer, sizeof buffer, conversionText.c_str(), "");
    } else {
      // Output past 255 characters is cut to fit the buffer.
      std::snprintf(buffer, sizeof buffer, conversionText.c_str(), Pop());
    }
    out_ += buffer;
    return true;
  }

  // Skips to the %e or %; of the current level (wanting an else) or to its %; alone.
  void SkipConditional(bool stopAtElse) {
    // Counts the conditionals opened while skipping, so that an inner %e or %; does not end the
    // outer skip.
    int depth = 0;
    while (at_ < format_.size()) {
      const char c = format_[at_++];
      if (c != '%' || at_ >= format_.size()) continue;
      // The operator is consumed along with its "%", so the second half of "%%" is not taken for
      // the start of another.
      const char op = format_[at_++];
      if (op == '?') {
        ++depth;
      } else if (op == ';') {
        if (depth == 0) return;
        --depth;
      } else if (op == 'e' && depth == 0 && stopAtElse) {
        return;
      }
    }
  }

  void Operation() {
    if (Formatted()) return;
    const char op = format_[at_++];
    switch (op) {
      case '%':
        out_.push_back('%');
        break;
      case 'c': {
        const int c = Pop();
        // A zero byte would end the text: ncurses sends 0200 instead.
        out_.push_back(c == 0 ? static_cast<char>(0200) : static_cast<char>(c));
        break;
      }
      case 'p':
        if (at_ < format_.size() && format_[at_] >= '1' && format_[at_] <= '9') {
          Push(parameters_[format_[at_] - '1']);
          ++at_;
        }
        break;
      case 'P':
      case 'g':
        if (at_ < format_.size()) {
          const char name = format_[at_++];
          int* slot = nullptr;
          if (name >= 'a' && name <= 'z') slot = &dynamic_[name - 'a'];
          if (name >= 'A' && name <= 'Z') slot = &fixed_[name - 'A'];
          // Any other name is consumed without touching the stack.
          if (slot == nullptr) break;
          if (op == 'P') {
            *slot = Pop();
          } else {
            Push(*slot);
          }
        }
        break;
      case '\'':
        if (at_ < format_.size()) {
          Push(static_cast<unsigned char>(format_[at_++]));
          if (at_ < format_.size() && format_[at_] == '\'') ++at_;
        }
        break;
      case '{': {
        int number = 0;
        while (at_ < format_.size() && std::isdigit(static_cast<unsigned char>(format_[at_]))) {
          number = number * 10 + (format_[at_++] - '0');
        }
        if (at_ < format_.size() && format_[at_] == '}') ++at_;
        Push(number);
        break;
      }
      case 'l':
        Pop();
        Push(0);
        break;
      case 'i':
        // Only later pushes see the change: "%i%p1%d;%p2%d" with 4 and 9 gives "5;10".
        ++parameters_[0];
        ++parameters_[1];
        break;
      case '?':
        break;
      case 't':
        // With "%p1%{8}%<%t3%e9%;", a first parameter of 3 pushes 1 and writes "3"; 10 pushes 0
        // and resumes after %e, writing "9".
        if (Pop() == 0) SkipConditional(true);
        break;
      case 'e':
        // Reached only by running on from a taken branch, since a failed %t lands past the %e; the
        // rest up to %; is therefore skipped.
        SkipConditional(false);
        break;
      case ';':
        break;
      case '!':
        Push(Pop() == 0);
        break;
      case '~':
        Push(~Pop());
        break;
      default:
        if (std::string_view("+-*/m&|^=><AO").find(op) != std::string_view::npos) Binary(op);
        break;
    }
  }

  void Binary(char op) {
    // The right operand was pushed last, so it comes off first: "%p1%{3}%-" with 10 gives 7, not
    // -7.
    const int right = Pop();
    const int left = Pop();
    switch (op) {
      case '+':
        Push(left + right);
        break;
      case '-':
        Push(left - right);
        break;
      case '*':
        Push(left * right);
        break;
      case '/':
        Push(right == 0 ? 0 : left / right);
        break;
      case 'm':
        Push(right == 0 ? 0 : left % right);
        break;
      case '&':
        Push(left & right);
        break;
      case '|':
        Push(left | right);
        break;
      case '^':
        Push(left ^ right);
        break;
      case '=':
        Push(left == right);
        break;
      case '>':
        Push(left > right);
        break;
      case '<':
        Push(left < right);
        break;
      case 'A':
        Push(left != 0 && right != 0);
        break;
      case 'O':
        Push(left != 0 || right != 0);
        break;
      default:
        break;
    }
  }

  const std::string& format_;
  std::array<int, 9> parameters_;
  std::size_t at_ = 0;
  std::vector<int> stack_;
  // Variables start at 0 with each Filler, so neither set carries over to the next expansion.
  int dynamic_[26] = {};
  int fixed_[26] = {};
  std::string out_;
};

}  // namespace

std::string FillTerminfoParameters(const std::string& format,
                                   const std::array<int, 9>& parameters) {
  return Filler(format, parameters).Run();
}

}  // namespace platform
