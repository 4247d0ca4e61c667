/*
 * Builds the image of an artificial DOOM executable in memory and writes it out for the command
 * line. RunMkdoomexe turns its arguments into a version and a seed and passes them to
 * BuildSyntheticExe. There random bytes go in first, then the signature and the entry texts over
 * them, so the order matters. The filling and the texts share one generator, so changing how much
 * one draws changes what follows.
 */
#include "tools/mkdoomexe/synthetic_exe.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "model/cheat_codec.h"
#include "model/entry_layout.h"
#include "model/letter_case.h"
#include "platform/file_services.h"
#include "tools/mkdoomexe/random_bytes.h"
#include "tools/mkdoomexe/synthetic_texts.h"

namespace tools::mkdoomexe {
namespace {

constexpr int32_t kTrailingBytes = 5000;

// Spends one draw on eight bytes, lowest first: 0x0102 gives 02, 01 and six zeros. The inner bound
// cuts the last draw short if the size is no multiple of 8.
void Fill(std::string& image, RandomBytes& random) {
  for (std::size_t i = 0; i < image.size(); i += 8) {
    uint64_t bits = random.Next();
    for (std::size_t j = i; j < std::min(i + 8, image.size()); ++j, bits >>= 8) {
      image[j] = static_cast<char>(bits & 0xFF);
    }
  }
}

}  // namespace

// slot.last is inclusive, hence the + 1. The result is rounded up to a multiple of 16: an end of
// 100 gives 5115 / 16 * 16 = 5104.
int32_t SyntheticExeLength(const model::GameVersion& version) {
  int32_t end = version.probeOffset + 4;
  for (const model::EntrySlot& slot : model::VersionSlots(version)) {
    end = std::max(end, slot.last + 1);
  }
  return (end + kTrailingBytes + 15) / 16 * 16;
}

std::string BuildSyntheticExe(const model::GameVersion& version, uint64_t seed) {
  RandomBytes random(seed * 0x100000001B3ull + version.probeOffset);
  std::string image(static_cast<std::size_t>(SyntheticExeLength(version)), '\0');
  Fill(image, random);
  // Only this version's probe offset may hold the signature.
  for (const model::GameVersion& other : model::kGameVersions) {
    if (other == version || other.probeOffset + 4 > static_cast<int32_t>(image.size())) {
      continue;
    }
    if (image.compare(other.probeOffset, 4, model::kVersionSignature) == 0) {
      image[other.probeOffset] = 'F';
    }
  }
  // The signature must be four bytes long, or everything after it would shift.
  image.replace(version.probeOffset, 4, model::kVersionSignature);
  for (int n = 0; n <= version.lastEntry; ++n) {
    const model::EntrySlot slot = *model::EntryRange(version, n);
    std::string text = SyntheticEntryText(version, n, slot.Length(), random);
    // Encoding comes before placing, and text.size() is taken afterwards, so the image keeps its
    // length.
    if (n >= version.firstCheatEntry) text = model::EncodeCheatText(text);
    image.replace(slot.first, text.size(), text);
  }
  return image;
}

std::optional<model::GameVersion> VersionForArgument(std::string_view argument) {
  const std::string lower = model::LowerCase(argument);
  for (const model::GameVersion& version : model::kGameVersions) {
    if (version.exeWord == lower) return version;
  }
  return std::nullopt;
}

std::string UsageLine() {
  std::string words;
  for (const model::GameVersion& version : model::kGameVersions) {
    words += (words.empty() ? "" : "|") + std::string(version.exeWord);
  }
  return "usage: mkdoomexe <" + words + "> <output file> [seed]\n";
}

int RunMkdoomexe(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  const auto usage = [&] {
    err << UsageLine();
    return 2;
  };
  if (arguments.size() < 2 || arguments.size() > 3) return usage();
  const std::optional<model::GameVersion> version = VersionForArgument(arguments[0]);
  if (!version) return usage();
  uint64_t seed = 1;
  if (arguments.size() == 3) {
    const std::string& text = arguments[2];
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // The whole argument must be a number: "12x" stops early, and "-1" or a value beyond 64 bits
    // is an error.
    if (error != std::errc() || end != text.data() + text.size()) return usage();
  }
  const std::string image = BuildSyntheticExe(*version, seed);
  platform::File file;
  platform::FileResult result = platform::CreateFile(arguments[1], file);
  if (result == platform::FileResult::kOk) result = file.Write(image);
  // Close counts as part of the writing, so its failure also ends with status 1.
  if (result == platform::FileResult::kOk) result = file.Close();
  if (result != platform::FileResult::kOk) {
    err << "mkdoomexe: cannot write " << arguments[1] << " (error " << platform::ResultCode(result)
        << ")\n";
    return 1;
  }
  out << "wrote " << version->name << " (" << image.size() << " bytes) to " << arguments[1] << "\n";
  return 0;
}

}  // namespace tools::mkdoomexe
