// tbldeh import's peak memory beside the size of the patch it reads, for each shape a patch
// can take: the DeHackEd export's Text blocks, many small [STRINGS] lines, CRLF lines, code 0
// bytes, continuation lines and values as long as the file.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "figures.h"
#include "support/run_program.h"

namespace bench {
namespace {

constexpr std::size_t kShapeBytes = std::size_t{20} << 20;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The lines up to and with "Patch format = 6", and the rest.
struct ExportParts {
  std::string header;
  std::string body;
};

ExportParts SplitExport(const std::string& bytes) {
  const std::string formatLine = "Patch format = 6\n";
  const std::size_t at = bytes.find(formatLine);
  if (at == std::string::npos) return {};
  const std::size_t end = at + formatLine.size();
  return {bytes.substr(0, end), bytes.substr(end)};
}

// The body repeated until the patch is about kShapeBytes long.
std::string Repeated(const std::string& header, const std::string& body) {
  std::string patch = header;
  if (body.empty()) return patch;
  patch.reserve(kShapeBytes + body.size());
  while (patch.size() < kShapeBytes) patch += body;
  return patch;
}

// The [STRINGS] lines of the BEX export that are short and on one line of their own.
std::vector<std::string> SmallStringsLines(const std::string& bex) {
  std::vector<std::string> lines;
  std::istringstream in(bex);
  bool inStrings = false;
  for (std::string line; std::getline(in, line);) {
    if (line == "[STRINGS]") {
      inStrings = true;
    } else if (line.empty()) {
      inStrings = false;
    } else if (inStrings && line.size() <= 40 && line.find(" = ") != std::string::npos &&
               line.back() != '\\') {
      lines.push_back(line);
    }
  }
  return lines;
}

std::string StringsBody(const std::vector<std::string>& lines,
                        std::string (*shaped)(const std::string&)) {
  std::string body;
  for (const std::string& line : lines) body += shaped(line) + "\n";
  return body;
}

std::string AsItIs(const std::string& line) {
  return line;
}
// The ports drop a code 0 byte of a line.
std::string WithCodeZero(const std::string& line) {
  const std::size_t value = line.find(" = ") + 3;
  return line.substr(0, value) + std::string(1, '\0') + line.substr(value);
}
// The value carried on to an indented second line by a backslash.
std::string Continued(const std::string& line) {
  const std::size_t value = line.find(" = ") + 3;
  const std::size_t half = value + (line.size() - value) / 2;
  return line.substr(0, half) + "\\\n    " + line.substr(half);
}

// The text as lines of `width` characters, each but the last ending in a backslash.
std::string ContinuedEvery(const std::string& text, std::size_t width) {
  std::string continued;
  for (std::size_t at = 0; at < text.size(); at += width) {
    if (at > 0) continued += "\\\n";
    continued.append(text, at, width);
  }
  return continued;
}

std::string WithCrlf(const std::string& bytes) {
  std::string crlf;
  crlf.reserve(bytes.size() + bytes.size() / 16);
  for (const char c : bytes) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  return crlf;
}

struct Shape {
  std::string name;
  std::string bytes;
};

// The peak resident memory of one import in KiB, or -1 when the import failed. Started
// through peak_memory: the bench's own pages, which hold the patches, would count otherwise.
long ImportPeakKiB(const BenchSetup& setup, const std::string& patchName) {
  const support::ProgramResult result = support::RunProgram(
      {QUILL_PEAK_MEMORY,
       {setup.binDir + "/tbldeh", "import", patchName, "IMPORT.EXE", "-o", "IMPORTED.ETF"},
       "",
       setup.workDir,
       120});
  // 3: written with some piece refused, as a value longer than its entry is.
  if (result.timedOut || (result.exitStatus != 0 && result.exitStatus != 3)) return -1;
  const std::string marker = "peak_memory: ";
  const std::size_t at = result.out.rfind(marker);
  if (at == std::string::npos) return -1;
  return std::stol(result.out.substr(at + marker.size()));
}

// The median of three runs, or -1.
long MedianPeakKiB(const BenchSetup& setup, const std::string& patchName) {
  std::vector<long> peaks;
  for (int run = 0; run < 3; ++run) {
    const long peak = ImportPeakKiB(setup, patchName);
    if (peak < 0) return -1;
    peaks.push_back(peak);
  }
  std::sort(peaks.begin(), peaks.end());
  return peaks[1];
}

std::string Megabytes(double bytes) {
  return Fixed(bytes / 1e6, 2) + " MB";
}

}  // namespace

std::vector<Figure> ImportMemoryFigures(const BenchSetup& setup) {
  WriteBenchExe(setup, "IMPORT.EXE");
  WriteBenchTable(setup, "IMPORT.ETF");
  const std::string tbldeh = setup.binDir + "/tbldeh";
  // The texts of the other synthetic table as patches against the executable's; some are left
  // out as too long for the ports (status 3).
  support::RunProgram(
      {tbldeh, {"export", "IMPORT.ETF", "IMPORT.EXE", "-o", "EXPORT.DEH"}, "", setup.workDir});
  support::RunProgram({tbldeh,
                       {"export", "IMPORT.ETF", "IMPORT.EXE", "--bex", "-o", "EXPORT.BEX"},
                       "",
                       setup.workDir});
  const ExportParts deh = SplitExport(ReadFile(setup.workDir + "/EXPORT.DEH"));
  const ExportParts bex = SplitExport(ReadFile(setup.workDir + "/EXPORT.BEX"));
  const std::vector<std::string> small = SmallStringsLines(bex.header + bex.body);
  if (deh.body.empty() || small.empty()) {
    return {Figure{"tbldeh import, peak memory", "not measured", "the exports", "none written", "-",
                   "at most 2x", false}};
  }
  const std::string bexHeader = bex.header + "# *allow-extended-strings*\n\n[STRINGS]\n";
  const std::string dehTextBlocks = Repeated(deh.header, deh.body);
  const std::string longValue(kShapeBytes, 'x');
  const std::string longTextBlock = deh.header + "\nText " + std::to_string(kShapeBytes / 2) + " " +
                                    std::to_string(kShapeBytes / 2) + "\n" +
                                    ContinuedEvery(longValue, 64).substr(0, kShapeBytes) + "\n";
  // About kShapeBytes each: the DeHackEd export's Text blocks repeated, the BEX export's short
  // [STRINGS] lines repeated, as they are and with each line's special bytes, and one value or
  // Text block as long as the file.
  const std::vector<Shape> shapes = {
      {"Text blocks", dehTextBlocks},
      {"small [STRINGS] lines", Repeated(bexHeader, StringsBody(small, AsItIs))},
      {"CRLF lines", WithCrlf(dehTextBlocks)},
      {"code 0 bytes", Repeated(bexHeader, StringsBody(small, WithCodeZero))},
      {"continuation lines", Repeated(bexHeader, StringsBody(small, Continued))},
      {"a long [STRINGS] value", bexHeader + "GOTARMOR = " + longValue + "\n"},
      {"a long continued value", bexHeader + "GOTARMOR = " + ContinuedEvery(longValue, 64) + "\n"},
      {"a long CRLF Text block", WithCrlf(longTextBlock)},
      {"a long Text block", deh.header + "\nText " + std::to_string(longValue.size() / 2) + " " +
                                std::to_string(longValue.size() / 2) + "\n" + longValue + "\n"},
  };
  // The fixed part: the program, the executable and the table, with a patch of one line.
  WriteFile(setup.workDir + "/TINY.BEX", bexHeader + small.front() + "\n");
  const long fixedKiB = MedianPeakKiB(setup, "TINY.BEX");
  std::vector<Figure> figures;
  figures.push_back(Figure{"tbldeh import of a one-line patch, peak RSS: the fixed part",
                           fixedKiB < 0 ? "not measured" : Megabytes(fixedKiB * 1024.0), "", "", "",
                           "", fixedKiB >= 0});
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const std::string patchName = "SHAPE" + std::to_string(i) + ".DEH";
    WriteFile(setup.workDir + "/" + patchName, shapes[i].bytes);
    const long peakKiB = MedianPeakKiB(setup, patchName);
    const auto size = static_cast<double>(shapes[i].bytes.size());
    const double aboveFixed = (peakKiB - fixedKiB) * 1024.0;
    const bool measured = peakKiB >= 0 && fixedKiB >= 0;
    figures.push_back(
        Figure{"tbldeh import, " + shapes[i].name + ": peak RSS less the fixed part (median of 3)",
               measured ? Megabytes(aboveFixed) + " (peak " + Megabytes(peakKiB * 1024.0) + ")"
                        : "not measured",
               "the patch's size", Megabytes(size), measured ? Ratio(aboveFixed, size) : "-",
               "at most 2x", measured && aboveFixed <= 2 * size});
  }
  return figures;
}

}  // namespace bench
