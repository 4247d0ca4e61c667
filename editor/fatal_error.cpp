#include "editor/fatal_error.h"

#include <new>
#include <stdexcept>
#include <system_error>

#include "screen/text_rules.h"

namespace editor {
namespace {

constexpr int kToneHertz = 900;
constexpr double kToneTicks = 2;

}  // namespace

int FailureCodeOf(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::bad_alloc&) {
    return failure_code::kOutOfMemory;
  } catch (const std::out_of_range&) {
    return failure_code::kSubscriptOutOfRange;
  } catch (const std::length_error&) {
    return failure_code::kStringTooLong;
  } catch (const std::logic_error&) {
    return failure_code::kIllegalFunctionCall;
  } catch (const std::overflow_error&) {
    return failure_code::kOverflow;
  } catch (const std::underflow_error&) {
    return failure_code::kOverflow;
  } catch (const std::range_error&) {
    return failure_code::kOverflow;
  } catch (const std::system_error&) {
    return failure_code::kDeviceError;
  } catch (...) {
    return failure_code::kInternalError;
  }
}

int FatalError(screen::ScreenKit& kit, const FatalErrorExit& exit, int code) {
  if (exit.releaseTerminal) exit.releaseTerminal();
  platform::TextScreen& screen = kit.console().screen;
  screen.SetColours(7, 0);
  screen.Clear();
  screen.SetColours(12, 0);
  // Written piece by piece, so that nothing needs memory after memory ran out.
  const char* const text = "PROGRAM TERMINATED DUE TO ERROR ";
  for (const char* c = text; *c != '\0'; ++c) screen.WriteCharacter(static_cast<unsigned char>(*c));
  const std::string number = screen::NumText(static_cast<int16_t>(code));
  for (char c : number) screen.WriteCharacter(static_cast<unsigned char>(c));
  screen.PlaceCursor(1, screen.CursorRow() + 1);
  exit.message << text << number << std::endl;
  kit.console().speaker.Tone(kToneHertz, kToneTicks);
  return code;
}

int RunGuarded(screen::ScreenKit& kit, const FatalErrorExit& exit,
               const std::function<void()>& body) {
  int code = 0;
  try {
    body();
    return 0;
  } catch (...) {
    code = FailureCodeOf(std::current_exception());
  }
  return FatalError(kit, exit, code);
}

}  // namespace editor
