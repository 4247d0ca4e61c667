#include "support/special_files.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace support {

void MakeSpecialFile(SpecialKind kind, const std::string& path) {
  ASSERT_EQ(kind, SpecialKind::kDirectory) << "only folders are made at a path on Windows";
  EXPECT_TRUE(CreateDirectoryA(path.c_str(), nullptr)) << path << ": error " << GetLastError();
}

bool StillSpecial(SpecialKind kind, const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return kind == SpecialKind::kDirectory && attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Windows has no fork: the body runs on a thread of its own, which is left behind (and ends
// with the process) when it does not come back in time.
std::string RunInChild(double timeoutSeconds, const std::function<std::string()>& body) {
  auto answer = std::make_shared<std::promise<std::string>>();
  std::future<std::string> result = answer->get_future();
  std::thread([answer, body] {
    try {
      answer->set_value(body());
    } catch (const std::exception& failure) {
      answer->set_value(std::string("threw: ") + failure.what());
    } catch (...) {
      answer->set_value("threw");
    }
  }).detach();
  const auto wait = std::chrono::milliseconds(static_cast<long>(timeoutSeconds * 1000));
  if (result.wait_for(wait) != std::future_status::ready) {
    return "did not end within " + std::to_string(timeoutSeconds) + " s";
  }
  return result.get();
}

}  // namespace support
