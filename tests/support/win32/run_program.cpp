#include "support/run_program.h"

#include <windows.h>

#include <stdexcept>
#include <string>
#include <thread>

namespace support {
namespace {

std::wstring Wide(const std::string& text) {
  if (text.empty()) return std::wstring();
  const int size = static_cast<int>(text.size());
  const int needed = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(needed), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), needed);
  return wide;
}

// One argument as the C runtime of the program splits its command line back: in quotes, with
// the backslashes before a quote (and before the closing quote) doubled.
void AppendQuoted(const std::string& argument, std::wstring& line) {
  const std::wstring wide = Wide(argument);
  line.push_back(L'"');
  std::size_t backslashes = 0;
  for (wchar_t c : wide) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    line.push_back(c);
  }
  line.append(backslashes * 2, L'\\');
  line.push_back(L'"');
}

struct Pipe {
  HANDLE read = nullptr;
  HANDLE write = nullptr;
};

// A pipe whose end `inherited` (0 read, 1 write) the program gets.
Pipe MakePipe(int inherited) {
  SECURITY_ATTRIBUTES attributes{sizeof attributes, nullptr, TRUE};
  Pipe pipe;
  if (!CreatePipe(&pipe.read, &pipe.write, &attributes, 0)) throw std::runtime_error("pipe");
  SetHandleInformation(inherited == 0 ? pipe.write : pipe.read, HANDLE_FLAG_INHERIT, 0);
  return pipe;
}

void CloseEnd(HANDLE& handle) {
  if (handle != nullptr) CloseHandle(handle);
  handle = nullptr;
}

void ReadAll(HANDLE from, std::string& into) {
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(from, buffer, sizeof buffer, &got, nullptr) && got > 0) into.append(buffer, got);
}

// The program's standard streams are in text mode, which ends lines with CR LF on Windows; the
// output is read back as a text-mode reader gets it.
void EndLinesAsText(std::string& text) {
  std::string lines;
  lines.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    lines.push_back(text[i]);
  }
  text = std::move(lines);
}

}  // namespace

ProgramResult RunProgram(const ProgramRun& run) {
  Pipe in = MakePipe(0);
  Pipe out = MakePipe(1);
  Pipe err = MakePipe(1);
  std::wstring line;
  AppendQuoted(run.program, line);
  for (const std::string& argument : run.arguments) {
    line.push_back(L' ');
    AppendQuoted(argument, line);
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in.read;
  startup.hStdOutput = out.write;
  startup.hStdError = err.write;
  PROCESS_INFORMATION process{};
  const std::wstring program = Wide(run.program);
  const std::wstring directory = Wide(run.workingDirectory);
  // Wine refuses a start now and then while other test programs start theirs; a few more
  // tries get past that.
  DWORD error = 0;
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                       nullptr, directory.empty() ? nullptr : directory.c_str(), &startup,
                       &process)) {
      error = 0;
      break;
    }
    error = GetLastError();
    Sleep(200);
  }
  if (error != 0) {
    throw std::runtime_error("cannot start " + run.program + ": error " + std::to_string(error));
  }
  CloseEnd(in.read);
  CloseEnd(out.write);
  CloseEnd(err.write);
  CloseHandle(process.hThread);

  ProgramResult result;
  std::thread outReader([&] { ReadAll(out.read, result.out); });
  std::thread errReader([&] { ReadAll(err.read, result.err); });
  std::thread inWriter([&] {
    std::size_t done = 0;
    while (done < run.input.size()) {
      DWORD put = 0;
      if (!WriteFile(in.write, run.input.data() + done, static_cast<DWORD>(run.input.size() - done),
                     &put, nullptr) ||
          put == 0) {
        break;
      }
      done += put;
    }
    CloseEnd(in.write);
  });
  const DWORD wait = static_cast<DWORD>(run.timeoutSeconds * 1000);
  if (WaitForSingleObject(process.hProcess, wait) != WAIT_OBJECT_0) {
    result.timedOut = true;
    TerminateProcess(process.hProcess, 137);
    WaitForSingleObject(process.hProcess, INFINITE);
  }
  inWriter.join();
  outReader.join();
  errReader.join();
  CloseEnd(out.read);
  CloseEnd(err.read);
  if (!run.asWritten) {
    EndLinesAsText(result.out);
    EndLinesAsText(result.err);
  }
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hProcess);
  result.exitStatus = static_cast<int>(status);
  return result;
}

std::string ProjectProgram(const std::string& name) {
  return std::string(QUILL_BIN_DIR) + "/" + name + ".exe";
}

}  // namespace support
